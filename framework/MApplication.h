// The one application-wide object, made on first use and kept for the whole run: the
// profile, the level list, the saved volumes, the string table, and the view area
// (screen in pixels and in world units, design size, scale factor), recomputed at every
// screen fit.
#pragma once
#include <memory>
#include <optional>

#include "data/BaseProfile.h"
#include "data/LevelsInfo.h"
#include "engine/base/Math.h"

class MApplication {
  public:
    static MApplication& instance();
    // Forgets the instance (a new run in tests).
    static void reset();

    int currentLevel = 0;
    LevelsInfo levelsInfo;
    BaseProfile profile;
    bool hasBanner = false;
    bool useStars = true;
    eng::Rect viewArea;
    eng::Rect worldViewArea;
    float appWidth = 1280;
    float appHeight = 720;
    float scaleFactor = 1;
    // The drawable size the view area was last computed for.
    int laidOutWidth = 0, laidOutHeight = 0;

    void resize();
    // The level at currentLevel, or nothing outside the list.
    const LevelInfo* currentLevelInfo() const;
    // True while the time scale is exactly 0; setting writes 0 or 1.
    bool pause() const;
    void pause(bool on);
    // The flag in the resource "banner": true or false in any case, blanks ignored.
    static bool GetBannerFromFile();

  private:
    MApplication();
    static std::unique_ptr<MApplication>& slot();
};
