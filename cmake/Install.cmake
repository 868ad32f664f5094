# What `cmake --install` and the Debian package put where: the binary, its data in
# share/pairlink (found from the binary, see app/Setup.cpp), and what the desktop reads
# to list it (the desktop entry, the icons, the AppStream metainfo), all under the one id.
set(PAIRLINK_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/desktop)
set(PAIRLINK_ICON_SIZES 48 64 128 256 512)

install(TARGETS pairlink RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pairlink)
install(FILES ${CMAKE_SOURCE_DIR}/config/services.json
              ${CMAKE_SOURCE_DIR}/docs/privacy-policy.html
        DESTINATION ${CMAKE_INSTALL_DATADIR}/pairlink)

configure_file(${PAIRLINK_DESKTOP_DIR}/pairlink.desktop.in
               ${CMAKE_BINARY_DIR}/${PAIRLINK_APP_ID}.desktop @ONLY)
# The home page's links and the screenshots it serves, only when there is one.
set(PAIRLINK_METAINFO_URLS "")
set(PAIRLINK_METAINFO_SCREENSHOTS "")
if(PAIRLINK_HOMEPAGE)
  string(CONCAT PAIRLINK_METAINFO_URLS
    "  <url type=\"homepage\">${PAIRLINK_HOMEPAGE}</url>\n"
    "  <url type=\"bugtracker\">${PAIRLINK_HOMEPAGE}/issues</url>\n")
  string(CONCAT PAIRLINK_METAINFO_SCREENSHOTS
    "  <screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "      <caption>The main menu</caption>\n"
    "      <image>${PAIRLINK_HOMEPAGE}/raw/main/docs/menu.png</image>\n"
    "    </screenshot>\n"
    "    <screenshot>\n"
    "      <caption>A level in play</caption>\n"
    "      <image>${PAIRLINK_HOMEPAGE}/raw/main/docs/game.png</image>\n"
    "    </screenshot>\n"
    "  </screenshots>\n")
endif()
configure_file(${PAIRLINK_DESKTOP_DIR}/pairlink.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/${PAIRLINK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${PAIRLINK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/${PAIRLINK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The licence, the third-party notices, and the copyright file Debian looks for.
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/NOTICE
              ${PAIRLINK_DESKTOP_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
foreach(size IN LISTS PAIRLINK_ICON_SIZES)
  install(FILES ${PAIRLINK_DESKTOP_DIR}/icons/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${PAIRLINK_APP_ID}.png)
endforeach()

# The Debian package (scripts/package.sh). Its dependencies come from the libraries the
# binary links; the font is data, so it is named.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pairlink)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pairlink")
# dpkg wants a Maintainer; the project has no address, so this one claims none (.invalid
# is a reserved name). Set the real maintainer when publishing the package.
set(PAIRLINK_MAINTAINER "Pairlink developers <pairlink@packages.invalid>" CACHE STRING
    "The Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT ${PAIRLINK_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile-matching puzzle with animal tiles")
set(CPACK_PACKAGE_DESCRIPTION
    "Tap two equal animal tiles and they vanish when a path of at most two turns joins\n"
    "them. Levels run against a countdown, quick removals build a combo, and the money\n"
    "earned buys a hint, a bomb, extra time or a reshuffle. Plays with mouse, touch,\n"
    "keyboard or gamepad, in eleven languages.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
if(PAIRLINK_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PAIRLINK_HOMEPAGE})
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcurl is loaded when a request is first sent, so no linked library names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, libcurl4")
include(CPack)
