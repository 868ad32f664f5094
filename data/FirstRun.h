// The defaults of a fresh install: every key the game screen reads, with a new game
// pending. Written once, by whichever screen starts first on a store without "one".
#pragma once

namespace eng {
class SettingsStore;
}

namespace FirstRun {

// Writes the defaults, "one" first and then the cell keys row by row.
void writeDefaults(eng::SettingsStore& st);
// Writes them when the store has no "one"; true when it did.
bool writeDefaultsIfMissing(eng::SettingsStore& st);

}  // namespace FirstRun
