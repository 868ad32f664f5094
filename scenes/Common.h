// Pieces every scene builder uses: camera, background, sprites, labels, buttons,
// sounds, overlays. Positions and sizes are world units (100 design pixels); font
// sizes are design pixels.
#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "framework/AligmentType.h"

class MButton;
class MLabel;

namespace scene {

// Colours of the game's look.
inline constexpr eng::Color kInk{0.16f, 0.22f, 0.36f, 1};  // text on panels
inline constexpr eng::Color kWhite{1, 1, 1, 1};
inline constexpr eng::Color kShadow{0.05f, 0.18f, 0.30f, 0.55f};  // behind HUD text
inline constexpr eng::Color kGlow{1, 1, 1, 0.6f};                 // behind dark text on the sky
inline constexpr eng::Color kDim{0.03f, 0.08f, 0.16f, 0.62f};     // overlay blockers

// The background's fitted scale: label widths are limited in its local units.
inline constexpr float kFittedBackScale = 0.4693343f;

// Sorting orders on the "ui" layer: the HUD, then each overlay well above it.
inline constexpr int kHud = 0;
inline constexpr int kOverlay = 20;

// The main camera at the origin; its size is set by the application frame.
eng::GameObject* camera(eng::World& w);
// The background, sized so that at the scene base's fitted scale it spans exactly the
// widest landscape view (21:9, 16.8 x 7.2 world units); narrower screens see its middle.
eng::GameObject* background(eng::World& w, const std::string& image);
// An object with a sprite renderer showing a packaged image.
eng::GameObject* sprite(eng::World& w, const std::string& name, const std::string& image,
                        eng::GameObject* parent = nullptr, eng::Vec3 pos = {},
                        const std::string& layer = "Default", int order = 0);

struct LabelStyle {
    int fontSize = 36;
    eng::Color color = kInk;
    bool translate = true;  // numbers and names are not keys: no translation
    bool shadow = false;
    std::string layer = "ui";
    int order = kHud + 2;
    float maxWidth = 0;  // the widest the translated text may be, in world units
};
MLabel* label(eng::World& w, const std::string& name, const std::string& text,
              eng::GameObject* parent, eng::Vec3 pos, const LabelStyle& style);
// A text on an overlay's panel, drawn over its face: ink, at most `maxWidth` wide (0: any).
inline LabelStyle onPanel(int fontSize, float maxWidth = 0, bool translate = true) {
    LabelStyle s{fontSize, kInk, translate};
    s.order = kOverlay + 3;
    s.maxWidth = maxWidth;
    return s;
}

// The game's background over the whole view under an overlay's panel: the board is
// hidden behind it (a stopped clock is no time to plan moves).
eng::GameObject* boardCover(eng::World& w, const std::string& name, eng::GameObject* layer);

// A sprite button with its collider, on the "ui" layer.
MButton* button(eng::World& w, const std::string& name, const std::string& image,
                eng::GameObject* parent, eng::Vec3 pos, float scale, int order);
// Places an aligned component: alignment and padding in design pixels.
void align(eng::GameObject* o, AligmentType type, eng::Vec2 padding);

// A sound effect object: audio source with the clip "sounds/<clip>" and an MSound.
eng::GameObject* sound(eng::World& w, const std::string& name, const std::string& clip,
                       eng::GameObject* parent);

// A looping music track that survives scene loads (an MMusic); each screen has its own.
eng::GameObject* music(eng::World& w, const std::string& name, const std::string& clip);

// An overlay root (inactive when `hidden`) with a full-screen dim blocker that takes
// every tap, so nothing beneath is reached.
eng::GameObject* overlay(eng::World& w, const std::string& name, int order, bool hidden);
// A rounded panel in the middle of an overlay.
eng::GameObject* panel(eng::World& w, eng::GameObject* layer, int order, float scale = 1);
// A settings row: a check box with its label (`mark` names its tick), a tap on either
// ticking it; or a name with its value on a plate that steps when tapped.
void checkRow(eng::World& w, eng::GameObject* layer, const char* name, const char* mark,
              const char* text, float y, float width = 3.3f);
void choiceRow(eng::World& w, eng::GameObject* layer, const char* name, const char* text, float y);

// The settings overlay with its sound, music and back buttons (shown by the menu and
// the level pager).
eng::GameObject* settingsOverlay(eng::World& w);

// Keyboard use of the scene's buttons: Tab and Enter, with a glow behind the focus.
void buttonFocus(eng::World& w);

}  // namespace scene
