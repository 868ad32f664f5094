// Vector pictograms for buttons, as shapes fitted into a square box of side s centred at
// (cx, cy). Drawn by the caller in whatever colour the button needs.
#pragma once
#include "raster.h"

namespace ag::glyph {

Sdf play(float cx, float cy, float s);
Sdf pause(float cx, float cy, float s);
Sdf gear(float cx, float cy, float s);
Sdf question(float cx, float cy, float s);
Sdf speaker(float cx, float cy, float s);
Sdf note(float cx, float cy, float s);
Sdf house(float cx, float cy, float s);
Sdf restart(float cx, float cy, float s);
// A fresh tile with a start mark and a sparkle: a new game, not this level again.
Sdf newGame(float cx, float cy, float s);
// A hook arrow turning back to the left: take back.
Sdf undo(float cx, float cy, float s);
Sdf arrowLeft(float cx, float cy, float s);
Sdf arrowRight(float cx, float cy, float s);
Sdf cross(float cx, float cy, float s);
Sdf bulb(float cx, float cy, float s);
Sdf bulbRays(float cx, float cy, float s);
Sdf bomb(float cx, float cy, float s);
Sdf bombSpark(float cx, float cy, float s);
Sdf clockFace(float cx, float cy, float s);
Sdf clockHands(float cx, float cy, float s);
Sdf plus(float cx, float cy, float s);
// The two crossing arrows; `under` is the one that passes below the other.
Sdf shuffleUnder(float cx, float cy, float s);
Sdf shuffleOver(float cx, float cy, float s);
Sdf check(float cx, float cy, float s);
Sdf lockShackle(float cx, float cy, float s);
Sdf lockBody(float cx, float cy, float s);
Sdf keyhole(float cx, float cy, float s);
Sdf starShape(float cx, float cy, float s);

}  // namespace ag::glyph
