#pragma once
// The virtual clock: game code never reads the wall clock.

namespace eng {

// Milliseconds since the app started, advanced a frame at a time.
double nowMs();
// Frames run since the start.
long long frameCount();

}  // namespace eng
