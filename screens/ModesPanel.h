// The menu's ways to play: Classic, Journey and Relaxed, each with a line on what it is,
// and the board sizes of Journey and Relaxed, each offered only where its tiles would be
// large enough in the window as it is (screens/BoardSizeFit.h); the panel says which
// sizes the window is too small for. A mode's button plays it at its chosen size, a
// size's button plays its mode at that size: the choice is stored and the game screen
// loaded. Texts are filled and the sizes weighed each time it opens and whenever the
// window changes while it is open.
#pragma once
#include <string>

#include "data/PlayerChoices.h"

class MScene;
namespace eng {
class GameObject;
}

namespace ModesPanel {

// Object names: "B_mode_journey", "B_size_relaxed_14x8", "L_mode_classic_about".
std::string modeButton(choices::Mode m);
std::string sizeButton(choices::Mode m, choices::BoardSize s);
std::string aboutLabel(choices::Mode m);
// A mode's name in the player's language: "Classic", "Journey", "Relaxed".
std::string modeText(choices::Mode m);
// "14 × 8".
std::string sizeText(choices::BoardSize s);
// What the menu's button under Play says: "Classic", "Journey 14 × 8".
std::string chosenText(const eng::SettingsStore& st);
// Each line on a mode is wrapped to this width (world units), in two lines at most.
inline constexpr float kAboutWidth = 4.3f;

// Fills the shown panel's texts and greys the sizes the window cannot hold.
void fill(const MScene& screen);
// Wires the mode and size buttons of the panel `layer`, shown or not.
void wire(MScene& screen, eng::GameObject* layer);
// The size a mode's own button plays: its chosen one where the window holds it, else
// the largest size it holds (the smallest where it holds none).
choices::BoardSize playedSize(eng::World& w, choices::Mode m);

}  // namespace ModesPanel
