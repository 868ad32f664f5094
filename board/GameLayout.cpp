// Game: where the board is drawn in the view, at the screen's start, at every new board
// and whenever the view changes size.
#include <algorithm>
#include <array>
#include <limits>

#include "board/CREATE_M.h"
#include "board/GL.h"
#include "board/Game.h"
#include "board/TileFeedback.h"
#include "engine/Renderer.h"
#include "engine/World.h"
#include "framework/MApplication.h"
#include "model/BoardLayout.h"
#include "model/LevelRules.h"

using namespace eng;

namespace {
// Clear space between the cells and the strips of controls: the field's rim behind the
// cells (0.22 at the board's design size, growing with it) and a little air.
constexpr float kFieldRim = 0.22f;
constexpr float kStripAir = 0.05f;

template <size_t N>
float stripEdge(World& w, std::array<NameLookup, N>& strip, bool top, float fallback) {
    float edge = top ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
    bool any = false;
    for (NameLookup& n : strip) {
        GameObject* o = n.get(w);
        Renderer* r = o ? o->getComponent<Renderer>() : nullptr;
        if (!r || !r->enabled()) continue;
        Bounds b = r->bounds();
        edge = top ? std::min(edge, b.min.y) : std::max(edge, b.max.y);
        any = true;
    }
    return any ? edge : fallback;
}
}  // namespace

void Game::OnResize() {
    placeBoard();
}

void Game::placeBoard() {
    GameObject* pole = ob_pole.get();
    auto* builder = pole ? pole->getComponent<CREATE_M>() : nullptr;
    if (!builder || m_ob.rows() != y_size || m_ob.cols() != x_size) return;
    // Animations end first (a slide's tiles land): every cell is placed from the grid below.
    settleSlide();
    if (TileFeedback* fb = TileFeedback::instance.get()) fb->settle();
    model::BoardGeometry geo = builder->geometry();
    const Rect& view = MApplication::instance().worldViewArea;
    World& w = world();
    model::BoardRoom room{view, stripEdge(w, topStrip_, true, view.yMax()),
                          stripEdge(w, bottomStrip_, false, view.y), kFieldRim, kStripAir};
    model::BoardFit fit = model::fitBoard(geo, room);

    pole->localScale = {fit.scale, fit.scale, 1};
    pole->setPosition({fit.centre.x - geo.centre.x * fit.scale,
                       fit.centre.y - geo.centre.y * fit.scale, pole->position().z});
    // A path on display turns with the board; the icons stay upright.
    float turn = fit.turned == turned_ ? 0 : (fit.turned ? model::kTurn : -model::kTurn);
    auto put = [&](GameObject* o, int row, int col) {
        if (!o) return;
        Vec2 d = model::placeOffset(geo, row, col, fit.turned);
        o->localPosition = {geo.centre.x + d.x, geo.centre.y + d.y, o->localPosition.z};
        GL* g = o->getComponent<GL>();
        Renderer* r = o->getComponent<Renderer>();
        if (turn != 0 && r && r->enabled() && !(g && g->active_on))
            o->setRotation(o->rotation() + turn);
    };
    for (int i = 0; i < y_size; ++i)
        for (int j = 0; j < x_size; ++j)
            put(m_ob(i, j).get(), i + 1, j + 1);
    for (size_t k = 0; k < m_ob_dop[0].size(); ++k)
        put(m_ob_dop[0][k].get(), 0, int(k) + 1);
    for (size_t k = 0; k < m_ob_dop[1].size(); ++k)
        put(m_ob_dop[1][k].get(), y_size + 1, int(k) + 1);
    for (size_t k = 0; k < m_ob_dop[2].size(); ++k)
        put(m_ob_dop[2][k].get(), int(k) + 1, 0);
    for (size_t k = 0; k < m_ob_dop[3].size(); ++k)
        put(m_ob_dop[3][k].get(), int(k) + 1, x_size + 1);
    turned_ = fit.turned;

    // The field behind the cells is centred on them and turns with them.
    if (GameObject* field = boardField_.get(w)) {
        field->setPosition({fit.centre.x, fit.centre.y, field->position().z});
        // Another board's field stretches over its cells as the classic one lies over its.
        float fx = 1, fy = 1;
        if (geo.columns != model::kColumns || geo.rows != model::kRows) {
            fx = (float(geo.columns) * geo.pitchX + 2 * kFieldRim) /
                 (float(model::kColumns) * geo.pitchX + 2 * kFieldRim);
            fy = (float(geo.rows) * geo.pitchY + 2 * kFieldRim) /
                 (float(model::kRows) * geo.pitchY + 2 * kFieldRim);
        }
        field->localScale = {fit.scale * fx, fit.scale * fy, 1};
        field->localRotation = fit.turned ? 90.0f : 0.0f;
    }
}
