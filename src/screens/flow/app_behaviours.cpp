/*
 * Most of these components do their work once, on creation, while `Escape` asks for its key in
 * each frame. `SessionCounter` keeps its number in the preferences and a flag for this run in
 * memory.
 */
#include "screens/flow/app_behaviours.h"

#include "engine/application.h"
#include "engine/core/numbers.h"
#include "engine/core/per_run.h"
#include "engine/storage/stores.h"
#include "engine/system/input.h"
#include "engine/system/screen.h"

namespace yarl {
namespace {

/// This run has been counted.
PerRun<bool> isInited;

}  // namespace

void Escape::OnCreate() {
  if (ThisDevice().platform == PlatformKind::IPhone) SetEnabled(false);
}

void Escape::OnFrame() {
  if (Input::WentDown(Key::escape)) Application::Quit();
}

void NeverSleep::OnCreate() { ThisDevice().KeepScreenAwake(); }

void DontDestroy::OnCreate() {
  object().KeepAcrossScenes();
  // This override replaces the base's, which therefore has to be called by name.
  NeverSleep::OnCreate();
}

int SessionCounter::SessionCount() { return Preferences::GetInt(sessionCount); }
void SessionCounter::SetSessionCount(int count) { Preferences::SetInt(sessionCount, count); }

void SessionCounter::OnCreate() {
  // The flag keeps a second counter in the same run from counting again. The sum is a `double`,
  // where adding one to the largest `int` cannot overflow.
  if (!std::exchange(*isInited, true)) SetSessionCount(ToInt(SessionCount() + 1.0));
  object().Destroy();
}

}  // namespace yarl
