#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/routine.h"

/// Stops time and sound while an interstitial covers the game.
namespace yarl::ZREvents::PauseController {

/// An interstitial is showing.
inline PerRun<bool> needToPause;

/// Follows interstitials for the rest of the run.
void Init();
void PauseApp();
void ResumeApp();
/// Holds the pause, until it ends, against a new scene that sets the time scale.
Routine SetPauseIfNecessery();

}  // namespace yarl::ZREvents::PauseController
