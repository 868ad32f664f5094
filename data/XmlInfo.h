// Base of the records read from packaged XML (the level list and its parts): loads a
// text resource, hands the parsed document to the record's Parse, and reads attribute
// values. Elements are found by position, so the readers here only read what is there:
// a missing attribute or element reads as 0, "" or an empty list, never a fault.
#pragma once
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/base/Math.h"

class XmlInfo {
  public:
    XmlInfo() = default;
    // Loads the text resource `assetName` (nothing for ""); a missing resource or a text
    // that is not XML (logged) leaves the record empty.
    explicit XmlInfo(const std::string& assetName);
    explicit XmlInfo(const pugi::xml_node& xml);
    XmlInfo(const XmlInfo&) = default;
    XmlInfo(XmlInfo&&) = default;
    XmlInfo& operator=(const XmlInfo&) = default;
    XmlInfo& operator=(XmlInfo&&) = default;
    virtual ~XmlInfo() = default;

    // Reads the record from `xml`; the base reads nothing.
    virtual void Parse(const pugi::xml_node& xml) {}

    // Parses `text` as every record reads its resource (the declaration is kept as the
    // first child node). Logs a line naming `what` and returns false when it is not XML.
    static bool loadDocument(const std::string& text, pugi::xml_document& doc,
                             const std::string& what);

    // The leading decimal integer of the value (after blanks, with an optional sign), so
    // "12px" reads 12; 0 when the attribute is missing, holds no number, or the number
    // does not fit in 32 bits.
    static int ParseInt(const pugi::xml_attribute& attr);
    // The value; "" when the attribute is missing.
    static std::string ParseString(const pugi::xml_attribute& attr);
    // The value split at any of `separators`, empty entries dropped, each entry read as
    // by ParseInt; empty when the attribute is missing.
    static std::vector<int> ParseListInt(const pugi::xml_attribute& attr,
                                         const std::string& separators = ", ");

    // Readers no record uses yet. Numbers read like ParseInt but with a fraction;
    // components are split at "," and " ", and missing ones read 0.
    static float ParseFloat(const pugi::xml_attribute& attr);
    // True only for the word true in any letter case, blanks around it ignored.
    static bool ParseBool(const pugi::xml_attribute& attr);
    static eng::Vec2 ParseVector2(const pugi::xml_attribute& attr);
    static eng::Vec3 ParseVector3(const pugi::xml_attribute& attr);
    // Components x, y, width, height.
    static eng::Rect ParseRect(const pugi::xml_attribute& attr);

  protected:
    // What the constructors do. Derived constructors call these themselves once their
    // defaults are set: Parse does not reach the derived record from a base constructor.
    void loadAsset(const std::string& assetName);
    void loadNode(const pugi::xml_node& xml);
};
