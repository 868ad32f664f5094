/*
 * Switches PauseObj on when the banner event arrives, and logs a line at awake and again at each
 * event while the reference is unset.
 */
#include "services/OnFullScreenBannerShowHandler.h"

#include "engine/GameObject.h"
#include "engine/base/Log.h"

using namespace eng;

// True means there is nothing to switch on.
bool OnFullScreenBannerShowHandler::warnIfUnset() const {
    if (PauseObj) return false;
    Log::line("OnFullScreenBannerShowHandler: PauseObj not set!");
    return true;
}

void OnFullScreenBannerShowHandler::awake() {
    warnIfUnset();
}

void OnFullScreenBannerShowHandler::onFullScreenBanner() {
    if (!warnIfUnset()) PauseObj->setActive(true);
}

void OnFullScreenBannerShowHandler::fields(FieldVisitor& v) {
    v.field("PauseObj", PauseObj);
}
