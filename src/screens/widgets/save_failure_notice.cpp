#include "screens/widgets/save_failure_notice.h"

#include <utility>

#include "engine/application.h"
#include "screens/widgets/notice.h"
#include "settlement/persistence/save_manager.h"

namespace yarl {

void SaveFailureNotice::OnCreate() {
  // Also while the region map hides the settlement, which a save at a pause may fail behind.
  WhileAlive(SaveManager::saveFailed->Subscribe([this] { Tell(); }));
}

void SaveFailureNotice::OnEnable() {
  if (std::exchange(owed_, false)) Tell();
}

void SaveFailureNotice::OnPause(bool paused) {
  if (!paused && std::exchange(owed_, false)) Tell();
}

void SaveFailureNotice::Tell() {
  if (Application::Current().IsPaused() || !object().IsActive()) {
    owed_ = true;
    return;
  }
  // The saves of one moment, such as those at a pause, fail together and are told once.
  if (std::exchange(toldInFrame_, Time::FrameCount()) == Time::FrameCount()) return;
  ShowRefusal(*notice);
}

}  // namespace yarl
