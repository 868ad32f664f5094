// What the board shows around the rules, and nothing the rules read: the frame and lift
// of the selected tile, the shake of a pair that cannot be joined, the bomb's burst,
// the tiles gliding to their places after a reshuffle (the board takes no tap while
// they move), "+60" flying into the time bar, and on a first game's first level a hand
// that points at a joinable pair once the player has waited a while.
// Frame tick: follows the selection and runs every animation on game time, so a paused
// board stands still. Every animation puts its objects back exactly as it found them.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/base/Math.h"

class TileFeedback : public eng::ComponentT<TileFeedback> {
  public:
    static inline eng::Ref<TileFeedback> instance;

    eng::Ref<eng::GameObject> frame;    // drawn around the selected tile
    eng::Ref<eng::GameObject> blocker;  // takes taps on the board while tiles move
    eng::Ref<eng::GameObject> hand;     // the first level's pointing hand
    float shakeTime = 0.25f;
    float moveTime = 0.4f;
    float idleHint = 10;
    float lift = 1.08f;  // the selected tile's scale

    void awake() override;
    void update() override;
    void onDestroy() override;
    void fields(eng::FieldVisitor& v) override;

    // A pair of equal tiles without a path.
    void refused(eng::GameObject* a, eng::GameObject* b);
    // The bomb took this pair.
    void burst(eng::GameObject* a, eng::GameObject* b);
    // Around a reshuffle: the tiles' places before it, then the glide to the new ones.
    void beforeReshuffle();
    void afterReshuffle();
    // Tiles that slid after a removal: each glides from `from` to its own place (local
    // positions under the board) in `seconds`, in a straight line; the board takes no tap
    // until they land.
    struct Glide {
        eng::GameObject* cell;
        eng::Vec3 from;
    };
    void slide(const std::vector<Glide>& glides, float seconds);
    // Holds taps off the board (a slide about to start), or lets them through.
    void block(bool on);
    // "+60" from the bonus button into the time bar.
    void extraTime(eng::GameObject* from, eng::GameObject* to);
    // Ends every animation at once with each tile at its grid place (before the board is
    // laid out again or its tiles change places).
    void settle();
    bool moving() const { return !moves_.empty(); }
    bool shaking() const { return !shakes_.empty(); }
    // Frames while something of it moves; else only the first-level hand's wake.
    bool ticksOnDemand() const override { return true; }
    bool handShown() const;
    // A tap on the board: the hand goes and the idle wait starts again.
    void tapped() { idle_ = 0; }
    // Whether the hand may show on this board (level 1 of a game before any level won).
    bool firstLevel = false;

  private:
    struct Shake {
        eng::Ref<eng::GameObject> cell;
        eng::Vec3 base;
        float t = 0;
    };
    struct Move {
        eng::Ref<eng::GameObject> cell;
        eng::Vec3 from, to;
    };
    struct Particle {
        eng::Ref<eng::GameObject> o;
        eng::Vec3 velocity;
        float t = 0, life = 0.45f;
        float grow = 0;  // a flash grows; sparks fall
        eng::Vec3 scale;
    };
    struct Before {
        eng::Ref<eng::GameObject> cell;
        eng::Vec3 at;
    };
    void follow();
    // The blocker made large enough for the board in play, turned or not.
    void coverBoard();
    void runShakes(float dt);
    void runMoves(float dt);
    void runParticles(float dt);
    void watchIdle(float dt);
    void unlift();
    eng::GameObject* spark(eng::GameObject* cell, const char* image, eng::Color c, int order);

    eng::Ref<eng::GameObject> lifted_;
    eng::Vec3 liftedScale_{1, 1, 1};
    std::vector<Shake> shakes_;
    std::vector<Move> moves_;
    float moveT_ = 0;
    float glideTime_ = 0.4f;  // the running glide's length
    bool arc_ = true;         // a reshuffle's tiles arc; sliding ones go straight
    std::vector<Before> before_;
    std::vector<Particle> particles_;
    float idle_ = 0;
    float handT_ = 0;
};
