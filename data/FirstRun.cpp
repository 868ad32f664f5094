/*
 * Brings a settings store without the key "one" to the state of a game at level 1 with a new game
 * pending: writeDefaultsIfMissing tests for the key and calls writeDefaults, which writes the
 * plain values and then a full board through the saved-game codec.
 */
#include "data/FirstRun.h"

#include "data/Keys.h"
#include "data/StoreSaves.h"
#include "engine/store/SettingsStore.h"
#include "model/Play.h"
#include "model/SavedGame.h"

namespace FirstRun {

void writeDefaults(eng::SettingsStore& st) {
    st.setString(Keys::one, "yes");
    st.setInt(Keys::newgames, 1);
    st.setInt(Keys::newLevel, 0);
    st.setInt(Keys::money, 0);
    st.setInt(Keys::moneyr, 0);
    st.setInt(Keys::levelr, 0);
    st.setInt(Keys::level, 1);
    st.setFloat(Keys::timer1, float(model::kFirstLevelTime));
    st.setFloat(Keys::timer2, model::kComboWindow);
    st.setInt(Keys::combo, 0);
    st.setInt(Keys::solvable, 1);
    // A placeholder board of icon 1 everywhere: "newgames" deals over it.
    model::Board b(model::kClassicShape);
    for (int n = 0; n < b.places(); ++n)
        b.set(n, 1, true);
    StoreSaves saves(st);
    // A SavedGame made with no arguments has the same cell keys that Keys::icon and Keys::active
    // build, so these cells are found again under the classic board's names.
    model::SavedGame().writeBoard(saves, b);
}

bool writeDefaultsIfMissing(eng::SettingsStore& st) {
    // The presence of the key decides, not its value, so a store with any "one" keeps its progress
    // and a second call changes nothing.
    if (st.hasKey(Keys::one)) return false;
    writeDefaults(st);
    return true;
}

}  // namespace FirstRun
