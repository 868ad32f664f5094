// The level-selection pager: three pages of 4 x 3 level windows that the player swipes
// sideways, the page dots, the title, a back and a settings button, and the settings
// overlay. The windows of the levels reached so far are open and show their numbers;
// the others show a lock.
//
// Layout: the view is 7.2 units high and 9.6 (4:3) to 16.8 (21:9) wide. The windows
// (1.4 units) sit on a 1.75 x 1.55 pitch, 6.65 x 4.5 in all, between the top strip
// (title and buttons) and the dots; pages lie one view width apart.
#include <algorithm>
#include <memory>
#include <string>

#include "data/Keys.h"
#include "engine/BoxCollider2D.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "framework/MLabel.h"
#include "scenes/Common.h"
#include "scenes/LevelScene.h"
#include "screens/But_click.h"
#include "screens/Level.h"
#include "screens/SLIDER.h"
#include "screens/SVIPE.h"
#include "screens/level_button.h"

using namespace eng;

namespace scene {

namespace {

// The scene base fits the background to this scale; the dots hang under it, so their
// numbers are in its local units.
constexpr float kBackScale = 0.4693343f;
constexpr int kPages = 3;
constexpr float kSwipe = 0.5f;
constexpr Color kClosed{0.72f, 0.76f, 0.84f, 1};

// Opens the windows of the levels reached so far (the saved "level", the first one at
// least) and shows their numbers; the others show a lock. It sits after SVIPE on the
// pager, so it starts once the windows exist.
class OpenWindows : public ComponentT<OpenWindows> {
  public:
    void start() override {
        auto* pager = require(gameObject()->getComponent<SVIPE>(), "SVIPE");
        int reached = std::max(1, world().store().getInt(Keys::level));
        for (size_t k = 0; k < pager->okna_lis.size(); ++k) {
            GameObject* okno = pager->okna_lis[k].get();
            if (!okno) continue;
            int n = int(k) + 1;
            bool open = n <= reached;
            require(okno->getComponent<level_button>(), "level_button")->open_on = open;
            GameObject* num = require(okno->child("L_num"), "window number");
            require(num->getComponent<MLabel>(), "window label")->text(std::to_string(n));
            num->setActive(open);
            require(okno->child("lock"), "window lock")->setActive(!open);
            if (!open)
                require(okno->getComponent<SpriteRenderer>(), "window image")->color = kClosed;
        }
    }
};

// A packaged image drawn `size` world units wide under the fitted background.
std::shared_ptr<const Sprite> underBack(const std::string& image, float size) {
    auto s = Sprite::load(image);
    if (!s) return s;
    return Sprite::create(s->texture, s->rect, s->pivot, s->rect.width * kBackScale / size);
}

MButton* clickButton(World& w, const std::string& name, const std::string& image, AligmentType type,
                     Vec2 padding) {
    GameObject* o = sprite(w, name, image, nullptr, {}, "ui", kHud + 1);
    o->localScale = {0.75f, 0.75f, 1};
    o->addComponent<BoxCollider2D>();
    auto* b = o->addComponent<But_click>();
    align(o, type, padding);
    return b;
}

void topStrip(World& w) {
    LabelStyle head{56, kWhite, true, true};
    head.maxWidth = 5.0f;
    MLabel* t = label(w, "L_title", "Select Level", nullptr, {}, head);
    align(t->gameObject(), AligmentType::TOP_CENTER, {0, -22});
    clickButton(w, "B_back", "ui/btn_back", AligmentType::TOP_LEFT, {14, -8});
    clickButton(w, "B_setting", "ui/btn_settings", AligmentType::TOP_RIGHT, {-14, -8});
}

GameObject* windowTemplate(World& w, GameObject* templates, GameObject* pager) {
    GameObject* okno = sprite(w, "p_okno", "ui/level_window", templates, {}, "Default", 2);
    okno->addComponent<BoxCollider2D>();
    auto* lb = okno->addComponent<level_button>();
    lb->main_obj = pager;
    lb->count_screen = kPages - 1;
    lb->predel_svip = kSwipe;
    LabelStyle num{72, kInk, false};
    num.layer = "Default";
    num.order = 3;
    label(w, "L_num", "", okno, {0, 0.02f, 0}, num);
    sprite(w, "lock", "ui/lock", okno, {0, 0, 0}, "Default", 3);
    return okno;
}

GameObject* pager(World& w, GameObject* bg) {
    GameObject* templates = w.createObject("templates");
    templates->setActive(false);
    GameObject* p = w.createObject("pager");
    auto* sv = p->addComponent<SVIPE>();
    sv->back = bg;
    sv->p_okno = windowTemplate(w, templates, p);
    sv->s_tochpusto = underBack("ui/dot", 0.3f);
    sv->s_tochfill = underBack("ui/dot_active", 0.3f);
    sv->x0_okno = -2.625f;
    sv->y0_okno = 1.45f;
    sv->del_x = 1.75f;
    sv->del_y = 1.55f;
    sv->n_x = 4;
    sv->n_y = 3;
    sv->y_toch = -2.95f / kBackScale;
    sv->dell_toch = 0.42f / kBackScale;
    sv->screen_count = kPages;
    p->addComponent<OpenWindows>();
    return p;
}

// Behind the windows, wide and tall enough for any view: a swipe anywhere turns pages.
void swipeArea(World& w, GameObject* pagerObj) {
    GameObject* area = w.createObject("c_slider");
    area->addComponent<BoxCollider2D>()->size = {40, 12};
    auto* s = area->addComponent<SLIDER>();
    s->main_obj = pagerObj;
    s->count_screen = kPages - 1;
    s->predel_svip = kSwipe;
}

}  // namespace

void buildLevel(World& w) {
    camera(w);
    GameObject* bg = background(w, "ui/background");
    // The screen comes first: its start fits the background before the pager hangs the
    // dots under it.
    auto* level = w.createObject("Level")->addComponent<Level>();
    level->back = bg;
    topStrip(w);
    sound(w, "Click", "Click", w.createObject("sounds"));
    GameObject* p = pager(w, bg);
    swipeArea(w, p);
    level->settingsLayer = settingsOverlay(w);
    buttonFocus(w);
}

}  // namespace scene
