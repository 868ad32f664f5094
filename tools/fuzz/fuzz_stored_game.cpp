// A stored game on any bytes: the bytes become rows of the settings store (the game's
// keys with int, float or string values, odd ones included), written to a fresh store
// on disk; the game screen then starts from it headless and is played a little (cells,
// bonus buttons, the back key, the clock). Any sanitizer report, escaping exception,
// error the engine caught, or broken invariant of the level or the board aborts.
//
// Input: a flags byte (bit 0: a sound saved game is written first, so the rest edits
// it), a count of rows, the rows (a key byte, a kind byte, the value's bytes), then one
// byte per move.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "board/GL.h"
#include "board/Game.h"
#include "data/Keys.h"
#include "data/StoreSaves.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "engine/store/SettingsStore.h"
#include "model/Play.h"
#include "model/SavedGame.h"
#include "tools/fuzz/FuzzWorld.h"

using namespace eng;

namespace {

constexpr int kRows = 7, kColumns = 10;
constexpr size_t kMaxMoves = 24;

const std::vector<std::string>& keys() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> k = {Keys::level,       Keys::money,        Keys::timer1,
                                      Keys::timer2,      Keys::combo,        Keys::newLevel,
                                      Keys::newgames,    Keys::one,          Keys::policy_accept,
                                      Keys::moneyr,      Keys::levelr,       Keys::soundVolume,
                                      Keys::musicVolume, Keys::isSound,      Keys::isMusic,
                                      Keys::screen,      Keys::lastPosition, Keys::score,
                                      Keys::gold,        Keys::maxLevel,     Keys::levelStars(1)};
        for (int i = 0; i < kRows; ++i)
            for (int j = 0; j < kColumns; ++j) {
                k.push_back(Keys::icon(i, j));
                k.push_back(Keys::active(i, j));
            }
        return k;
    }();
    return all;
}

class Bytes {
  public:
    Bytes(const uint8_t* d, size_t n) : d_(d), n_(n) {}
    bool empty() const { return at_ >= n_; }
    uint8_t byte() { return at_ < n_ ? d_[at_++] : 0; }
    uint32_t word() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | byte();
        return v;
    }
    std::string text(size_t len) {
        std::string s;
        while (len-- && !empty())
            s.push_back(char(byte()));
        return s;
    }

  private:
    const uint8_t* d_;
    size_t n_;
    size_t at_ = 0;
};

const int32_t kInts[] = {0, 1, -1, 2, 20, 21, 99, 1000, 3000, INT32_MAX, INT32_MIN, -1000};
const float kFloats[] = {std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::max(),
                         -std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::denorm_min(),
                         -0.0f,
                         0.0f,
                         0.001f,
                         4.99f,
                         300.0f,
                         1e30f};
const char* const kTexts[] = {"",   "yes", "1",        "nan",   "-inf", "1e999",
                              "20", "-5",  "\xff\xfe", "300.5", "0x10", " 7 "};

template <class T, size_t N>
const T& pick(const T (&list)[N], uint8_t b) {
    return list[b % N];
}

// One row: the kind byte's low two bits choose int, float or string (3: a number as
// text), the rest a value from the table or, for 0, raw bytes.
void writeRow(SettingsStore& st, Bytes& in) {
    const std::string& key = keys()[in.byte() % keys().size()];
    uint8_t kind = in.byte();
    uint8_t which = kind >> 2;
    switch (kind & 3) {
        case 0:
            st.setInt(key, which == 0   ? int32_t(in.word())
                           : which < 32 ? pick(kInts, which)
                                        : int32_t(which) - 48);
            break;
        case 1: {
            float f = 0;
            if (which == 0) {
                uint32_t w = in.word();
                std::memcpy(&f, &w, sizeof f);
            } else {
                f = which < 32 ? pick(kFloats, which) : float(int(which) - 48) * 0.5f;
            }
            st.setFloat(key, f);
            break;
        }
        case 2:
            st.setString(key, in.text(which));
            break;
        default:
            st.setString(key, pick(kTexts, which));
            break;
    }
}

// A game a player could have left: level 3, some money, a board of whole pairs.
void writeSoundGame(SettingsStore& st) {
    st.setString(Keys::one, "yes");
    st.setInt(Keys::policy_accept, 1);
    st.setInt(Keys::newgames, 0);
    st.setInt(Keys::newLevel, 0);
    model::Play p;
    p.LEVEL = 3;
    p.SCORE = 2500;
    p.timer1 = 120;
    p.timer2 = 2;
    p.combo = 2;
    model::Board b(model::kClassicShape);
    for (int n = 0; n < b.places(); ++n)
        b.set(n, n / 2 % 11 + 1, true);  // side by side, joinable at once
    StoreSaves saves(st);
    model::SavedGame().writeLevel(saves, p);
    model::SavedGame().writeBoard(saves, b);
}

Game* runningGame(World& world) {
    Game* g = Game::instance.get();
    return g && world.sceneName() == "Game" ? g : nullptr;
}

// The rows as the input left them.
std::map<std::string, SettingValue> written;

size_t logSeen = 0;

void checkInvariants(World& world) {
    fuzz::failOnGuardLines(logSeen);
    if (Game::LEVEL < 1) fuzz::fail("level below 1: " + std::to_string(Game::LEVEL));
    if (Game::SCORE < 0) fuzz::fail("money below 0: " + std::to_string(Game::SCORE));
    Game* g = runningGame(world);
    if (!g) return;
    for (float t : {g->timer1, g->timer2, g->tim_count})
        if (!std::isfinite(t)) fuzz::fail("a clock is not finite: " + std::to_string(t));
    if (g->m_pole.rows() != kRows + 2 || g->m_pole.cols() != kColumns + 2 ||
        g->m_ob.rows() != kRows || g->m_ob.cols() != kColumns)
        fuzz::fail("the board is not 10 x 7");
    int count[21] = {};
    for (int i = 0; i < kRows; ++i)
        for (int j = 0; j < kColumns; ++j) {
            GameObject* o = g->m_ob(i, j).get();
            GL* c = o ? o->getComponent<GL>() : nullptr;
            if (!c) fuzz::fail("a cell is missing");
            if (c->active_on && (c->icon < 1 || c->icon > 20))
                fuzz::fail("a cell shows icon " + std::to_string(c->icon));
            if (c->active_on) ++count[c->icon];
            if (g->m_pole(i + 1, j + 1) != (c->active_on ? c->icon : 0))
                fuzz::fail("grid and cell disagree at " + std::to_string(i) + "," +
                           std::to_string(j));
        }
    for (int k = 1; k <= 20; ++k)
        if (count[k] % 2) fuzz::fail("an odd number of icon " + std::to_string(k));
    // What the game stores; the input's own rows may say anything until it does.
    SettingsStore& st = world.store();
    for (auto& [key, lowest] : {std::pair{Keys::level, 1}, {Keys::money, 0}}) {
        auto it = written.find(key);
        const int32_t* was = it == written.end() ? nullptr : std::get_if<int32_t>(&it->second);
        bool same = was && *was == st.getInt(key);
        if (st.typeOf(key) == ValueType::Int && st.getInt(key) < lowest && !same)
            fuzz::fail(std::string("the game stored ") + key + " " +
                       std::to_string(st.getInt(key)));
    }
}

void frames(World& world, int n) {
    for (int i = 0; i < n; ++i) {
        world.frame(1.0f / 60);
        checkInvariants(world);
    }
}

void tapAt(World& world, Vec3 p) {
    Camera* cam = Camera::main();
    if (!cam) return;
    Vec3 s = cam->worldToScreen(p);
    world.input.queuePointer(PointerEventType::Down, {s.x, s.y});
    world.input.queuePointer(PointerEventType::Up, {s.x, s.y});
    frames(world, 1);
}

// A move: a cell (0-69), a bonus button (70-73), the back key (74), or a second of play.
void move(World& world, uint8_t b) {
    int m = b % 80;
    Game* g = runningGame(world);
    if (m < kRows * kColumns) {
        if (!g) return;
        if (GameObject* o = g->m_ob(m / kColumns, m % kColumns).get()) tapAt(world, o->position());
        frames(world, 1);
    } else if (m < 74) {
        GameObject* o = world.find("s_bonus" + std::to_string(m - 69));
        auto* col = o ? o->getComponent<BoxCollider2D>() : nullptr;
        if (col) tapAt(world, col->bounds().center());
        frames(world, 1);
    } else if (m == 74) {
        world.input.queueEscape();
        frames(world, 1);
    } else {
        frames(world, 60);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::freshRun();
    logSeen = 0;
    Bytes in(data, size);
    std::filesystem::path dir = fuzz::freshDir("store");
    {
        SettingsStore st(dir);
        uint8_t flags = in.byte();
        if (flags & 1) writeSoundGame(st);
        for (int rows = in.byte(); rows > 0 && !in.empty(); --rows)
            writeRow(st, in);
        if (!st.commit()) fuzz::fail("the rows could not be written");
        written.clear();
        for (SettingEntry& e : st.all())
            written[e.key] = e.value;
    }
    {
        World world;
        world.dataDir = dir;
        world.platform.language = "English";
        world.loadSceneNow("Game");
        frames(world, 2);
        for (size_t n = 0; n < kMaxMoves && !in.empty(); ++n)
            move(world, in.byte());
        frames(world, 20);
    }
    fuzz::freshRun();  // nothing of this run is left to the next input
    return 0;
}
