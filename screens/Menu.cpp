/*
 * Sets up the menu scene and runs its overlays. InitGui hides the settings, best-games and modes
 * layers and gives the buttons their handlers; after that the handlers and the key checks in
 * update open, step and close the panels. Whether the best-games or modes panel is open is read
 * from its layer, while help and settings also have static flags, which update reads to decide who
 * gets Escape. When the screen is rebuilt, keepPanels notes the open panels with their page or
 * table, and reopenPanels opens them again through the same methods the buttons use, without the
 * click sound.
 */
#include "screens/Menu.h"

#include <algorithm>
#include <vector>

#include "audio/MMusic.h"
#include "audio/MSound.h"
#include "board/Game.h"
#include "data/BestGames.h"
#include "data/FirstRun.h"
#include "data/Keys.h"
#include "data/LocalizationText.h"
#include "data/Localize.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "framework/TextWrap.h"
#include "level/Settings.h"
#include "model/Daily.h"
#include "model/LevelRules.h"
#include "screens/AccessPanel.h"
#include "screens/BestGamesPanel.h"
#include "screens/DailyChoice.h"
#include "screens/HelpPages.h"
#include "screens/MenuTexts.h"
#include "screens/ModesPanel.h"

using namespace eng;

namespace {
// A way's record caption: its font size and its share of Classic's caption width.
constexpr int kWayCaptionSize = 24;
constexpr float kWayCaptionShare = 0.6f;

// Length in UTF-16 code units: characters beyond the basic plane count twice.
int utf16Length(const std::string& s) {
    int n = 0;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        n += len == 4 ? 2 : 1;
        i += size_t(len);
    }
    return n;
}
}  // namespace

// With l = 5, "aa bb cc" becomes "aa bb \ncc ": after "aa " the count is 3 and 2 + 3 does not pass
// 5, after "bb " it is 6 and 2 + 6 does. Doubled spaces give empty pieces and so are kept.
std::string Menu::createQuestionString(const std::string& question, int l) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at; (at = question.find(' ', start)) != std::string::npos; start = at + 1)
        pieces.push_back(question.substr(start, at - start));
    // The rest after the last space is added even when empty, so there is at least one piece, and
    // an empty question comes back as a single space.
    pieces.push_back(question.substr(start));
    std::string result;
    int count = 0;
    for (size_t k = 0; k < pieces.size(); ++k) {
        result += pieces[k] + " ";
        count += utf16Length(pieces[k]) + 1;
        // The count includes the spaces already written but not the one that will follow the next
        // piece, so a line may reach l + 1 with its closing space.
        if (k + 1 < pieces.size() && utf16Length(pieces[k + 1]) + count > l) {
            result += "\n";
            count = 0;
        }
    }
    return result;
}

void Menu::writeFirstRunDefaults() {
    FirstRun::writeDefaults(World::current().store());
}

void Menu::InitGui() {
    // The labels fitted below measure against this screen's background (the scene base
    // hands it to the translator only after this step).
    if (back) Localize::instance().Back = back;
    // The name is no key, but at a large text size it must still fit a narrow view.
    MLabel* name = getLabel("L_title");
    Localize::instance().Fit(name, name->text());
    require(settingsLayer.get(), "settingsLayer")->setActive(false);
    Settings::reopen(settingsLayer.get());
    // Makes the next openHelp translate, wrap and compose the help texts; that call clears the
    // flag, and later openings only show the layer.
    help_one_open = true;
    SettingsStore& st = world().store();
    // The record of the way Play plays; Classic's line reads as it always did.
    const BestGamesPanel::Table way = BestGamesPanel::chosen(st);
    // Each way has its own record: the way's prefix is put to the money record's key, so the
    // number shown belongs to the way Play will start.
    const std::string record = BestGames::keyUnder(BestGamesPanel::prefix(way), Keys::moneyr);
    getLabel("L_record")->text(std::to_string(model::storedRecord(st.getInt(record))));
    if (way.mode != choices::Mode::Classic) {
        // "Record" over the way, in two smaller lines that keep clear of the buttons beside.
        MLabel* caption = getLabel("L_record_t");
        caption->firstSize = kWayCaptionSize;
        // Scaled in place, so this must run once for a label: a second pass would leave 0.36 of
        // the width instead of 0.6.
        caption->magikNumber *= kWayCaptionShare;
        Localize::instance().Fit(
            caption, LocalizationText::GetText("Record") + "\n" + BestGamesPanel::wayText(way));
    }
    FirstRun::writeDefaultsIfMissing(st);
    getButton("B_play")->onClick = [this](MButton*) {
        getSound("Click")->play();
        world().loadScene("Game");
    };
    // This layer and bestLayer may be missing from the scene, and their buttons are then left
    // unwired; settingsLayer and helpLayer are required.
    if (modesLayer) {
        Localize::instance().Fit(getLabel("L_modes"), ModesPanel::chosenText(st));
        getButton("B_modes")->onClick = [this](MButton*) {
            getSound("Click")->play();
            // Shown before it is filled, as in reopenPanels, because fill looks up the panel's
            // labels and buttons by name.
            modesLayer->setActive(true);
            ModesPanel::fill(*this);
        };
        ModesPanel::wire(*this, modesLayer.get());
        require(require(B_back_m.get(), "B_back_m")->getComponent<MButton>(), "button of B_back_m")
            ->onClick = [this](MButton*) {
            getSound("Click")->play();
            closeModes();
        };
        modesLayer->setActive(false);
    }
    getButton("B_daily")->onClick = [this](MButton*) {
        getSound("Click")->play();
        DailyChoice::open(world());
    };
    Localize::instance().Fit(getLabel("L_daily"), menu_texts::daily.text());
    getButton("B_setting")->onClick = [this](MButton*) {
        getSound("Click")->play();
        settingsLayer->setActive(true);
        isSettings = true;
    };
    getButton("B_help")->onClick = [this](MButton*) { openHelp(); };
    require(require(B_back_h.get(), "B_back_h")->getComponent<MButton>(), "button of B_back_h")
        ->onClick = [this](MButton*) {
        getSound("Click")->play();
        closeHelp();
    };
    if (bestLayer) {
        bestLayer->setActive(false);
        getButton("B_best")->onClick = [this](MButton*) { openBest(); };
        // The layer has just been hidden, so the search is told to take in inactive children. A
        // step of 0 marks any other button, such as the one that goes back, whose handler is left
        // alone.
        for (MButton* b : bestLayer->getComponentsInChildren<MButton>(true)) {
            int step = b->gameObject()->name == "B_best_next"   ? 1
                       : b->gameObject()->name == "B_best_prev" ? -1
                                                                : 0;
            if (step)
                b->onClick = [this, step](MButton*) {
                    getSound("Click")->play();
                    stepBest(step);
                };
        }
        require(require(B_back_b.get(), "B_back_b")->getComponent<MButton>(), "button of B_back_b")
            ->onClick = [this](MButton*) {
            getSound("Click")->play();
            bestLayer->setActive(false);
        };
    }
    GameObject* layer = require(helpLayer.get(), "helpLayer");
    for (MButton* b : layer->getComponentsInChildren<MButton>(true)) {
        int step = b->gameObject()->name == "B_help_next"   ? 1
                   : b->gameObject()->name == "B_help_prev" ? -1
                                                            : 0;
        if (step)
            b->onClick = [this, step](MButton*) {
                getSound("Click")->play();
                // No range check is needed here or in the swipe below, since showHelpPage clamps
                // the page.
                showHelpPage(helpPage + step);
            };
    }
    // The direction is subtracted: a swipe of +1 on page 2 leads back to page 1, and -1 leads on
    // to page 3.
    for (HelpSwipe* s : layer->getComponentsInChildren<HelpSwipe>(true))
        s->onSwipe = [this](int direction) { showHelpPage(helpPage - direction); };
    MMusic::playOnly("music");
    world().service<PanelRefit>().take(this);
}

// The keys are the layers' names that reopenPanels looks for. For help the value is the page and
// for the best games the table's index; for the other two the 1 only marks them as open.
void Menu::keepPanels(PanelRefit::Kept& kept) {
    AccessPanel::keepOpen(world(), settingsLayer.get(), kept);
    // isHelp is static and outlives the screen, so the layer itself is asked as well.
    if (isHelp && helpLayer && helpLayer->activeSelf()) kept.open["helpLayer"] = helpPage;
    if (bestShown()) kept.open["bestLayer"] = bestAt;
    if (modesShown()) kept.open["modesLayer"] = 1;
    if (DailyChoice::shown()) kept.open["dailyLayer"] = 1;
}

bool Menu::rebuildsNow() {
    return world().find("policy_panel") == nullptr;
}

void Menu::reopenPanels(const PanelRefit::Kept& kept) {
    AccessPanel::reopenAsKept(world(), settingsLayer.get(), kept);
    if (auto at = kept.open.find("helpLayer"); at != kept.open.end()) {
        // openHelp goes to page 0, so the kept page has to be set after it.
        openHelp(false);
        showHelpPage(at->second);
        PanelRefit::shownAtOnce(helpLayer.get());
    }
    if (auto at = kept.open.find("bestLayer"); at != kept.open.end() && bestLayer) {
        // openBest must come first: it rebuilds bestTables, which the kept index points into, and
        // shows the chosen way's table until the next line moves to the kept one.
        openBest(false);
        bestAt = BestGamesPanel::fill(*this, bestTables, at->second);
        PanelRefit::shownAtOnce(bestLayer.get());
    }
    if (kept.has("modesLayer") && modesLayer) {
        modesLayer->setActive(true);
        ModesPanel::fill(*this);
        PanelRefit::shownAtOnce(modesLayer.get());
    }
    if (kept.has("dailyLayer")) {
        DailyChoice::open(world());
        PanelRefit::shownAtOnce(world().find("dailyLayer"));
    }
}

void Menu::openHelp(bool click) {
    if (click) getSound("Click")->play();
    require(helpLayer.get(), "helpLayer")->setActive(true);
    isHelp = true;
    showHelpPage(0);
    // The rest runs once, because the wrapped text is written back into the label it was read
    // from, and another pass would wrap text that already has line breaks.
    if (!help_one_open) return;
    help_one_open = false;
    MLabel* help = getLabel("L_help");
    if (help->translateThis) Localize::instance().Translate(help);  // not yet at scene start
    const std::string& code = LocalizationText::GetLanguage();
    help->text(wrapToWidth(help->text(), code, help->mesh()->fontSize, kHelpWidth));
    for (HelpText* t : helpLayer->getComponentsInChildren<HelpText>(true))
        t->gameObject()->getComponent<TextMesh>()->text = t->compose(code);
    for (auto& p : helpPages)
        if (p) spaceCaptions(p.get());
}

// Callers check bestLayer first. The tables are read from the store at each opening, starting at
// the chosen way's own; if it has none, the index passed on equals the number of tables. bestAt
// takes what fill returns, not the index asked for, here and in stepBest.
void Menu::openBest(bool click) {
    if (click) getSound("Click")->play();
    bestLayer->setActive(true);
    const SettingsStore& st = world().store();
    bestTables = BestGamesPanel::tables(st);
    auto at = std::find(bestTables.begin(), bestTables.end(), BestGamesPanel::chosen(st));
    bestAt = BestGamesPanel::fill(*this, bestTables, int(at - bestTables.begin()));
}

void Menu::stepBest(int step) {
    if (bestShown()) bestAt = BestGamesPanel::fill(*this, bestTables, bestAt + step);
}

void Menu::closeHelp() {
    require(helpLayer.get(), "helpLayer")->setActive(false);
    isHelp = false;
}

void Menu::showHelpPage(int page) {
    int n = int(helpPages.size());
    // With no pages the upper bound below would be -1, and std::clamp is undefined when it lies
    // under the lower one.
    if (n == 0) return;
    helpPage = std::clamp(page, 0, n - 1);
    for (int k = 0; k < n; ++k)
        if (GameObject* p = helpPages[size_t(k)].get()) p->setActive(k == helpPage);
    for (size_t k = 0; k < helpDots.size(); ++k)
        if (GameObject* d = helpDots[k].get())
            d->getComponent<SpriteRenderer>()->sprite =
                Sprite::load(int(k) == helpPage ? "ui/dot_active" : "ui/dot");
    GameObject* layer = require(helpLayer.get(), "helpLayer");
    // Inactive buttons are included because an arrow hidden at one end must be found again to be
    // shown: of three pages, the first hides "prev" and the last hides "next".
    for (MButton* b : layer->getComponentsInChildren<MButton>(true)) {
        const std::string& name = b->gameObject()->name;
        if (name == "B_help_prev") b->gameObject()->setActive(helpPage > 0);
        if (name == "B_help_next") b->gameObject()->setActive(helpPage < n - 1);
    }
}

void Menu::update() {
    World& w = world();
    // The label is fitted only when the held state changes, not on each tick.
    if (const bool held = w.sceneLoadHeld(); held != loadingShown && modesLayer) {
        loadingShown = held;
        Localize::instance().Fit(getLabel("L_modes"), held ? LocalizationText::GetText("Loading")
                                                           : ModesPanel::chosenText(w.store()));
    }
    // While time is stopped no key is taken here, but the plate above still follows the loading
    // state.
    if (w.time.timeScale == 0) return;
    // The settings overlay closes itself on the press: it is left to it.
    // The best-games panel closes on the press, and only that.
    if (bestShown() && w.input.takeEscape()) bestLayer->setActive(false);
    // The order matters: once a panel closes, its test no longer blocks the quit below, so the
    // press has to be used up by takeEscape here. The daily panel depends on this entirely, as the
    // quit condition does not ask for it.
    if (modesShown() && w.input.takeEscape()) closeModes();
    if (DailyChoice::shown() && w.input.takeEscape()) DailyChoice::close();
    if (!isSettings && !isHelp && !bestShown() && !modesShown() && w.input.takeEscape()) {
        Log::line("quit");
        w.platform.quit();
    }
    // Placed after the quit test, so that clearing isHelp cannot let the same press quit.
    if (isHelp && w.input.takeEscape()) closeHelp();
    // Left and right turn the help pages before the button focus sees them.
    if (isHelp && w.input.take(Key::Left)) showHelpPage(helpPage - 1);
    if (isHelp && w.input.take(Key::Right)) showHelpPage(helpPage + 1);
    // And the best-games tables, where there are several.
    if (bestShown() && bestTables.size() > 1) {
        if (w.input.take(Key::Left)) stepBest(-1);
        if (w.input.take(Key::Right)) stepBest(1);
    }
}

bool Menu::bestShown() const {
    return bestLayer && bestLayer->activeSelf();
}

bool Menu::modesShown() const {
    return modesLayer && modesLayer->activeSelf();
}

void Menu::closeModes() {
    if (modesLayer) modesLayer->setActive(false);
}

void Menu::OnResize() {
    // A hidden panel needs nothing, since it is filled for the current window when it opens.
    if (modesShown()) ModesPanel::fill(*this);
}

// bestTables is not listed although bestAt is: openBest builds the tables anew and sets the index
// with them.
void Menu::fields(FieldVisitor& v) {
    MScene::fields(v);
    v.field("settingsLayer", settingsLayer);
    v.field("helpLayer", helpLayer);
    v.field("B_back_h", B_back_h);
    v.field("bestLayer", bestLayer);
    v.field("B_back_b", B_back_b);
    v.field("bestAt", bestAt);
    v.field("modesLayer", modesLayer);
    v.field("B_back_m", B_back_m);
    v.field("help_one_open", help_one_open);
    v.field("helpPages", helpPages);
    v.field("helpDots", helpDots);
    v.field("helpPage", helpPage);
    v.field("isSettings", isSettings);
    v.field("isHelp", isHelp);
}
