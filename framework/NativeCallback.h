// Marks a function that the advertising (or another SDK) layer calls back into the
// game, not the game's own code. It changes nothing in the build; it tells the reader
// that the caller is outside the game, so the function only takes a note and leaves
// the work to the main loop's routines.
#pragma once

#define NATIVE_CALLBACK
