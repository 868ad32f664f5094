/*
 * Reads the player's choices from the settings store, checks them against the lists of allowed
 * values, and writes new ones back. The functions taking a SettingsStore fall back to a default
 * when the stored value is not allowed. Those taking a World also change what is in force: the
 * text scale, the `access` flags, the key map and the language. apply() does the same for a whole
 * store at a screen's start, so a setting added here usually needs a reader, a choose function and
 * a line in apply().
 */
#include "data/PlayerChoices.h"

#include <algorithm>
#include <cstdio>

#include "data/Keys.h"
#include "data/Localize.h"
#include "engine/TextMesh.h"

using namespace eng;

namespace choices {

const char* modeName(Mode m) {
    switch (m) {
        case Mode::Journey:
            return "journey";
        case Mode::Relaxed:
            return "relaxed";
        // Leaves the switch so that the return below also covers a value outside the enum.
        case Mode::Classic:
            break;
    }
    return "classic";
}

// `out` is left as it was when no name matches; chosenMode relies on this to keep its Classic
// default.
bool modeOf(const std::string& name, Mode& out) {
    for (Mode m : kModes)
        if (name == modeName(m)) {
            out = m;
            return true;
        }
    return false;
}

std::string sizeName(BoardSize s) {
    return std::to_string(s.cols) + "x" + std::to_string(s.rows);
}

// Compares with the written form of each size, so "14x8" matches but "14X8" or "14x08" does not.
// `out` is untouched on failure.
bool sizeOf(const std::string& name, BoardSize& out) {
    for (BoardSize s : kBoardSizes)
        if (name == sizeName(s)) {
            out = s;
            return true;
        }
    return false;
}

std::string tileImage(const std::string& set, int n) {
    char file[16];
    std::snprintf(file, sizeof file, "icon_%02d", n);
    // The search starts at the second set because the first one's images are in plain "icons",
    // which is also where an unknown name ends up.
    const bool known = std::find_if(kTilesets.begin() + 1, kTilesets.end(),
                                    [&](const char* t) { return set == t; }) != kTilesets.end();
    return (known ? "icons_" + set : std::string("icons")) + "/" + file;
}

namespace {
// Journey and Relaxed remember their sizes separately. Classic has no key and would get Relaxed's,
// so both callers rule it out first.
const char* sizeKey(Mode m) {
    return m == Mode::Journey ? Keys::journeySize : Keys::relaxedSize;
}
}  // namespace

Mode chosenMode(const SettingsStore& st) {
    Mode m = Mode::Classic;
    modeOf(st.getString(Keys::mode), m);
    return m;
}

BoardSize chosenSize(const SettingsStore& st, Mode m) {
    // Starts as 10 x 7, which stays when the mode is Classic or the stored text is no known size.
    BoardSize s;
    if (m != Mode::Classic) sizeOf(st.getString(sizeKey(m)), s);
    return s;
}

std::string chosenTileset(const SettingsStore& st) {
    std::string set = st.getString(Keys::tileset);
    for (const char* t : kTilesets)
        if (set == t) return set;
    return kTilesets[0];
}

void chooseMode(World& w, Mode m) {
    w.store().setString(Keys::mode, modeName(m));
}

void chooseSize(World& w, Mode m, BoardSize s) {
    if (m == Mode::Classic ||
        std::find(kBoardSizes.begin(), kBoardSizes.end(), s) == kBoardSizes.end())
        return;
    w.store().setString(sizeKey(m), sizeName(s));
}

void chooseTileset(World& w, const std::string& set) {
    for (const char* t : kTilesets)
        if (set == t) w.store().setString(Keys::tileset, set);
}

int languageIndex(const std::string& english) {
    for (size_t i = 0; i < kLanguages.size(); ++i)
        if (english == kLanguages[i].english) return int(i);
    return -1;
}

std::string chosenLanguage(const SettingsStore& st) {
    std::string name = st.getString(Keys::language);
    return languageIndex(name) >= 0 ? name : std::string();
}

int textSizePercent(const SettingsStore& st) {
    int p = st.getInt(Keys::textSize);
    return std::find(kTextSizes.begin(), kTextSizes.end(), p) != kTextSizes.end() ? p : 100;
}

void apply(World& w) {
    // Asking for the store here would open the default one.
    if (!w.hasStore() && w.dataDir.empty()) return;
    SettingsStore& st = w.store();
    TextMesh::textScale = float(textSizePercent(st)) / 100.0f;
    access.highContrast = st.getInt(Keys::highContrast) == 1;
    // A stored "off" must win over the system's wish, so the key's presence is tested and not just
    // its value.
    access.reduceMotion =
        st.hasKey(Keys::reduceMotion) ? st.getInt(Keys::reduceMotion) == 1 : systemReducedMotion;
    access.clockPace = clockPacePercent(st);
    access.holdToggle = st.getInt(Keys::holdToggle) == 1;
    // Starting from the defaults keeps an earlier binding from surviving for an action with no
    // stored key.
    w.keys.reset();
    for (Key a : KeyMap::kActions) {
        std::string k = st.getString(Keys::key(KeyMap::actionName(a)));
        if (!k.empty()) w.keys.bind(a, k);
    }
    // Stands after the other settings because a given language holds back only the stored
    // language.
    if (Localize::languageGiven) return;
    std::string chosen = chosenLanguage(st);
    if (chosen.empty() || chosen == w.platform.language) return;
    // Must come before SetLanguage(), which takes the language from the current world's platform,
    // so `w` has to be that world.
    w.platform.language = chosen;
    Localize::instance().SetLanguage();
}

void chooseLanguage(World& w, const std::string& english) {
    if (languageIndex(english) < 0) return;
    w.store().setString(Keys::language, english);
    w.platform.language = english;
    Localize::instance().SetLanguage();
}

void chooseTextSize(World& w, int percent) {
    if (std::find(kTextSizes.begin(), kTextSizes.end(), percent) == kTextSizes.end()) return;
    w.store().setInt(Keys::textSize, percent);
    TextMesh::textScale = float(percent) / 100.0f;
}

namespace {
bool storedFlag(World& w, const char* key, bool& live) {
    // Without a store to read, the value in force is returned unchanged.
    if (w.hasStore() || !w.dataDir.empty()) live = w.store().getInt(key) == 1;
    return live;
}
void storeFlag(World& w, const char* key, bool& live, bool on) {
    w.store().setInt(key, on ? 1 : 0);
    live = on;
}
}  // namespace

bool highContrast(World& w) {
    return storedFlag(w, Keys::highContrast, access.highContrast);
}
void chooseHighContrast(World& w, bool on) {
    storeFlag(w, Keys::highContrast, access.highContrast, on);
}
bool reduceMotion(World& w) {
    // With no choice stored, the system's wish is copied into force at each call, so a change in
    // it is followed.
    if ((w.hasStore() || !w.dataDir.empty()) && !w.store().hasKey(Keys::reduceMotion))
        return access.reduceMotion = systemReducedMotion;
    return storedFlag(w, Keys::reduceMotion, access.reduceMotion);
}
void systemReducesMotion(World& w, bool on) {
    systemReducedMotion = on;
    reduceMotion(w);  // in force now unless the player chose
}
void chooseReduceMotion(World& w, bool on) {
    storeFlag(w, Keys::reduceMotion, access.reduceMotion, on);
}
bool holdToggle(World& w) {
    return storedFlag(w, Keys::holdToggle, access.holdToggle);
}
void chooseHoldToggle(World& w, bool on) {
    storeFlag(w, Keys::holdToggle, access.holdToggle, on);
}

namespace {
// Stores every action, because binding one key can also change the action that held it.
void storeKeys(World& w) {
    for (Key a : KeyMap::kActions)
        w.store().setString(Keys::key(KeyMap::actionName(a)), w.keys.keyOf(a));
}
}  // namespace

void chooseKey(World& w, Key action, const std::string& key) {
    w.keys.bind(action, key);
    storeKeys(w);
}

void resetKeys(World& w) {
    w.keys.reset();
    storeKeys(w);
}

int clockPacePercent(const SettingsStore& st) {
    int p = st.getInt(Keys::clockPace);
    return std::find(kClockPaces.begin(), kClockPaces.end(), p) != kClockPaces.end() ? p : 100;
}

int gamePace(const SettingsStore& st) {
    int p = st.getInt(Keys::gamePace);
    return std::find(kClockPaces.begin(), kClockPaces.end(), p) != kClockPaces.end() ? p : 100;
}

int startGamePace(SettingsStore& st, bool fresh) {
    int chosen = clockPacePercent(st);
    // A larger pace is a slower clock. With 100 chosen and 150 stored, a resumed game stays at 150
    // and a fresh one gets 100; with 200 chosen, the resumed game goes to 200. The result is
    // stored for the next resume.
    int pace = fresh ? chosen : std::max(chosen, gamePace(st));
    st.setInt(Keys::gamePace, pace);
    return pace;
}

void chooseClockPace(World& w, int percent) {
    if (std::find(kClockPaces.begin(), kClockPaces.end(), percent) == kClockPaces.end()) return;
    w.store().setInt(Keys::clockPace, percent);
    access.clockPace = percent;
}

}  // namespace choices
