#include "framework/MApplication.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "audio/MMusic.h"
#include "audio/MSound.h"
#include "data/CSVReader.h"
#include "data/Localization.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "framework/MBanner.h"
#include "framework/VToast.h"

using namespace eng;

namespace {
// A stored volume is a share of full loudness; damage (NaN, out of range) plays at full.
float storedVolume(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
}
}  // namespace

std::unique_ptr<MApplication>& MApplication::slot() {
    static std::unique_ptr<MApplication> s;
    return s;
}

MApplication& MApplication::instance() {
    auto& s = slot();
    if (!s) {
        s.reset(new MApplication());
        s->resize();
    }
    return *s;
}

void MApplication::reset() {
    slot().reset();
}

MApplication::MApplication() : levelsInfo("xml/levels") {
    hasBanner = GetBannerFromFile();
    useStars = true;
    scaleFactor = 1;
    MSound::volume(storedVolume(profile.soundVolume()));
    MMusic::volume(storedVolume(profile.musicVolume()));
    Localization::setDictionary(CSVReader("xml/localisation").data());
    Localization::setLanguage(Localization::EN);
    // The store shows the saved game even when it cannot write it; the player must know
    // that what they play now may be lost.
    if (!World::current().store().writable())
        VToast::Show("Progress cannot be saved", "Прогресс не сохраняется");
}

bool MApplication::GetBannerFromFile() {
    auto text = Resources::loadText("banner");
    if (text) {
        std::string t;
        for (char c : *text)
            t += char(std::tolower(static_cast<unsigned char>(c)));
        auto first = t.find_first_not_of(" \t\r\n");
        auto last = t.find_last_not_of(" \t\r\n");
        if (first != std::string::npos) {
            t = t.substr(first, last - first + 1);
            if (t == "true") return true;
            if (t == "false") return false;
        }
    }
    Log::line("Banner file not found");
    return false;
}

void MApplication::resize() {
    if (hasBanner) MBanner::resize();
    World& w = World::current();
    viewArea = {0, 0, float(w.screenWidth), float(w.screenHeight)};
    if (w.screenWidth > w.screenHeight) {
        appWidth = 1280;
        appHeight = 720;
    } else {
        appWidth = 720;
        appHeight = 1280;
    }
    scaleFactor = std::max(viewArea.width / appWidth, viewArea.height / appHeight);
    // A window taller than the upright design (past 9:16) would cut its width, and the
    // board with it: such a window fits the design's width and shows more height.
    float viewHeight = appHeight;
    if (appWidth < appHeight && viewArea.width / appWidth < viewArea.height / appHeight) {
        scaleFactor = viewArea.width / appWidth;
        viewHeight = viewArea.height / scaleFactor;
    }
    laidOutWidth = w.screenWidth;
    laidOutHeight = w.screenHeight;
    if (Camera* cam = Camera::main()) {
        cam->orthographicSize = viewHeight * 0.005f;
        Vec3 lo = cam->screenToWorld({viewArea.x, viewArea.y, 0});
        Vec3 hi = cam->screenToWorld({viewArea.xMax(), viewArea.yMax(), 0});
        worldViewArea = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
}

const LevelInfo* MApplication::currentLevelInfo() const {
    if (!levelsInfo.levels || currentLevel < 0 || currentLevel >= int(levelsInfo.levels->size()))
        return nullptr;
    return &(*levelsInfo.levels)[size_t(currentLevel)];
}

bool MApplication::pause() const {
    return World::current().time.timeScale == 0;
}
void MApplication::pause(bool on) {
    World::current().time.timeScale = on ? 0.0f : 1.0f;
}
