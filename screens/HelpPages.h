// The help layer's pages: the texts they show in the player's language, the wrapping of
// those texts, and the swipe that turns the pages.
#pragma once
#include <functional>
#include <string>

#include "data/InterfaceText.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

// A help label's text: one of the help texts, or a string-table key ("#" put to `count`),
// wrapped to `wrapWidth` world units in the label's font (no wrapping at 0).
class HelpText : public eng::ComponentT<HelpText> {
  public:
    const InterfaceText* text = nullptr;
    std::string key;
    int count = 0;
    float wrapWidth = 0;

    // The text for a language code, wrapped; raises the label's font size to the least
    // readable size where a one-line text takes two lines at most.
    std::string compose(const std::string& code) const;

  private:
    mutable int baseSize_ = 0;  // the size the page made it at
};

// Moves the page's wrapped captions apart where their lines, grown to a readable size,
// run into the caption above: each lower one steps down as far as it must.
void spaceCaptions(eng::GameObject* page);

// A sideways swipe over the help panel: -1 for a swipe to the left (the next page), 1 for
// one to the right.
class HelpSwipe : public eng::ComponentT<HelpSwipe> {
  public:
    std::function<void(int)> onSwipe;
    float minPixels = 60;

    void onPointerDown() override;
    void onPointerUp() override;

  private:
    float downX_ = 0;
    bool down_ = false;
};
