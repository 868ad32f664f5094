// Opens and closes an overlay with a short scale-and-fade on real time (the time scale
// is 0 behind most panels). Opening: the panel's own objects grow from a little smaller
// and every renderer under it fades in; the full-view blocker takes taps from the first
// frame. Closing: the layer is already hidden (the game's state changed at once), so a
// drawn copy of it, blocker included, shrinks and fades on its own and then goes; it
// takes every tap meanwhile, so none reaches what lies beneath.
// Works from the layer's activity alone: put it on the overlay's root object.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/base/Math.h"

class PanelTransition : public eng::ComponentT<PanelTransition> {
  public:
    float duration = 0.2f;
    float fromScale = 0.85f;
    // Grown for the text size (growPanels): once.
    bool grown = false;

    void onEnable() override;
    void onDisable() override;
    void update() override;
    // An open panel at rest asks for no frame; its opening asks for each of its own.
    bool ticksOnDemand() const override { return true; }
    void fields(eng::FieldVisitor& v) override;
    bool opening() const { return opening_; }
    // Shown in its place now (a panel opened again by a rebuild, already seen open).
    void showAtOnce() { finish(); }
    // Hidden now, leaving no closing copy (a panel about to be built again).
    void hideAtOnce() {
        ticked_ = false;
        gameObject()->setActive(false);
    }

    // The closing copy of a layer: shrinks and fades, then destroys itself.
    class Closing : public eng::ComponentT<Closing> {
      public:
        float duration = 0.2f;
        float toScale = 0.85f;
        eng::Ref<eng::GameObject> content;  // scaled; the blocker copy is not
        void update() override;

      private:
        friend class PanelTransition;
        struct Faded {
            eng::Ref<eng::Component> renderer;
        };
        std::vector<Faded> faded_;
        float t_ = 0;
    };

  private:
    struct Base {
        eng::Ref<eng::GameObject> o;
        eng::Vec3 position, scale;
    };
    void apply(float u);
    void finish();
    void closingCopy();

    bool opening_ = false;
    bool ticked_ = false;  // shown for at least one frame
    float t_ = 0;
    std::vector<Base> bases_;
};
