/*
 * Fills a store with the starting state of a game, including a 7 by 10 board with every cell
 * active.
 */
#include "data/FirstRun.h"

#include "data/Keys.h"
#include "engine/store/SettingsStore.h"

namespace FirstRun {

void writeDefaults(eng::SettingsStore& st) {
    st.setString(Keys::one, "yes");
    st.setInt(Keys::newgames, 1);
    st.setInt(Keys::newLevel, 0);
    st.setInt(Keys::money, 0);
    st.setInt(Keys::moneyr, 0);
    st.setInt(Keys::levelr, 0);
    st.setInt(Keys::level, 1);
    st.setFloat(Keys::timer1, 300.0f);
    st.setFloat(Keys::timer2, 5.0f);
    st.setInt(Keys::combo, 0);
    st.setInt(Keys::solvable, 1);
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 10; ++j) {
            st.setInt(Keys::active(i, j), 1);
            st.setInt(Keys::icon(i, j), 1);
        }
}

bool writeDefaultsIfMissing(eng::SettingsStore& st) {
    // Only the presence of "one" counts, not its value; when it exists, no other key is checked or
    // repaired.
    if (st.hasKey(Keys::one)) return false;
    writeDefaults(st);
    return true;
}

}  // namespace FirstRun
