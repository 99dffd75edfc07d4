#pragma once
// Everything a screen or the shell needs from the engine.

#include "engine/App.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Context.h"
#include "engine/Controls.h"
#include "engine/Display.h"
#include "engine/Files.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Script.h"
#include "engine/Touch.h"
#include "engine/Tween.h"
