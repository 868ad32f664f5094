// The texts of the best-games panel in every language; "#" stands for a number.
#pragma once
#include "data/InterfaceText.h"

namespace BestGamesTexts {

extern const InterfaceText title, levels, money, date, played, combo, none;

}  // namespace BestGamesTexts
