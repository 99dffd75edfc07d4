#pragma once
// Touches, in content units. A touch is offered to the topmost object under the finger that takes touches
// (DisplayObject::takesTouches); a handler that returns true claims it, one that returns false lets it go on to the
// next such object beneath. Hit testing runs again at each phase; an object that called setFocus gets every later
// phase of that touch alone until it ends. Mouse input is a touch on a desktop.

#include <functional>

namespace eng {

class DisplayObject;

enum class Phase { began, moved, ended, cancelled };

struct TouchEvent {
    Phase phase = Phase::began;
    float x = 0, y = 0;               // where the finger is now
    float xStart = 0, yStart = 0;     // where it began
    int id = 0;                       // the same for all phases of one touch
    double timeMs = 0;                // virtual clock
    DisplayObject* target = nullptr;  // the object whose handler is running
};

const char* phaseName(Phase p);

// A touch handler that runs `action` when the touch reaches the object in `phase`, and answers `claim` in every
// phase, so that a claiming one keeps the whole touch from what lies beneath.
std::function<bool(TouchEvent&)> onPhase(Phase phase, bool claim, std::function<void()> action);
// The usual tap: acts when the touch ends, wherever it began.
inline std::function<bool(TouchEvent&)> onEnded(std::function<void()> action, bool claim = false) {
    return onPhase(Phase::ended, claim, std::move(action));
}

}  // namespace eng
