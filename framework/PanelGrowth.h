// Panels grow with the player's text size, so they hold their texts as they do at 100 %:
// an overlay's objects (not its full-view blocker) are placed and scaled that much
// larger about its middle, and the widths its labels may take grow alike. Where the
// view cannot hold the grown panel it grows as far as the view allows and its texts
// stay in proportion to it. Once per overlay; run at a screen's start, before texts are
// fitted.
#pragma once

namespace eng {
class World;
}

void growPanels(eng::World& w);
