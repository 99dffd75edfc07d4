#pragma once
// The scene manager: screens built by registered factories, changes of screen with a transition effect, and one
// pop-up over the current screen.
//
// - A change is carried out after the event that asked for it (the factory sees the state set before and after
//   the request within that event); within one event the first request wins, later ones are ignored.
// - Effects (Effect, named "crossfade", "moveFromRight", "moveFromLeft", "moveFromTop", "moveFromBottom",
//   "downFlip" where a text names one): each lasts at most 500 ms. While one runs, the screens take no touches
//   (objects above the view still do). A request made during a transition finishes the running one at once and
//   starts.
// - A change closes the open pop-up. hidePopup() with none open does nothing. An open pop-up takes every touch that
//   reaches it.
// - An identifier that no factory has prints a console line and changes nothing.
// - Leaving a screen ends its Screen context (Context.h).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/Effect.h"

namespace eng {

// Builds a screen into s.group() from the current state.
using ScreenFactory = std::function<void(Screen& s)>;

// Registers a factory under an identifier (at static initialisation time is fine). Returns true.
bool registerScreen(const std::string& id, ScreenFactory f);
bool hasScreen(const std::string& id);
std::vector<std::string> screenIds();  // sorted

// ENG_SCREEN(LEVEL1) { ... s.image(...); }  defines and registers the factory of screen "LEVEL1".
#define ENG_SCREEN(ID)                                                                            \
    static void ID##_build(::eng::Screen& s);                                                     \
    [[maybe_unused]] static const bool ID##_registered = ::eng::registerScreen(#ID, &ID##_build); \
    static void ID##_build([[maybe_unused]] ::eng::Screen& s)

class SceneManager {
public:
    // Effects last this long.
    static constexpr double kEffectMs = 400;

    // Returns false (and changes nothing) for an unknown id or when a request of this event was already taken.
    bool gotoScene(const std::string& id, Effect effect = Effect::crossfade);
    // The effect named by a text; a name that no effect has prints a console line and cross-fades.
    bool gotoScene(const std::string& id, const std::string& effect);
    void showPopup(const std::string& id);
    void hidePopup();

    // The group that holds the current screen and the pop-up; place it where screens should be drawn.
    const GroupPtr& view() const { return view_; }
    const std::string& currentId() const;
    const std::string& popupId() const;
    bool inTransition() const { return transition_ != nullptr; }
    Screen* current() { return current_.get(); }

    // Engine side.
    SceneManager();
    ~SceneManager();
    void endEvent();            // an event is over: carries out the request it made
    void update(double nowMs);  // advances the transition
    void finishTransition();
    void collect();   // frees the screens ended before this frame
    void shutdown();  // ends every screen

private:
    struct Transition;
    void perform(const std::string& id, Effect effect);
    GroupPtr view_;
    std::unique_ptr<Screen> current_, leaving_, popup_;
    std::unique_ptr<Transition> transition_;
    std::string pendingId_;
    Effect pendingEffect_ = Effect::crossfade;
    bool pending_ = false;
    bool inEndEvent_ = false;
    std::vector<std::unique_ptr<Screen>> graveyard_;  // ended screens, freed at the next frame
    std::string empty_;
};

SceneManager& scenes();

}  // namespace eng
