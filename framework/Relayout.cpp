/*
 * Compares the window's size with the one last laid out for and, when either side differs, runs
 * the whole layout in a fixed order: application, scene bases, interface components, scenes,
 * readable texts.
 */
#include "framework/Relayout.h"

#include "framework/ReadableText.h"

#include "engine/World.h"
#include "framework/MApplication.h"
#include "framework/MScene.h"
#include "framework/MUIComponent.h"

using namespace eng;

void Relayout::check() {
    MApplication& app = MApplication::instance();
    if (app.laidOutWidth == world_.screenWidth && app.laidOutHeight == world_.screenHeight) return;
    run(world_);
}

void Relayout::run(World& w) {
    MApplication::instance().resize();
    std::vector<MScene*> scenes;
    // A scene that has not started is skipped here and in both later passes over the list.
    for (auto* s : w.findAll<MScene>(true))
        if (s->started()) scenes.push_back(s);
    for (auto* s : scenes)
        if (s->back) s->resizeBase();
    // Hidden layers too: one shown again later does not start again.
    for (auto* c : w.findAll<MUIComponent>(true))
        w.guard("relayout", [c] { c->OnResize(); });
    for (auto* s : scenes)
        w.guard("relayout", [s] { s->OnResize(); });
    for (auto* t : w.findAll<ReadableText>(true))
        if (t->started()) t->follow();
}
