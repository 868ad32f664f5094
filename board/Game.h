// The game screen ("Game"): the board of 10 x 7 cells with its padded grid, the level
// in play (clock, combo, money), the bonuses and how a level ends. Its start step
// (the scene base's) runs InitGui, which restores or resets the level and deals or
// restores the board; its frame tick counts the clocks down and watches the back key.
// Its member functions live beside it: Game.cpp (screen start, frame tick, combo and
// score, level end), GameBoard.cpp (deal, save and restore, path search and drawing,
// move check), GameBonuses.cpp (bonuses and fades) and GameFields.cpp (the field dump).
// The rules they follow are pure functions beside them: Deal, LevelRules, Bonuses,
// LevelEnd, PathSearch and MoveScan.
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/Sprite.h"
#include "engine/World.h"
#include "framework/VLab.h"
#include "model/Daily.h"
#include "model/Deal.h"
#include "model/Grid.h"
#include "model/LevelRules.h"
#include "model/MoveLog.h"
#include "model/MoveScan.h"
#include "model/Play.h"
#include "model/SavedGame.h"
#include "model/UndoHistory.h"
#include "model/Ways.h"

class MButton;
class MSound;

class Game : public eng::ComponentT<Game, VLab> {
  public:
    using ObjRef = eng::Ref<eng::GameObject>;
    // The notice of a board that can no longer be cleared (a key of the game's additions to the
    // string table).
    static constexpr const char* kNoClearingText =
        "This board can no longer be cleared: use the bomb or the reshuffle";
    // A bonus pressed without the money for it.
    static constexpr const char* kNeedsText = "Needs #";

    // ---- board ----
    int x_size = model::kColumns;
    int y_size = model::kRows;
    // The model's board as the path search sees it: padded, (y_size + 2) x (x_size + 2),
    // ring always 0. The cells' GL fields show the same tiles.
    const model::Grid<int>& m_pole = play().board.padded();
    model::Grid<ObjRef> m_ob;                     // y_size x x_size cell objects
    std::array<std::vector<ObjRef>, 4> m_ob_dop;  // ring objects: top, bottom, left, right
    std::vector<ObjRef> spareRing_;               // the old ring, made over by buildBorder
    ObjRef ob_pole;                               // parent of the board; carries CREATE_M
    ObjRef p_cell;                                // template of the ring objects
    std::vector<std::shared_ptr<const eng::Sprite>> l_icon;  // icon n shows l_icon[n - 1]
    std::vector<ObjRef> l_snd_animal;                        // icon n plays entry n - 1
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // padded column and row of the pair being joined
    std::vector<int>& l_x = play().l_x;  // the last path found, padded columns and rows
    std::vector<int>& l_y = play().l_y;
    ObjRef PRO1, PRO2;  // the pair the move check probed last
    // The game in play: the level, money, clocks and chain live in the model, which
    // outlives the screen as they always have; the fields below are its names here.
    static model::Play& play();
    static inline ObjRef CLICK_1, CLICK_2;
    static inline bool& turn_on = play().turn_on;
    int& ico_count = play().ico_count;
    std::vector<float> veroy;

    // ---- level ----
    static inline int& LEVEL = play().LEVEL;
    static inline int& SCORE = play().SCORE;
    static inline bool& play_on = play().play_on;
    static inline bool& mode_god = play().mode_god;
    static inline eng::Ref<Game> instance;
    float& timer1 = play().timer1;
    float& tim_count = play().tim_count;
    float& timer2 = play().timer2;
    int& combo = play().combo;
    bool& play_combo = play().play_combo;
    int god1 = 0, god2 = 0;
    ObjRef pauselayer, loselayer, winlayer, endlayer;
    ObjRef b_close;  // the no-moves layer's close button
    ObjRef ob_timer1, ob_timer2;
    ObjRef s_combo;
    std::vector<ObjRef> l_snd_ochko;

    void InitGui() override;
    void update() override;
    // Its tick asks for the frames its clock needs (askNextFrame); the rest is input.
    bool ticksOnDemand() const override { return true; }
    void fields(eng::FieldVisitor& v) override;

    // Board set-up: tip 1 at screen start, 2 for a fresh board after a won level.
    void START(int tip);
    // The path search between CLICK_1 and CLICK_2 (tip 1) or PRO1 and PRO2 (tip 2).
    void PUTIN(int tip);
    static void L_DEL(std::vector<int>& list, int coun);
    void MOLNIA();
    eng::Routine allturn();
    // With only boards that can be cleared: runs the solver on the board of this
    // moment, a slice of positions per frame; a board with moves left but no clearing
    // order gets a notice, once per board, and the reshuffle bonus glows.
    eng::Routine watchClearable();
    // Positions the solver expands per frame: well under a millisecond, on every board.
    static constexpr long kWatchSlice = 60;
    eng::Routine glowShuffle();
    void saveBoard();
    // The game as it stands: board, level's numbers and the day's counters, in the frame's
    // one commit.
    void saveGame();

    // Level flow. The combo-and-score step of a tapped or hinted pair, as the model took
    // it: the chain shown, the bonuses opened by the money.
    void combo_step(const model::ChainStep& step);
    eng::Routine ie_combo();
    void AddCoins(int value);
    void pauseAndSave();

    // Bonuses.
    void bonus_on();
    eng::Routine off_on();
    eng::Routine off_light(ObjRef ob);
    eng::Routine offer();
    void bonusHint(MButton* b);
    void bonusBomb(MButton* b);
    void bonusTime(MButton* b);
    void bonusShuffle(MButton* b);
    void godPress(int which);

    // Level end.
    eng::Routine WINS();
    void LOSE();
    void closeNoMoves();

    // Taking back removals (GameUndo.cpp): the pair returns with the money and the
    // combo it brought; the clock runs on and a bonus's price is not returned.
    bool canUndo() const;
    void undo();
    const model::UndoHistory& undoHistory() const { return play().undo_; }

    // Places the board in the view again (the view changed): size, place and, on a view
    // taller than wide, the quarter turn.
    void OnResize() override;
    void placeBoard();
    // Whether the board is drawn turned, 7 columns by 10 rows.
    bool boardTurned() const { return turned_; }

    // The cell object at padded (row, column), inside the board or on the ring.
    eng::GameObject* placeObject(int row, int col) const;
    // Whether this board has already been won or lost.
    bool boardEnded() const { return boardEnded_; }

    // ---- the day's game (GameDaily.cpp) ----
    // The next start of the screen plays the day's deal of `date` (checked YYYY-MM-DD)
    // in `mode` ("classic" or "journey"): level 10's kinds and clock, no money, the day's
    // movement in Journey, saved under the mode's daily prefix, never in the keys of the
    // modes of the menu. The start after that one is the menu's mode again.
    static void requestDaily(const std::string& date, const std::string& mode = "classic");
    bool daily() const { return !date_.empty(); }
    const std::string& dailyDate() const { return date_; }
    const std::string& dailyMode() const { return dailyMode_; }
    // The codec of the game in play: Classic's keys, or the day's prefix.
    model::SavedGame saveCodec() const;

    // ---- the ways to play (GameWays.cpp) ----
    // The next start of the screen begins the chosen mode's game at level `n` on a fresh
    // deal, with no money (the driver's `mode ... level N`).
    static void requestLevel(int n) { pendingLevel_ = n; }
    // A key of the game in play: Classic's own ("newgames", "new", "moneyr"), or the
    // same name under the mode's prefix ("journey.14x8.newgames").
    std::string gameKey(const char* name) const { return saveCodec().key(name); }
    // The prefix of the best-games table of the game in play ("" for Classic).
    std::string bestPrefix() const;
    const std::string& modeName() const { return mode_; }
    const std::string& tileset() const { return tileset_; }
    model::Movement movement() const { return play().plan.movement(LEVEL); }
    // Whether tiles are sliding after a removal (taps wait for them).
    bool sliding() const { return sliding_; }
    // Ends a slide at once: every cell shows the model's board.
    void settleSlide();
    // The banner that tells a Journey level's movement (scene data), and its words.
    ObjRef wayBanner;
    static const char* movementText(model::Movement m);
    // From the win, lose and pause panels of a daily game: another attempt of the same
    // day (practice once the day is scored), and leaving it for the menu.
    void againDaily();
    void leaveDaily();
    // The day's moves as the screen takes them (the log the leaderboard replays). A tap
    // the replay would refuse as too quick is dropped: false.
    bool noteTap(int row, int col);
    void noteUndo();
    // The long press's put-back of the selection, as the taps that do the same.
    void notePutBack(eng::GameObject* now, eng::GameObject* before);

  private:
    // Whether an overlay layer is up.
    static bool shown(const ObjRef& layer);
    // The chain count as the combo label shows it: "X3".
    static std::string chainText(int combo);
    bool turned_ = false;
    // The controls above and below the board: their images bound the band it lies in.
    // The combo count ("X6") beside the bar is one of them, shown or not, so the board
    // keeps clear of it and does not move when a chain starts.
    std::array<eng::NameLookup, 6> topStrip_{
        eng::NameLookup("B_pause"),   eng::NameLookup("coin"),      eng::NameLookup("bar_frame"),
        eng::NameLookup("ob_timer1"), eng::NameLookup("ob_timer2"), eng::NameLookup("L_combo")};
    std::array<eng::NameLookup, 4> bottomStrip_{
        eng::NameLookup("s_bonus1"), eng::NameLookup("s_bonus2"), eng::NameLookup("s_bonus3"),
        eng::NameLookup("s_bonus4")};
    eng::NameLookup boardField_{"board_field"};
    // The clock's last-seconds tick, stopped every frame while time is plentiful.
    eng::NameLookup tick_{"snd_tik"};
    // The last seconds' number and the notice above the bonuses, kept for the frame tick.
    eng::NameLookup timeLabel_{"L_time"};
    eng::NameLookup notice_{"L_notice"};
    // Asked at every deal: a search of the whole tree each time cost more than the deal's
    // own bookkeeping.
    eng::NameLookup levelLabel_{"L_level"}, comboLabel_{"L_combo"}, undoButton_{"B_undo"};
    std::array<eng::NameLookup, 3> clockParts_{
        eng::NameLookup("bar_frame"), eng::NameLookup("ob_timer1"), eng::NameLookup("L_time")};
    eng::NameLookup timeBonus_{"s_bonus3"};
    MLabel* labelOf(eng::NameLookup& n);
    MSound* tickSound();
    void levelReset();
    void dealFresh();
    // The dealt or restored cells become the model's board.
    void boardFromCells();
    void restoreBoard();
    bool savedBoardPlayable() const;
    void buildBorder();
    // Shows a step of the chain the model has taken: pop-up, count, money, sound.
    void showChain(const model::ChainStep& step);
    // Shows the pair a, b leaving the board: fading copies, the path drawn, the chain.
    void showRemoval(eng::GameObject* a, eng::GameObject* b, const model::Removal& r);
    // The place of a cell object on the board.
    int placeOf(const eng::GameObject* cell) const;
    // A bonus button shown open (or dimmed) and pressable (or not).
    void setBonus(const char* name, bool available, bool pressable);
    // Whether a bonus can be bought now: the money covers it, and it can help.
    bool offered(model::Bonus b) const;
    // A press on a bonus that is not offered: the button shakes, and says its price when
    // the money does not cover it. True when the press was refused.
    bool refuseUnoffered(model::Bonus bonus, MButton* b);
    eng::Routine shake(ObjRef button);
    // The notice above the bonuses ("" hides it).
    void showNotice(const std::string& text);
    // The advice of the no-moves layer: which bonuses can help, and their prices.
    void fillNoMovesHelp();
    // The level's last seconds: the seconds beside the bar, the bar red and blinking.
    void showLowTime();
    // Asks the resting world for this tick's next frame (`ratio`: the time bar's length).
    void askNextFrame(float ratio);
    void playSound(const std::string& name);
    // Claims the end of this board for one outcome; false when it has already ended.
    bool claimEnd();
    // Stores the money and levels of this game as the record when they beat it.
    bool keepRecord();
    void clearUndo();
    void showUndoButton();

    bool boardEnded_ = false;
    static inline std::string pendingDaily_;
    static inline int pendingLevel_ = 0;
    std::string tileset_ = "animals";
    bool sliding_ = false;
    bool bonusesSpaced_ = false;    // Relaxed's three bonuses closed up
    std::vector<int> slidePlaces_;  // the places a running slide will show afresh
    // Picks the way to play from the choices (or the day's game), the board's shape and
    // the tiles' images.
    void chooseWay();
    // Whether the game in play is to start anew (lost, given up, or never played).
    bool newGamePending() const;
    // The cell at a place shows the model's tile there (or nothing).
    void refreshPlace(int place);
    // The tiles the rules moved after a removal: the cells follow, sliding.
    void showMoves(const std::vector<model::TileMove>& moved);
    eng::Routine slide(std::vector<model::TileMove> moved);
    // The level's movement told on the board: an arrow and a word, for a moment.
    void tellMovement();
    eng::Routine banner();
    // Relaxed shows no clock: no time bar, no time bonus.
    void showClock();
    // Classic's free-bonus mode, kept aside while daily games are played.
    static inline std::optional<bool> classicGod_;
    std::string date_;  // the day of a daily game, "" in Classic
    std::string dailyMode_ = "classic";
    static inline std::string pendingDailyMode_ = "classic";
    model::DailyParams dayParams() const;
    std::string mode_ = "classic";
    bool dailyResume_ = false;  // the start found the day's attempt saved in play
    int dailyBonuses_ = 0;      // bonuses bought in the attempt
    int dailyBest_ = 0;         // its longest chain
    void beginDaily();
    void dealDaily();
    void saveDailyCounters();
    void endDaily(bool won);
    // A bonus bought: counted for the day's score and logged; extra time's clock after it.
    void noteBonus(model::Bonus b);
    void noteClock();
    // The way from a daily game's end panel to the day's leaderboard, beside its menu button.
    void addLeaderboardButton(const char* beside);
    model::MoveLog dailyLog_;
    bool dailyLogLost_ = false;  // a saved attempt came back without its log: not sent
    // Play is saved after a change of the board at most once a second, so a crash or a
    // kill costs at most that much; a pause or a deal saves at once.
    static constexpr double kPlaySaveEvery = 1.0;
    bool unsaved_ = false;
    double lastPlaySave_ = -1e9;
    void noteChange() {
        unsaved_ = true;
        showNotice("");
    }
    void saveWhilePlaying();
    bool stuckWarned_ = false;  // this board's notice was shown
    bool noMoves_ = false;      // the last move check found no joinable pair
    bool lowTimeShown_ = false;
    int levelStartMoney_ = 0;  // where the win overlay's money starts counting
};
