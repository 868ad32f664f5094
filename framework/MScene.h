// Base of every screen and overlay component. Its start step puts a screen together in
// a fixed order: fit the background, let the screen build and wire its controls
// (InitGui), place every aligned component, hand the labels to the translator. It also
// offers the lookups by name through which screens reach their controls; they search
// the loaded scenes again on every call.
#pragma once
#include <string>
#include <type_traits>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "framework/PanelRefit.h"

class MButton;
class MLabel;
class MSound;
class MSprite;
class MSlider;

class MScene : public eng::ComponentT<MScene> {
  public:
    eng::Vec2 screenSize{0, 0};
    eng::Ref<eng::GameObject> back;

    virtual void InitGui() {}
    virtual void OnResize() {}
    virtual void OnBackClick() {}
    virtual void distribToLayer();
    // A screen built again for a new window size (PanelRefit) notes the panels it has
    // open, and opens them again once built anew.
    virtual void keepPanels(PanelRefit::Kept&) {}
    virtual void reopenPanels(const PanelRefit::Kept&) {}
    // Whether it may be built again now (not while a dialog holds what the player has
    // half done in it).
    virtual bool rebuildsNow() { return true; }

    void start() override;
    void update() override;
    // This update() only calls OnBackClick: a screen that keeps both as they are (the
    // cells, the board builder) is not ticked at all.
    template <class Self>
    static constexpr bool quietTick() {
        return std::is_same_v<decltype(&Self::update), void (MScene::*)()> &&
               std::is_same_v<decltype(&Self::OnBackClick), void (MScene::*)()>;
    }

    // The component on the first active object so named; a missing object or component
    // raises the null-reference error.
    MButton* getButton(const std::string& name) const;
    MSound* getSound(const std::string& name) const;
    MSprite* getSprite(const std::string& name) const;
    MSlider* getSlider(const std::string& name) const;
    // Never fails: a missing label is made as a new root object of that name.
    MLabel* getLabel(const std::string& name) const;

    void resizeBase();
    void resizeGUI();
    void resize();
    void fields(eng::FieldVisitor& v) override;

  private:
    void coverView(const eng::Rect& view);
};
