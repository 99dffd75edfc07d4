#pragma once
// The transition effects of a change of screen (SceneManager.h).

namespace eng {

// How a change of screen moves the old screen out and the new one in.
enum class Effect { crossfade, moveFromRight, moveFromLeft, moveFromTop, moveFromBottom, downFlip };
// The effect's name, as a text names it.
const char* effectName(Effect e);

}  // namespace eng
