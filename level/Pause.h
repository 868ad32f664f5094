// The pause overlay of the game screen: while it is shown the time scale is 0. Its
// buttons switch sound and music, resume, go to the menu (the game saved when the
// overlay opened is continued later) or start a new game; Escape resumes.
//
// A new game throws the one in play away, so it asks first (the confirm layer, over the
// panel; Escape or "keep playing" closes it). The game thrown away counts as a lost one:
// it goes into the best games and the games played, and may set the record.
#pragma once
#include "framework/MScene.h"

class Pause : public eng::ComponentT<Pause, MScene> {
  public:
    eng::Ref<eng::GameObject> pauselayer;
    eng::Ref<eng::GameObject> confirmlayer;

    void onEnable() override;
    void onDisable() override;
    void InitGui() override;
    void update() override;
    bool ticksOnDemand() const override { return true; }  // the back key only
    void fields(eng::FieldVisitor& v) override;

    // Ends the game in play as a lost one would and starts a new game.
    void abandonGame();

  private:
    void askNewGame();
    bool asking() const;
    void closeQuestion();
};
