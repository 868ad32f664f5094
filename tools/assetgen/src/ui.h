// The shared look of the interface pieces: palette and a few recurring layers.
#pragma once
#include "raster.h"

namespace ag {
class Output;
}

namespace ag::ui {

void makeButtons(Output& out);
void makePieces(Output& out);

// Candy colours, one per role of a button.
struct Candy {
    Color face;  // main body
    Color deep;  // lip, rim and the icon's emboss
};
Candy green();   // play, confirm
Candy blue();    // settings, sound, music
Candy purple();  // help
Candy orange();  // pause, menu
Candy red();     // restart, lose
Candy teal();    // back / next paging
Candy pink();    // close
Candy gold();    // coins

Color ink();         // dark text-like accents (keyholes, hands)
Color outline();     // panels' coloured outline
Color shadowTint();  // the one shadow colour everywhere

// Glossy highlight on the upper part of a shape.
void gloss(Image& img, const Sdf& face, float top, float bottom, float strength);
// A white pictogram with a solid emboss underneath, offset down.
void icon(Image& img, const Sdf& shape, Color emboss, float drop);
void coin(Image& img, float cx, float cy, float r);

}  // namespace ag::ui
