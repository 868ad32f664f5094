// The win overlay's celebration, on real time (it must not wait on the time scale):
// a burst of tinted stars and dots that fall over the panel, the money counting from
// the level's starting total to the new one, and the new-record mark. It only draws:
// the money, the level and the records are already stored when it starts. Hiding the
// overlay ends it at once, on the final text.
#pragma once
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/base/Math.h"

class WinCelebration : public eng::ComponentT<WinCelebration> {
  public:
    eng::Ref<eng::GameObject> money;   // "L_money_w"
    eng::Ref<eng::GameObject> record;  // the "New record!" mark; its renderer is switched
    std::vector<std::shared_ptr<const eng::Sprite>> shapes;
    std::vector<eng::Color> tints;
    int pieces = 48;
    float duration = 1.5f;  // the confetti's whole life
    float countTime = 1.2f;
    std::string layer = "ui";
    int order = 0;

    // Starts afresh; `to` is the text the money label ends on.
    void play(int from, int to, bool newRecord);
    bool running() const { return running_; }
    // The money's text `t` seconds into a count from `from` to `to` over `time` seconds.
    static std::string countText(int from, int to, float t, float time);

    void update() override;
    void onDisable() override;
    void fields(eng::FieldVisitor& v) override;

  private:
    struct Piece {
        eng::Ref<eng::GameObject> o;
        eng::Vec2 velocity;
        float spin = 0;
        eng::Color tint;
    };
    void setMoney(const std::string& text);
    void clearPieces();
    void finish();

    std::vector<Piece> pieces_;
    std::minstd_rand random_;  // its own: the game's generator deals the boards
    int from_ = 0, to_ = 0;
    float t_ = 0;
    bool running_ = false;
};
