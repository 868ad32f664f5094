// Game: setting up a board (deal, save, restore, ring objects), the path search with
// its removal, the path drawing and the move check.
#include <algorithm>

#include "board/CREATE_M.h"
#include "board/GL.h"
#include "board/Game.h"
#include "board/TileFeedback.h"
#include "data/Keys.h"
#include "data/LocalizationText.h"
#include "data/StoreSaves.h"
#include "engine/BoxCollider2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/base/Log.h"
#include "framework/MLabel.h"
#include "framework/VToast.h"
#include "model/BoardLayout.h"
#include "model/ClearableDeal.h"
#include "model/Deal.h"
#include "model/LevelEnd.h"
#include "model/LevelRules.h"
#include "model/PathSearch.h"
#include "model/SavedGame.h"
#include "model/Solver.h"

using namespace eng;

namespace {
// A missing object or a cell without its GL stops in require, so callers use the result without a
// null check.
GL* glOf(GameObject* o) {
    return require(require(o, "cell")->getComponent<GL>(), "GL of a cell");
}

// The object itself stays in place, so a hidden cell or ring object can still be given a path
// piece by MOLNIA.
void showCell(GameObject* o, bool on) {
    require(o->getComponent<SpriteRenderer>(), "renderer of ", o->name)->setEnabled(on);
    require(o->getComponent<BoxCollider2D>(), "collider of ", o->name)->setEnabled(on);
}

SettingsStore& store() {
    return World::current().store();
}

// "up3", "down3": the ring's names, made once.
const std::string& ringName(bool up, int k) {
    // A list grows until it holds index k: asking for k = 3 first adds 0, 1, 2 and 3. The returned
    // reference points into the vector, so a later call with a larger k for the same list may
    // invalidate it; use it at once.
    static std::vector<std::string> names[2];
    auto& list = names[up ? 0 : 1];
    while (int(list.size()) <= k)
        list.push_back((up ? "up" : "down") + std::to_string(list.size()));
    return list[size_t(k)];
}
}  // namespace

void Game::L_DEL(std::vector<int>& list, int coun) {
    model::L_DEL(list, coun);
}

MLabel* Game::labelOf(NameLookup& n) {
    // The remembered lookup is tried first; the search by name runs when it yields no object, or
    // one without a label.
    if (GameObject* o = n.get(world()))
        if (auto* l = o->getComponent<MLabel>()) return l;
    return getLabel(n.name());
}

// Needs tim_count already set for LEVEL, since the clock is filled from it, and sets ico_count,
// which the next deal reads. The combo count is not touched here; the callers in START zero it
// themselves.
void Game::levelReset() {
    ico_count = play().plan.kinds(LEVEL);
    labelOf(comboLabel_)->text("");
    timer1 = tim_count;
    timer2 = model::kComboWindow;
    // The combo bar shows only while a chain runs.
    if (GameObject* bar = ob_timer2.get()) bar->localScale = {0, 1, 1};
    labelOf(levelLabel_)->text(std::to_string(LEVEL));
}

// Tip 2 gives the old objects away and deals; tip 1 restores the saved board unless a stored flag
// or an unplayable save calls for a deal. Either way new cells are built first, then filled, then
// ringed, because the ring is measured from the cells.
void Game::START(int tip) {
    World& w = world();
    play().ended = false;
    // Comes before any levelReset, which copies this full time into the running clock.
    tim_count = play().plan.fullTime(LEVEL);
    play().useLevelRules();
    settleSlide();
    boardEnded_ = false;
    levelStartMoney_ = SCORE;
    clearUndo();
    stuckWarned_ = false;
    noMoves_ = false;
    showNotice("");
    // A solver still busy with the old board would pass its own checks, as stuckWarned_ and
    // boardEnded_ were just reset, and would give its notice on the new board.
    stopRoutine("watchClearable");
    if (tip == 2) {
        combo = 0;
        levelReset();
        // The old board's objects are made over into the new one's (see CREATE_M::spare).
        auto* maker = ob_pole ? ob_pole->getComponent<CREATE_M>() : nullptr;
        // An empty grid, with no board built yet, simply gives nothing to hand over.
        for (int i = 0; i < m_ob.rows(); ++i)
            for (int j = 0; j < m_ob.cols(); ++j) {
                if (maker)
                    maker->spare.push_back(m_ob(i, j));
                else
                    w.destroy(m_ob(i, j).get());
            }
        spareRing_.clear();
        // The old ring's length is checked as well as the board's, so a ring that was not built
        // yet adds nothing.
        for (int k = 0; k < x_size && k < int(m_ob_dop[0].size()); ++k)
            spareRing_.push_back(m_ob_dop[0][size_t(k)]);
        for (int k = 0; k < x_size && k < int(m_ob_dop[1].size()); ++k)
            spareRing_.push_back(m_ob_dop[1][size_t(k)]);
        for (int k = 0; k < y_size && k < int(m_ob_dop[2].size()); ++k)
            spareRing_.push_back(m_ob_dop[2][size_t(k)]);
        for (int k = 0; k < y_size && k < int(m_ob_dop[3].size()); ++k)
            spareRing_.push_back(m_ob_dop[3][size_t(k)]);
        // The loop after STROY reads this list from the front, so old cells left in it would be
        // taken for the new board's.
        CREATE_M::CELL.clear();
        play_on = true;
        play_combo = false;
    }
    bool fresh = tip == 2;
    // A daily game follows dailyResume_ alone. Other games restore when neither stored flag is 1,
    // so a key that reads 0 counts as a game to continue.
    bool restoring = !fresh && (daily() ? dailyResume_
                                        : store().getInt(gameKey("newgames")) != 1 &&
                                              store().getInt(gameKey("new")) != 1);
    if (daily()) {
        if (restoring && !savedBoardPlayable()) {
            Log::line("Saved daily board cannot be played; dealing the day's board afresh");
            dailyResume_ = restoring = false;
        }
        if (!restoring) {
            combo = 0;
            play_on = true;
            play_combo = false;
            levelReset();
            fresh = true;
        }
    } else if (restoring && !savedBoardPlayable()) {
        // A board that cannot be played is not restored: the stored level gets a fresh one.
        Log::line("Saved board cannot be played; dealing a fresh board for level " +
                  std::to_string(LEVEL));
        // The flag sends control into the next block, which resets the level and marks the board
        // fresh; dealFresh sets it back to 0 once the new board is saved.
        store().setInt(gameKey("new"), 1);
    }
    if (!daily() && store().getInt(gameKey("new")) == 1) {
        combo = 0;
        play_on = true;
        play_combo = false;
        levelReset();
        fresh = true;
    }
    auto* builder =
        require(require(ob_pole.get(), "ob_pole")->getComponent<CREATE_M>(), "CREATE_M");
    builder->shapeFor(x_size, y_size);
    builder->STROY();
    play().board = model::Board(model::Shape{x_size, y_size});
    // Places count from 0, so -1 means that no tile is selected.
    play().selected = -1;
    m_ob = model::Grid<ObjRef>(y_size, x_size);
    // Cells come in row order: with 10 columns, n = 23 becomes row 2, column 3, so Y = 2 and X =
    // 3. Each starts active; restoreBoard switches off those already removed.
    for (int n = 0; n < x_size * y_size && n < int(CREATE_M::CELL.size()); ++n) {
        GameObject* cell = CREATE_M::CELL[size_t(n)].get();
        m_ob(n / x_size, n % x_size) = cell;
        GL* g = glOf(cell);
        g->active_on = true;
        g->X = n % x_size;
        g->Y = n / x_size;
    }
    if (fresh || (!daily() && store().getInt(gameKey("newgames")) == 1)) {
        dealFresh();  // the model's board made from the cells there
    } else {
        // The order matters: the save is written into the cells first, and the model's board is
        // then read from them.
        restoreBoard();
        boardFromCells();
    }
    buildBorder();
    if (TileFeedback* fb = TileFeedback::instance.get())
        fb->firstLevel = LEVEL == 1 && store().getInt(gameKey("levelr")) == 0;
    turned_ = false;  // the new cells lie flat
    placeBoard();
    showClock();
    tellMovement();
    startRoutine(allturn(), "allturn");
}

// Deals icons to the cells in list order, shows them, hands the board to the model and saves it.
// The cells must already stand in m_ob, because boardFromCells reads them from there.
void Game::dealFresh() {
    auto& cells = CREATE_M::CELL;
    model::Deal deal;
    // The day's board is the server's: the generator seeded with the day's seed, a board
    // the solver clears.
    if (daily()) dealDaily();
    // This deal covers the whole shape, so it is used when the cell count matches exactly.
    // Otherwise plain pairs are dealt: a 10 x 7 board asks for 35 pairs.
    if ((daily() || store().getInt(Keys::solvable) == 1) && int(cells.size()) == x_size * y_size) {
        bool clears = true;
        int redraws = 0;
        deal = play().rules->deal(model::Shape{x_size, y_size}, ico_count, world().random, true,
                                  &clears, &redraws);
        if (!clears)
            Log::line("No board that can be cleared in " + std::to_string(redraws + 1) +
                      " deals; keeping the last");
    } else {
        deal =
            model::dealPairs((x_size * y_size) / 2, int(cells.size()), ico_count, world().random);
    }
    veroy = deal.veroy;
    // The list here is CREATE_M::CELL itself. After a deal that reaches every cell it ends up
    // empty, so later code must find cells through m_ob.
    std::vector<ObjRef> left;  // the list keeps only the cells the deal did not reach
    for (size_t n = 0; n < cells.size(); ++n) {
        int icon = deal.icons[n];
        if (icon == 0) {
            left.push_back(cells[n]);
            continue;
        }
        GameObject* cell = cells[n].get();
        glOf(cell)->icon = icon;
        // Icons count from 1 and images from 0: icon 3 shows l_icon[2]. An icon beyond the images
        // keeps its number but leaves the picture as it was.
        if (size_t(icon - 1) < l_icon.size())
            require(cell->getComponent<SpriteRenderer>(), "cell renderer")->sprite =
                l_icon[size_t(icon - 1)];
    }
    cells = std::move(left);
    boardFromCells();
    // The new board's clock and chain go in the same commit as the board: a stop right
    // after the deal must not resume it on the clock of the level before.
    saveGame();
    if (daily()) return;
    // With both flags at 0 the next start restores this board instead of dealing again.
    store().setInt(gameKey("newgames"), 0);
    store().setInt(gameKey("new"), 0);
}

void Game::boardFromCells() {
    // The model holds the board from here on; the cells show it.
    for (int i = 0; i < y_size; ++i)
        for (int j = 0; j < x_size; ++j) {
            GL* g = glOf(m_ob(i, j).get());
            play().board.set(i * x_size + j, g->icon, g->active_on);
        }
}

// Writes the model's board, not the cells, so a change shown on a cell alone would not be saved.
void Game::saveBoard() {
    StoreSaves saves(store());
    saveCodec().writeBoard(saves, play().board);
}

bool Game::savedBoardPlayable() const {
    StoreSaves saves(store());
    // The kinds are limited by the images loaded as well as by the model, because restoreBoard
    // indexes l_icon with the saved icon unchecked.
    return saveCodec().playable(saves, std::min<int>(model::kMostKinds, int(l_icon.size())));
}

// Call it after savedBoardPlayable has accepted the save, as START does. A removed cell keeps its
// object, hidden and with icon 0, so that paths can be drawn across it.
void Game::restoreBoard() {
    StoreSaves saves(store());
    const model::Board saved = saveCodec().readBoard(saves);
    for (int i = 0; i < y_size; ++i)
        for (int j = 0; j < x_size; ++j) {
            GameObject* cell = m_ob(i, j).get();
            GL* g = glOf(cell);
            g->active_on = saved.at(saved.place(i, j)).active;
            if (g->active_on) {
                g->icon = saved.at(saved.place(i, j)).icon;
                require(cell->getComponent<SpriteRenderer>(), "cell renderer")->sprite =
                    l_icon[size_t(g->icon - 1)];
            } else {
                g->icon = 0;
                showCell(cell, false);
            }
        }
}

// Surrounds the board with hidden objects one step outside each edge, for paths that run around
// the tiles. The steps are measured between neighbouring cells, so the board needs at least two
// rows and two columns. The four corners get no object.
void Game::buildBorder() {
    GameObject* c00 = require(m_ob(0, 0).get(), "cell00");
    GameObject* c60 = require(m_ob(y_size - 1, 0).get(), "cell60");
    GameObject* c09 = require(m_ob(0, x_size - 1).get(), "cell09");
    // The column step e and row step l keep their sign: if columns lie 60 apart, the left ring
    // sits at -60 from the first column, and the top ring at -l from the first row.
    float e = m_ob(0, 1)->localPosition.x - c00->localPosition.x;
    float l = m_ob(1, 0)->localPosition.y - c00->localPosition.y;
    auto make = [&](GameObject* base, float dx, float dy, const std::string& name) {
        Vec3 p = base->localPosition + Vec3{dx, dy, 0};
        GameObject* o = CREATE_M::fromSpare(spareRing_, require(p_cell.get(), "p_cell"),
                                            ob_pole.get(), p, name);
        showCell(o, false);
        return ObjRef(o);
    };
    for (auto& side : m_ob_dop)
        side.clear();
    m_ob_dop[0].reserve(size_t(x_size));
    m_ob_dop[1].reserve(size_t(x_size));
    m_ob_dop[2].reserve(size_t(y_size));
    m_ob_dop[3].reserve(size_t(y_size));
    std::reverse(spareRing_.begin(), spareRing_.end());  // fromSpare takes from the back
    for (int k = 0; k < x_size; ++k) {
        // Top and left share the "up" names, bottom and right the "down" names, so a name alone
        // does not identify a ring object; placeObject goes by position.
        m_ob_dop[0].push_back(make(c00, float(k) * e, -l, ringName(true, k)));
        m_ob_dop[1].push_back(make(c60, float(k) * e, l, ringName(false, k)));
    }
    for (int k = 0; k < y_size; ++k) {
        m_ob_dop[2].push_back(make(c00, -e, float(k) * l, ringName(true, k)));
        m_ob_dop[3].push_back(make(c09, e, float(k) * l, ringName(false, k)));
    }
    // Whatever the new ring did not use up is destroyed, so no old ring object stays under the
    // board.
    for (auto& left : spareRing_)
        world().destroy(left.get());
    spareRing_.clear();
}

// Padded places are one more than the cell's own: (1, 1) is m_ob(0, 0). On a 10 x 7 board (0, 4)
// is entry 3 of the top side and (3, 11) entry 2 of the right side. Corners and places further out
// give null.
GameObject* Game::placeObject(int r, int c) const {
    if (r >= 1 && r <= y_size && c >= 1 && c <= x_size) return m_ob(r - 1, c - 1).get();
    if (r == 0 && c >= 1 && c <= x_size) return m_ob_dop[0][size_t(c - 1)].get();
    if (r == y_size + 1 && c >= 1 && c <= x_size) return m_ob_dop[1][size_t(c - 1)].get();
    if (c == 0 && r >= 1 && r <= y_size) return m_ob_dop[2][size_t(r - 1)].get();
    if (c == x_size + 1 && r >= 1 && r <= y_size) return m_ob_dop[3][size_t(r - 1)].get();
    return nullptr;
}

// Reads the position START stored in the GL, so it holds for board cells, not for ring objects.
int Game::placeOf(const GameObject* cell) const {
    const GL* g = require(cell->getComponent<GL>(), "GL of a cell");
    return g->Y * x_size + g->X;
}

// Tip 1 plays the selected pair: the model decides and the screen follows. Tip 2 only asks whether
// the probed pair can be joined, leaving the path in l_x and l_y and setting turn_on when it can.
void Game::PUTIN(int tip) {
    GameObject* a = (tip == 1 ? CLICK_1 : PRO1).get();
    GameObject* b = (tip == 1 ? CLICK_2 : PRO2).get();
    GL* ga = a ? a->getComponent<GL>() : nullptr;
    GL* gb = b ? b->getComponent<GL>() : nullptr;
    // Only a pair of two different cells still on the board can be joined (a hint may
    // name a pair the player took a moment ago).
    bool valid = ga && gb && a != b && ga->active_on && gb->active_on;
    bool found = false;
    model::TapResult tap;
    if (valid) {
        x1 = ga->X + 1;
        y1 = ga->Y + 1;
        x2 = gb->X + 1;
        y2 = gb->Y + 1;
        if (tip == 2) {
            // Room for the longest path is reserved up front in both lists, which grow together,
            // so checking one capacity is enough.
            if (l_x.capacity() < model::pathCapacity(m_pole)) {
                l_x.reserve(model::pathCapacity(m_pole));
                l_y.reserve(model::pathCapacity(m_pole));
            }
            found = play().rules->join(m_pole, x1, y1, x2, y2, l_x, l_y);
        } else {
            // The model decides: the pair goes, with its path, chain and money, or not.
            play().selected = placeOf(a);
            // The first cell was just made the model's selection, so this counts as the second
            // tap. On a removal the model has already changed the board and left the path that
            // MOLNIA draws.
            tap = play().tap(placeOf(b));
            found = tap.kind == model::TapResult::Removed;
        }
    }
    if (tip == 2) {
        // A failed probe leaves turn_on as it was; allturn is what clears it. The return also
        // keeps the player's own selection untouched.
        if (found) turn_on = true;
        return;
    }
    if (found) {
        showRemoval(a, b, tap.removal);
    } else if (valid) {
        if (TileFeedback* fb = TileFeedback::instance.get()) fb->refused(a, b);
    }
    // Joined or refused, both cells return to full alpha with their colours kept, and the
    // selection is dropped.
    if (a) VcolorSprite(a, kKeep, kKeep, kKeep, 255);
    if (b) VcolorSprite(b, kKeep, kKeep, kKeep, 255);
    CLICK_2.reset();
    CLICK_1.reset();
}

// The model has already removed the pair; this brings the screen into line. The copies are made
// while the cells are still drawn, and the moved tiles are shown last, after the path is laid over
// the old places.
void Game::showRemoval(GameObject* a, GameObject* b, const model::Removal& r) {
    GL* ga = glOf(a);
    GL* gb = glOf(b);
    for (GL* g : {ga, gb}) {
        g->active_on = false;
        require(g->gameObject()->getComponent<BoxCollider2D>(), "cell collider")->setEnabled(false);
    }
    ga->klon();
    gb->klon();
    // Must come before MOLNIA, which switches these same renderers back on to show the two ends of
    // the path.
    for (GL* g : {ga, gb})
        require(g->gameObject()->getComponent<SpriteRenderer>(), "cell renderer")
            ->setEnabled(false);
    noteChange();
    showUndoButton();
    combo_step(r.step);
    MOLNIA();
    showMoves(r.moved);
}

namespace {
// Rotation of a half piece at `from` pointing at its neighbour `to` (padded places).
float pointing(int fromRow, int fromCol, int toRow, int toCol) {
    // Meant for places that differ in one direction: left gives 0, down 90, right 180, up 270.
    // From row 2, column 3 to row 1, column 3 gives 270.
    if (toCol < fromCol) return 0;
    if (toRow > fromRow) return 90;
    if (toCol > fromCol) return 180;
    return 270;
}
}  // namespace

// Draws the path in l_x and l_y: a half piece at each end, a full line on straight places, two
// halves at a turn. Call it only after a path was found; with fewer than two places the indexes
// would run out of range.
void Game::MOLNIA() {
    size_t n = l_x.size() - 1;
    auto at = [&](size_t k) { return require(placeObject(l_y[k], l_x[k]), "path place"); };
    auto show = [&](GameObject* o, const std::string& image, float rot) {
        Vsprite(o, image);
        require(o->getComponent<SpriteRenderer>(), "piece renderer")->setEnabled(true);
        o->setRotation(model::drawnRotation(rot, turned_));
    };
    show(at(0), "line_4", pointing(l_y[0], l_x[0], l_y[1], l_x[1]));
    // While the path runs vertically line holds its column, otherwise its row; a next place off
    // that line means a turn.
    bool vertical = l_x[0] == l_x[1];
    int line = vertical ? l_x[0] : l_y[0];
    for (size_t k = 1; k < n; ++k) {
        GameObject* o = at(k);
        Vsprite(o, "line_" + std::to_string(world().looks.range(1, 4)));
        require(o->getComponent<SpriteRenderer>(), "piece renderer")->setEnabled(true);
        // Take columns 3, 3, 4 and rows 2, 1, 1. The start is vertical on column 3; at k = 1 the
        // next column is 4, so this is a turn. One half points back down at 90, the other right at
        // 180, and the run goes on horizontally along row 1.
        bool straight = vertical ? l_x[k + 1] == line : l_y[k + 1] == line;
        if (straight) {
            o->setRotation(model::drawnRotation(vertical ? 90.0f : 0.0f, turned_));
            startRoutine(glOf(o)->ie_volna());
        } else {
            show(o, "line_4", pointing(l_y[k], l_x[k], l_y[k - 1], l_x[k - 1]));
            GameObject* half = require(o->child("s_luch"), "s_luch of ", o->name);
            require(half->getComponent<SpriteRenderer>(), "s_luch renderer")->setEnabled(true);
            half->setRotation(
                model::drawnRotation(pointing(l_y[k], l_x[k], l_y[k + 1], l_x[k + 1]), turned_));
            vertical = !vertical;
            line = vertical ? l_x[k] : l_y[k];
        }
    }
    show(at(n), "line_4", pointing(l_y[n], l_x[n], l_y[n - 1], l_x[n - 1]));
    startRoutine(offer(), "offer");
}

// Waits briefly, has the model check the board, then acts on the outcome: win, play on, offer help
// or lose. turn_on stays false during the wait unless a probe finds a pair.
Routine Game::allturn() {
    turn_on = false;
    co_await Wait(0.2f);
    model::MoveScanResult scan;
    const model::MoveOutcome outcome = play().check(&scan);
    const bool wasStuck = noMoves_;
    // A scan whose count is 0 is not treated as stuck. The bonus buttons are refreshed only when
    // this state flips.
    noMoves_ = !scan.turn_on && scan.count > 0;
    if (noMoves_ != wasStuck) bonus_on();
    // With no pair found PRO1 and PRO2 keep their old cells, which may have left the board since;
    // PUTIN therefore checks that both are still active.
    if (scan.PRO1 >= 0) {
        PRO1 = m_ob(scan.PRO1 / x_size, scan.PRO1 % x_size);
        PRO2 = m_ob(scan.PRO2 / x_size, scan.PRO2 % x_size);
    }
    switch (outcome) {
        case model::MoveOutcome::Wins:
            startRoutine(WINS(), "WINS");
            break;
        case model::MoveOutcome::PlayOn:
            if (!stuckWarned_ && store().getInt(Keys::solvable) == 1) {
                // The newest board replaces whatever an older check was looking at.
                stopRoutine("watchClearable");
                startRoutine(watchClearable(), "watchClearable");
            }
            break;
        case model::MoveOutcome::NoMoves:
            require(endlayer.get(), "endlayer")->setActive(true);
            fillNoMovesHelp();
            play_on = false;
            break;
        case model::MoveOutcome::Lose:
            LOSE();
            play_on = false;
            break;
    }
}

Routine Game::watchClearable() {
    // The solver starts from the cells of this moment, so a later removal makes its answer
    // outdated; allturn then stops this routine and starts another.
    model::Solver solver(play().board.cells(), y_size, x_size, model::kSolveBudget, play().rules);
    while (!solver.run(kWatchSlice))
        co_await NextFrame();
    // "Unknown" says nothing: only a proven dead end is worth a word.
    if (solver.result().answer != model::SolveAnswer::Stuck || stuckWarned_ || boardEnded_)
        co_return;
    stuckWarned_ = true;
    Log::line("The board can no longer be cleared");
    showNotice(LocalizationText::GetText(kNoClearingText));
    startRoutine(glowShuffle(), "glowShuffle");
}

Routine Game::glowShuffle() {
    // A warm pulse on the reshuffle button for a few seconds; its alpha (open or dimmed)
    // is left to the bonus buttons.
    for (int beat = 0; beat < 6; ++beat) {
        // Looked up again on each beat, as the button may be gone after a wait.
        GameObject* b = GF("s_bonus4");
        if (!b) co_return;
        // Even beats are warm and odd beats plain. Six beats of 0.4 seconds last 2.4 seconds, and
        // the last, beat 5, leaves the button in its plain colour.
        VcolorSprite(b, 255, beat % 2 == 0 ? 200 : 255, beat % 2 == 0 ? 90 : 255, kKeepAlpha);
        co_await Wait(0.4f);
    }
}
