// The keys panel, opened from the accessibility panel in its place: each action with the
// key that stands for it. Pressing an action's plate (a tap, or Enter on it) waits for
// the next key, which becomes the action's (a key another action had swaps the two;
// Escape leaves it as it was). "Default keys" puts every key back. Escape or the back
// button returns to the accessibility panel.
#pragma once
#include <optional>

#include "engine/Input.h"
#include "framework/MScene.h"

class KeysPanel : public eng::ComponentT<KeysPanel, MScene> {
  public:
    eng::Ref<eng::GameObject> keysLayer;
    eng::Ref<eng::GameObject> fromLayer;  // shown again on closing

    void InitGui() override;
    void update() override;
    void onDisable() override;
    void fields(eng::FieldVisitor& v) override;

    void open();
    void close();
    // The plate of an action: "B_key_left".
    static std::string plateName(eng::Key action);

  private:
    void show();
    std::optional<eng::Key> waiting_;
};
