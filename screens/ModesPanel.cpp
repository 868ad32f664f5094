/*
 * Fills the panel with the ways to play and starts a game from it. Scene objects are tied to modes
 * and sizes by name: wire matches buttons against the names built here, and fill looks up labels
 * and marks with the same functions. wire is needed once, when the menu is set up, while fill runs
 * whenever the panel is shown or the window changes, because the sizes on offer depend on the
 * view. A press stores the mode and size and then loads the game.
 */
#include "screens/ModesPanel.h"

#include <algorithm>

#include "audio/MSound.h"
#include "data/LocalizationText.h"
#include "data/Localize.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "engine/base/Strings.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "framework/MScene.h"
#include "framework/TextWrap.h"
#include "screens/BoardSizeFit.h"

using namespace eng;
using choices::BoardSize;
using choices::Mode;

namespace ModesPanel {

namespace {

const char* nameKey(Mode m) {
    switch (m) {
        case Mode::Journey:
            return "Journey";
        case Mode::Relaxed:
            return "Relaxed";
        case Mode::Classic:
            break;
    }
    // Classic leaves the switch by break, so this return serves it and also keeps a path without a
    // value from arising.
    return "Classic";
}

// The English sentence is itself the key that fill hands to GetText, so a change of wording here
// needs the same change in the translations.
const char* aboutKey(Mode m) {
    switch (m) {
        case Mode::Journey:
            return "Tiles move after every pair, a new way each level";
        case Mode::Relaxed:
            return "No clock: take all the time you need";
        case Mode::Classic:
            break;
    }
    return "Race the clock, level after level";
}

// Classic has no choice of size, and the code below skips the size buttons and the size text for
// it.
bool hasSizes(Mode m) {
    return m != Mode::Classic;
}

// A size on its plate on one line: "18 × 10", or "18×10" where the spaced one at the
// least readable size is wider than the plate.
void fitOnPlate(const MScene& screen, MLabel* l, BoardSize s) {
    Localize& tr = Localize::instance();
    const std::string name = l->gameObject()->name;
    // Cuts the six characters of "_label", which fill appends to the button's name, to get from
    // the label to its plate.
    GameObject* button = screen.world().find(name.substr(0, name.size() - 6));
    auto* plate = button ? button->getComponent<SpriteRenderer>() : nullptr;
    tr.Fit(l, sizeText(s));
    if (!plate) return;
    // Measured after Fit, which may have broken the text at a space; a line break counts as not
    // fitting even when the lines are narrow enough.
    const bool fits = l->mesh()->text.find('\n') == std::string::npos &&
                      l->mesh()->bounds().width() <= plate->bounds().width();
    if (!fits) tr.Fit(l, std::to_string(s.cols) + "×" + std::to_string(s.rows));
}

void play(MScene& screen, Mode m, BoardSize s) {
    World& w = screen.world();
    screen.getSound("Click")->play();
    // Both choices are stored before the scene change, so they are in place when the game loads.
    choices::chooseMode(w, m);
    choices::chooseSize(w, m, s);
    w.loadScene("Game");
}

}  // namespace

std::string modeButton(Mode m) {
    return std::string("B_mode_") + choices::modeName(m);
}

// For the names of marks and labels, fill adds "_mark" or "_label" to this and to modeButton.
std::string sizeButton(Mode m, BoardSize s) {
    return std::string("B_size_") + choices::modeName(m) + "_" + choices::sizeName(s);
}

std::string aboutLabel(Mode m) {
    return std::string("L_mode_") + choices::modeName(m) + "_about";
}

std::string modeText(Mode m) {
    return LocalizationText::GetText(nameKey(m));
}

std::string sizeText(BoardSize s) {
    return std::to_string(s.cols) + " × " + std::to_string(s.rows);
}

// In English, Classic gives just "Classic", and Journey at 18 by 10 gives "Journey  18 × 10".
std::string chosenText(const SettingsStore& st) {
    Mode m = choices::chosenMode(st);
    std::string text = LocalizationText::GetText(nameKey(m));
    if (hasSizes(m)) text += "  " + sizeText(choices::chosenSize(st, m));
    return text;
}

// If the chosen size is not offered in this view, the last offered one in kBoardSizes order is
// taken: with only the first two offered and the third chosen, the second. When started from a
// mode button, play stores the result as the new choice.
BoardSize playedSize(World& w, Mode m) {
    BoardSize chosen = choices::chosenSize(w.store(), m);
    board_fit::View v = board_fit::current(w);
    if (!hasSizes(m) || board_fit::offered(chosen, v)) return chosen;
    // Stays the answer when no size is offered at all.
    BoardSize best = choices::kBoardSizes.front();
    for (BoardSize s : choices::kBoardSizes)
        if (board_fit::offered(s, v)) best = s;
    return best;
}

void fill(const MScene& screen) {
    World& w = screen.world();
    Localize& tr = Localize::instance();
    tr.Fit(screen.getLabel("L_modes_t"), LocalizationText::GetText("Ways to play"));
    const board_fit::View view = board_fit::current(w);
    GameObject* layer = require(w.find("modesLayer"), "modesLayer");
    std::string tooSmall;
    const Mode playing = choices::chosenMode(w.store());
    for (Mode m : choices::kModes) {
        // Marks may be missing and are then skipped.
        if (GameObject* mark = layer->child(modeButton(m) + "_mark")) mark->setActive(m == playing);
        tr.Fit(screen.getLabel(modeButton(m) + "_label"), LocalizationText::GetText(nameKey(m)));
        wrapInLines(screen.getLabel(aboutLabel(m)), LocalizationText::GetText(aboutKey(m)),
                    kAboutWidth, 2);
        if (!hasSizes(m)) continue;
        const BoardSize chosen = choices::chosenSize(w.store(), m);
        for (BoardSize s : choices::kBoardSizes) {
            const bool offered = board_fit::offered(s, view);
            screen.getButton(sizeButton(m, s))->enable(offered);
            // The label dims with its plate.
            MLabel* l = screen.getLabel(sizeButton(m, s) + "_label");
            l->mesh()->color.a = offered ? 1.0f : 0.5f;
            fitOnPlate(screen, l, s);
            // A chosen size that does not fit the window loses its mark, though the stored choice
            // stays.
            if (GameObject* mark = layer->child(sizeButton(m, s) + "_mark"))
                mark->setActive(s == chosen && offered);
            // Whether a size is offered does not depend on the mode, so collecting for Journey
            // alone names each size once.
            if (!offered && m == Mode::Journey)
                tooSmall += (tooSmall.empty() ? "" : ", ") + sizeText(s);
        }
    }
    std::string reason;
    if (!tooSmall.empty())
        reason =
            replaceAll(LocalizationText::GetText("The window is too small for %s"), "%s", tooSmall);
    // Fitted even when empty, which clears the reason left from a smaller window.
    tr.Fit(screen.getLabel("L_modes_reason"), reason);
}

// The handlers hold a reference to the screen, so it must outlive these buttons. Buttons that
// match no name keep the handler they have.
void wire(MScene& screen, GameObject* layer) {
    // The panel is hidden while the menu starts: its buttons are reached through it.
    for (MButton* b : layer->getComponentsInChildren<MButton>(true))
        for (Mode m : choices::kModes) {
            if (b->gameObject()->name == modeButton(m))
                b->onClick = [&screen, m](MButton*) {
                    // The size is worked out at the press, so it follows the window and the stored
                    // choice of that moment.
                    play(screen, m, playedSize(screen.world(), m));
                };
            if (!hasSizes(m)) continue;
            for (BoardSize s : choices::kBoardSizes)
                if (b->gameObject()->name == sizeButton(m, s))
                    b->onClick = [&screen, m, s](MButton*) { play(screen, m, s); };
        }
}

}  // namespace ModesPanel
