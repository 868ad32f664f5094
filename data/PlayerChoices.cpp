#include "data/PlayerChoices.h"

#include <algorithm>

#include "data/Keys.h"
#include "data/Localize.h"
#include "engine/TextMesh.h"

using namespace eng;

namespace choices {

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
    if (!w.hasStore() && w.dataDir.empty()) return;
    SettingsStore& st = w.store();
    TextMesh::textScale = float(textSizePercent(st)) / 100.0f;
    if (Localize::languageGiven) return;
    std::string chosen = chosenLanguage(st);
    if (chosen.empty() || chosen == w.platform.language) return;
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

}  // namespace choices
