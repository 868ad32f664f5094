// The page's side of what the game tells assistive technology (engine/Assistive): the
// texts to be said go to the page's live region, the controls in view to invisible page
// buttons in the same order (a screen reader or a switch presses them, and the game's
// button is pressed), the canvas gets the game's name in the player's language, and a
// system that asks for reduced motion starts the game's reduce-motion choice on. The
// page's elements and their script are in web/index.html and web/pre.js.
#pragma once

namespace eng {
class World;
}

namespace eng::web {

// At the page's start, before the first screen: the controls are to be mirrored, and
// the reduce-motion choice follows the system's wish when the player has made none.
void startPageAccess(World& world);
// After each frame: what changed since the last goes to the page.
void pageAccessFrame(World& world);

}  // namespace eng::web
