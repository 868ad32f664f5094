// The texts of the game screen's panels that code puts together, in every language
// (field order: EN, CH, DE, ES, FR, IT, JP, KO, PL, PT, RU). Counted texts follow
// fillCounted: "#" the level, "$" the coins.
#pragma once
#include "data/InterfaceText.h"

namespace panel_texts {

// The question before the pause panel's new game throws the game in play away.
extern const InterfaceText confirmNewGame;
extern const InterfaceText newGame;
extern const InterfaceText keepPlaying;
// The lose panel: what losing a level means for the game.
extern const InterfaceText gameOver;
// The win and lose panels of a daily game: its first finished attempt is the day's
// score, the later ones are practice.
extern const InterfaceText dailyScored;
extern const InterfaceText dailyPractice;

}  // namespace panel_texts
