// The menu's words that code fills (field order: EN, CH, DE, ES, FR, IT, JP, KO, PL, PT,
// RU).
#pragma once
#include "data/InterfaceText.h"

namespace menu_texts {

// Under the button that starts today's daily game.
inline const InterfaceText daily{
    "Daily",    "每日挑战", "Tagesspiel", "Del día", "Du jour",  "Del giorno",
    "デイリー", "일일",     "Dzienna",    "Do dia",  "Игра дня",
};

}  // namespace menu_texts
