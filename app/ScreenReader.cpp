/*
 * Compares the game's state in each frame with what was remembered from the frame before and
 * announces the differences. beginFrame drives it all: it notices scene changes, watches the board
 * and the panels, carries out presses asked for from outside, and then, if mirroring is on,
 * publishes the list of controls. The watchers store the new state as they go, so a change is
 * spoken once. The published list and controls_ are made together, because a later press names a
 * control by the object id it was listed under.
 */
#include "app/ScreenReader.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "board/GL.h"
#include "board/Game.h"
#include "board/KeyboardPlay.h"
#include "board/TileFeedback.h"
#include "data/LocalizationText.h"
#include "data/PlayerChoices.h"
#include "data/Plural.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/UIButton.h"
#include "engine/UIText.h"
#include "engine/UIToggle.h"
#include "framework/ButtonFocus.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "framework/PanelTransition.h"

using namespace eng;

namespace {

std::string said(const std::string& key) {
    return LocalizationText::GetText(key);
}

// The language goes along with the number because plural forms differ between languages.
std::string counted(const std::string& key, long long n, std::optional<long long> second = {}) {
    return fillCounted(said(key), LocalizationText::GetLanguage(), n, second);
}

// The animals in the order of their pictures (icons/icon_NN).
constexpr std::array<const char*, 20> kAnimals{"Dog",     "Cat",   "Mouse",  "Rabbit",  "Fox",
                                               "Bear",    "Panda", "Whale",  "Tiger",   "Lion",
                                               "Bee",     "Pig",   "Frog",   "Ladybug", "Chicken",
                                               "Penguin", "Owl",   "Turtle", "Octopus", "Unicorn"};

// The buttons whose picture is all they show, by object name: the words they go by.
const std::map<std::string, const char*>& buttonWords() {
    // These words are keys, not finished texts: controlName passes them through said(), so a new
    // entry needs a matching localization key.
    static const std::map<std::string, const char*> words{
        {"B_play", "Play"},
        {"B_setting", "Settings"},
        {"B_help", "Help"},
        {"B_best", "Best games"},
        {"B_daily", "Game of the day"},
        {"B_back_d", "Close"},
        {"B_sound", "Sound"},
        {"B_music", "Music"},
        {"B_back_S", "Back"},
        {"B_back_h", "Close"},
        {"B_help_prev", "Previous page"},
        {"B_help_next", "Next page"},
        {"B_back_b", "Back"},
        {"B_best_prev", "Previous page"},
        {"B_best_next", "Next page"},
        {"B_back", "Back"},
        {"B_pause", "Pause"},
        {"B_undo", "Undo"},
        {"s_bonus1", "Hint"},
        {"s_bonus2", "Bomb"},
        {"s_bonus3", "Extra time"},
        {"s_bonus4", "Reshuffle"},
        {"B_sound_P", "Sound"},
        {"B_music_P", "Music"},
        {"B_menu_P", "Menu"},
        {"B_back_P", "Resume"},
        {"B_restart_P", "New Game"},
        {"B_menu_W", "Menu"},
        {"B_next_W", "Next level"},
        {"B_menu_L", "Menu"},
        {"B_restart_L", "Try again!"},
        {"b_close", "Close"},
    };
    return words;
}

// A missing object, an object without a label and an empty label all give an empty text, which
// controlName takes as a sign to try its next source.
std::string labelText(World& w, const std::string& name) {
    GameObject* o = w.find(name);
    MLabel* l = o ? o->getComponent<MLabel>() : nullptr;
    return l ? l->text() : "";
}

std::string firstText(GameObject* o) {
    for (auto* t : o->getComponentsInChildren<TextMesh>())
        if (t->enabled() && !t->text.empty()) return t->text;
    for (auto* t : o->getComponentsInChildren<UIText>())
        if (t->enabled() && !t->text.empty()) return t->text;
    return "";
}

// Line breaks a label wraps with are spaces to a reader.
std::string oneLine(std::string s) {
    std::replace(s.begin(), s.end(), '\n', ' ');
    return s;
}

}  // namespace

std::string ScreenReader::pairRemoved(int pairsLeft) {
    return counted("Pair removed, # left", pairsLeft);
}

std::string ScreenReader::comboText(int combo) {
    return counted("Combo # (said)", combo);
}

std::string ScreenReader::levelText(int level) {
    return counted("Level # (said)", level);
}

std::string ScreenReader::noMovesText() {
    return said("No moves left: use the bomb or the reshuffle");
}

std::string ScreenReader::secondsLeft(int seconds) {
    return counted("# seconds left", seconds);
}

// Expects row and col already counted from 1. With the first tile set, icon 5 reads kAnimals[4],
// the fox; an icon past the 20 animals falls back to its number.
std::string ScreenReader::cellText(int row, int col, int icon, const std::string& tileset) {
    std::string what;
    // Zero and below must be caught before the lookup, where icon - 1 would become a huge index.
    if (icon <= 0)
        what = said("Empty place");
    else if (tileset == choices::kTilesets[0] && size_t(icon) <= kAnimals.size())
        what = said(kAnimals[size_t(icon - 1)]);
    else
        what = counted("Tile #", icon);
    // The numbers are filled in first and the tile's name after them, so nothing in the name is
    // taken for a placeholder. A translation without @ is said without the tile.
    std::string text = counted("Row #, column $: @", row, col);
    size_t at = text.find('@');
    if (at != std::string::npos) text.replace(at, 1, what);
    return text;
}

// Tries the sources from the most to the least deliberate and stops at the first that has words:
// the fixed table, the label beside the control, then the first visible text inside it.
std::string ScreenReader::controlName(GameObject* o) {
    World& w = World::current();
    std::string name;
    auto it = buttonWords().find(o->name);
    if (it != buttonWords().end()) name = said(it->second);
    // A check box's or a choice's row: the label beside it ("L_" and its name's rest).
    if (name.empty() && o->name.size() > 2) name = labelText(w, "L_" + o->name.substr(2));
    if (name.empty()) name = firstText(o);
    // The object's own name is the last resort. It is returned as it is, with no translation and
    // no value added.
    if (name.empty()) return o->name;
    // A choice shows its value on its plate.
    std::string value = labelText(w, o->name + "_value");
    if (!value.empty()) name += ": " + value;
    return oneLine(name);
}

void ScreenReader::beginFrame() {
    // A new scene forgets the told panels and the watched game, so watchGame takes a fresh
    // baseline instead of comparing two different boards.
    const bool changedScene = world_.sceneName() != scene_;
    if (changedScene) {
        scene_ = world_.sceneName();
        titles_.clear();
        game_ = nullptr;
    }
    watchGame();
    watchPanels();
    auto& a = world_.platform.assistive;
    if (LocalizationText::GetLanguage() != nameLanguage_) {
        nameLanguage_ = LocalizationText::GetLanguage();
        a.name = said("Pairlink, a puzzle game: join pairs of equal tiles");
    }
    // Must run before listControls, which replaces controls_: the id that was pressed comes from a
    // list published earlier.
    bool asked = pressAsked();
    if (!a.mirrorControls) return;
    // The list costs a walk of the buttons: a few times a second is soon enough for a
    // reader, and the frame after a change the world rests no longer than that.
    const double now = world_.time.realtime;
    // A clock that has gone backwards counts as due, or the list could stay stale until time
    // caught up. listedAt_ starts at -1, which makes the first list due at once.
    if (asked || changedScene || now - listedAt_ >= kListEvery || now < listedAt_) {
        listedAt_ = now;
        listControls();
    } else {
        // Asks for a frame when the rest of the interval is over. Listed at 5.00 with the time now
        // 5.04, the wait is at most 0.06 seconds.
        world_.wakeWithin(kListEvery - (now - listedAt_));
    }
}

void ScreenReader::watchGame() {
    Game* g = Game::instance.get();
    if (!g || world_.sceneName() != "Game") {
        game_ = nullptr;
        return;
    }
    model::Play& p = Game::play();
    int tiles = 0;
    for (const auto& c : p.board.cells())
        tiles += c.active ? 1 : 0;
    // Most values start at what the game holds now, so joining it announces no false change.
    // level_ starts at 0 instead, so that the check below speaks the level the game opens with.
    if (game_ != g) {  // a game screen that just started
        game_ = g;
        tiles_ = tiles;
        combo_ = p.combo;
        level_ = 0;
        clock_ = p.timer1;
        keyShown_ = false;
        selected_ = Game::CLICK_1.get();
        shaking_ = false;
    }
    auto& a = world_.platform.assistive;
    if (p.LEVEL != level_) {
        level_ = p.LEVEL;
        a.announce(levelText(level_));
        tiles_ = tiles;  // a new board, no removal
    }
    // Two tiles make a pair: a drop from 36 tiles to 34 says that 17 are left. An emptied board
    // says nothing here.
    if (tiles < tiles_ && tiles > 0) a.announce(pairRemoved(tiles / 2));
    tiles_ = tiles;
    // A tile chosen as the first of a pair, and a pair that cannot be joined (shown by a
    // shake and a tint, so said too).
    GameObject* first = Game::CLICK_1.get();
    // Moving the choice straight from one tile to another is said again, as only the pointers are
    // compared. selected_ is never followed, so it may outlive its tile.
    if (first && first != selected_) a.announce(said("Selected"));
    selected_ = first;
    TileFeedback* fb = TileFeedback::instance.get();
    bool shaking = fb && fb->shaking();
    // Spoken only in the frame the shaking begins, not in each frame it lasts.
    if (shaking && !shaking_) a.announce(said("These two cannot be joined"));
    shaking_ = shaking;
    if (p.combo > combo_ && p.combo >= 2) a.announce(comboText(p.combo));
    combo_ = p.combo;
    // Fires on the crossing, for example from 10.02 to 9.99, so once per countdown. Time added
    // that lifts the clock above 10 arms it again.
    if (p.play_on && clock_ > 10 && p.timer1 <= 10 && p.timer1 > 0) a.announce(secondsLeft(10));
    clock_ = p.timer1;

    auto* keys = world_.findFirst<KeyboardPlay>();
    GameObject* h = keys ? keys->highlight.get() : nullptr;
    bool shown = keys && keys->shown && h && h->activeSelf();
    // A highlight that was hidden and comes back is read again even on the same cell, because
    // keyShown_ was cleared meanwhile.
    if (shown && (!keyShown_ || keys->row != keyRow_ || keys->col != keyCol_)) {
        keyRow_ = keys->row;
        keyCol_ = keys->col;
        // A position outside the grid, an empty slot or an inactive tile all end as icon 0, the
        // empty place.
        GameObject* cell = keyRow_ < g->m_ob.rows() && keyCol_ < g->m_ob.cols()
                               ? g->m_ob(keyRow_, keyCol_).get()
                               : nullptr;
        GL* gl = cell ? cell->getComponent<GL>() : nullptr;
        int icon = gl && gl->active_on ? gl->icon : 0;
        // Rows and columns as the player sees them: a turned board's columns are rows.
        int row = keyRow_, col = keyCol_;
        // With y_size 8, stored row 2 and column 3 become row 3 and column 8 - 1 - 2 = 5, said as
        // row 4, column 6.
        if (g->boardTurned()) {
            row = keyCol_;
            col = g->y_size - 1 - keyRow_;
        }
        a.announce(cellText(
            row + 1, col + 1, icon,
            world_.hasStore() ? choices::chosenTileset(world_.store()) : choices::kTilesets[0]));
    }
    keyShown_ = shown;
}

void ScreenReader::watchPanels() {
    // A panel is told once, when it has been open a frame: its labels have their words
    // by then.
    std::map<std::uint64_t, bool> now;  // by object id: told yet
    auto& a = world_.platform.assistive;
    // The first sighting only records the id as untold, the second announces it, and later ones
    // carry the told mark on. A text still empty at the second sighting counts as told and is not
    // tried again while the panel stays.
    auto see = [&](std::uint64_t id, const std::string& text) {
        auto it = titles_.find(id);
        bool told = it != titles_.end() && it->second;
        if (it != titles_.end() && !told) {
            if (!text.empty()) a.announce(oneLine(text));
            told = true;
        }
        now[id] = told;
    };
    for (auto* p : world_.findAll<PanelTransition>()) {
        GameObject* layer = p->gameObject();
        // The title is taken to be the visible label with the largest font. Among equal sizes the
        // first one found wins.
        MLabel* best = nullptr;
        for (auto* l : world_.findAllUnder<MLabel>(layer)) {
            TextMesh* m = l->mesh();
            if (!m || !m->enabled() || l->text().empty()) continue;
            if (!best || m->fontSize > best->mesh()->fontSize) best = l;
        }
        see(layer->id(), layer->name == "endlayer" ? noMovesText() : best ? best->text() : "");
    }
    // A canvas dialog (the consent): its largest text.
    for (Canvas* c : Canvas::inDrawOrder()) {
        UIText* best = nullptr;
        for (auto* t : world_.findAllUnder<UIText>(c->gameObject()))
            if (t->enabled() && !t->text.empty() &&
                (!best || t->shownFontSize() > best->shownFontSize()))
                best = t;
        // The id is that of the text, not of the canvas, so a dialog whose largest text moves to
        // another object is announced again.
        if (best) see(best->gameObject()->id(), best->text);
    }
    // Panels not seen in this frame drop out with the old map, so one that closes and reopens is
    // told anew.
    titles_ = std::move(now);
}

void ScreenReader::listControls() {
    std::vector<Assistive::Control> list;
    // Holds Refs rather than plain pointers because an object may be destroyed between being
    // listed and being pressed.
    std::vector<Ref<GameObject>> objects;
    auto add = [&](GameObject* o, std::string label, int pressed) {
        list.push_back({std::to_string(o->id()), std::move(label), pressed});
        objects.emplace_back(o);
    };
    // A canvas dialog lies over everything: its controls first, in its own order.
    for (Canvas* c : Canvas::inDrawOrder()) {
        GameObject* root = c->gameObject();
        for (auto* t : root->getComponentsInChildren<RectTransform>()) {
            GameObject* o = t->gameObject();
            auto* b = o->getComponent<UIButton>();
            auto* tg = o->getComponent<UIToggle>();
            // A control that cannot be used now is left out. For pressed, -1 means the control has
            // no on or off state, 0 is off and 1 is on.
            if ((b && b->interactable) || (tg && tg->interactable))
                add(o, oneLine(firstText(o)), tg ? int(tg->isOn()) : -1);
        }
    }
    // Scene buttons come from the keyboard focus, so a scene without one lists only the canvas
    // controls.
    if (auto* focus = world_.findFirst<ButtonFocus>())
        for (MButton* b : focus->reachable()) {
            GameObject* o = b->gameObject();
            // A check box shows its state by its mark.
            int pressed = -1;
            for (GameObject* ch : o->children())
                if (ch->name.ends_with("_mark")) pressed = ch->activeSelf() ? 1 : 0;
            add(o, controlName(o), pressed);
        }
    controls_ = std::move(objects);
    world_.platform.assistive.showControls(std::move(list));
}

bool ScreenReader::pressAsked() {
    // Focus is handled before a press and does not count as one. Only scene buttons can take it,
    // since canvas controls have no MButton.
    if (auto id = world_.platform.assistive.takeFocus())
        for (const auto& r : controls_)
            if (GameObject* o = r.get(); o && std::to_string(o->id()) == *id)
                if (auto* focus = world_.findFirst<ButtonFocus>();
                    focus && o->getComponent<MButton>()) {
                    focus->focused = o;
                    focus->active = true;
                }
    auto id = world_.platform.assistive.takePress();
    if (!id) return false;
    for (const auto& r : controls_) {
        GameObject* o = r.get();
        // Checked again at the time of the press: the control may have been destroyed or hidden
        // since it was listed.
        if (!o || std::to_string(o->id()) != *id || !o->activeInHierarchy()) continue;
        // Where a finger would press it.
        Vec2 s;
        // A collider lies in the world and needs the camera to find its place on the screen, while
        // screenRect is already in screen coordinates.
        if (auto* col = o->getComponent<BoxCollider2D>()) {
            Vec3 c = col->bounds().center();
            if (Camera* cam = Camera::main()) c = cam->worldToScreen(c);
            s = {c.x, c.y};
        } else if (auto* rt = o->getComponent<RectTransform>()) {
            Rect rect = rt->screenRect();
            s = {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
        } else {
            return false;
        }
        // Down and up at the same point make a tap that goes through the normal input path, so the
        // press follows the same rules as a real one. Returning true makes beginFrame refresh the
        // list without waiting for the interval.
        world_.input.queuePointer(PointerEventType::Down, s);
        world_.input.queuePointer(PointerEventType::Up, s);
        return true;
    }
    return false;
}
