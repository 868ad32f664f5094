/*
 * Builds the pager's pages, their windows and the row of dots, and keeps them in step with the
 * view's width and the current page. InitGui() creates everything around the page in
 * Level::SCREEN, OnResize() places the same pages again from the stored list, and select_screen()
 * only swaps dot sprites. It moves nothing, so the glide is left to SLIDER.
 */
#include "screens/SVIPE.h"

#include <algorithm>
#include <string>

#include "engine/BoxCollider2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "screens/Level.h"
#include "screens/PageDot.h"

using namespace eng;

namespace {
SpriteRenderer* dotRenderer(const Ref<GameObject>& dot) {
    GameObject* o = require(dot.get(), "page dot");
    return require(o->getComponent<SpriteRenderer>(), "renderer of ", o->name);
}
}  // namespace

void SVIPE::InitGui() {
    float w = ScreenSizeInWorldCoords().x;
    okna_lis.clear();
    screen_lis.clear();
    GameObject* pager = gameObject();
    pager->setPosition({-float(Level::SCREEN) * w, 0, 0});

    World& wd = world();
    // The dots are children of `back` and not of the pager, which shifts as pages turn.
    GameObject* dots = wd.createObject("DOTS", require(back.get(), "background of the pager"));
    dots->setPosition({0, 0, 0});
    dots->localScale = {1, 1, 1};

    for (int p = 0; p < screen_count; ++p) {
        GameObject* page = wd.createObject("SCREEN " + std::to_string(p), pager);
        page->localScale = {1, 1, 1};
        // setPosition works with the pager already shifted: with page 2 current and a width of 10,
        // page 0 stands at -20, page 2 at 0 and page 3 at 10.
        page->setPosition({float(p - Level::SCREEN) * w, 0, 0});
        screen_lis.push_back(page);
        // Windows are listed by page, then row, then column: with 4 columns and 3 rows, page 1,
        // row 1, column 2 is index 12 + 4 + 2 = 18. Their names hold row and column only, so they
        // repeat on each page.
        for (int r = 0; r < n_y; ++r)
            for (int c = 0; c < n_x; ++c)
                okna_lis.push_back(
                    VINSTA(p_okno.get(), page,
                           {x0_okno + float(c) * del_x, y0_okno - float(r) * del_y, -1}, 1,
                           "okno_" + std::to_string(r) + std::to_string(c)));
        GameObject* dot = wd.createObject("dot_" + std::to_string(p), dots);
        // Centres the row on x = 0: three dots 0.5 apart stand at -0.5, 0 and 0.5.
        dot->localPosition = {(float(p) - float(screen_count - 1) * 0.5f) * dell_toch, y_toch, 0};
        dot->localScale = {1, 1, 1};
        auto* r = dot->addComponent<SpriteRenderer>();
        r->sprite = p == 0 ? s_tochfill : s_tochpusto;
        r->sortingOrder = 8;
        // A click on a dot turns to its page; the box fills the gap to the next dot.
        auto* box = dot->addComponent<BoxCollider2D>();
        if (r->sprite) box->size = Vec2{dell_toch, dell_toch} * 0.95f;
        dot->addComponent<PageDot>()->page = p;
        dots_lis.push_back(dot);
    }
}

void SVIPE::OnResize() {
    float w = ScreenSizeInWorldCoords().x;
    // The pager moves before its pages, since it carries them along and would shift them again if
    // moved last.
    gameObject()->setPosition({-float(Level::SCREEN) * w, 0, 0});
    for (size_t p = 0; p < screen_lis.size(); ++p)
        if (GameObject* page = screen_lis[p].get())
            page->setPosition({(float(p) - float(Level::SCREEN)) * w, 0, 0});
}

void SVIPE::select_screen(int number) {
    for (auto& d : dots_lis)
        dotRenderer(d)->sprite = s_tochpusto;
    // Clamped to the dots that exist, so no page number reaches past either end.
    int last = std::min(screen_count, int(dots_lis.size())) - 1;
    // With no dots the upper bound would be -1, and std::clamp is undefined when its bounds are
    // reversed.
    if (last < 0) return;
    dotRenderer(dots_lis[size_t(std::clamp(number, 0, last))])->sprite = s_tochfill;
}

void SVIPE::fields(FieldVisitor& v) {
    MScene::fields(v);
    v.field("p_okno", p_okno);
    v.field("s_tochpusto", s_tochpusto);
    v.field("s_tochfill", s_tochfill);
    v.field("x0_okno", x0_okno);
    v.field("y0_okno", y0_okno);
    v.field("del_x", del_x);
    v.field("del_y", del_y);
    v.field("n_x", n_x);
    v.field("n_y", n_y);
    v.field("y_toch", y_toch);
    v.field("dell_toch", dell_toch);
    v.field("screen_count", screen_count);
    v.field("okna_lis", okna_lis);
    v.field("screen_lis", screen_lis);
    v.field("dots_lis", dots_lis);
}
