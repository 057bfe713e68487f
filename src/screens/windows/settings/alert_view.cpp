/*
 * Whoever raises the static event reaches the one view that is kept, which restarts its timed
 * routine, so an earlier wait cannot hide the message too soon.
 */
#include "screens/windows/settings/alert_view.h"

namespace yarl {
namespace {

PerRun<Ref<AlertView>> instance;

}  // namespace

void AlertView::OpenAlert() {
  showing_.Stop();
  showing_ = Start(ShowForAWhile());
}

void AlertView::OnCreate() {
  if (*instance) return object().Destroy();
  *instance = *this;
  object().KeepAcrossScenes();
}

void AlertView::OnEnable() {
  WhileEnabled(callAlertView->Subscribe([this] { OpenAlert(); }));
}

Routine AlertView::ShowForAWhile() {
  WindowNoConnection->SetActive(true);
  co_await RealSeconds(timeClose);
  WindowNoConnection->SetActive(false);
}

}  // namespace yarl
