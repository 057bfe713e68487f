/*
 * Keeps a window's visible flag, its look and its listeners in step, and counts the windows that
 * are up. `Show` and `Hide` reach `SetVisibility` only on a change; it writes the model, starts
 * the fade and then tells the listeners, who can therefore rely on the new state. A press of a
 * close button travels through the view's event to the control's `Hide`, as long as the control is
 * enabled.
 */
#include "screens/windows/popup.h"

#include <limits>

#include <fmt/core.h>

#include "engine/core/per_run.h"
#include "engine/motion/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"

namespace yarl {
namespace {

using PopupManagerSpace::PopupManager;

constexpr int kLastPlace = std::numeric_limits<int>::max();

/// Every window of the run, whichever manager holds it.
PerRun<std::vector<Ref<PopupControlBase>>> windows;

}  // namespace

void PopupView::VisibilityAnimation(bool isVisible, float seconds) {
  const Ref<CanvasGroup> group = Group();
  group->blocksRaycasts = group->interactable = isVisible;
  if (isVisible && !pinned_) object().SetSiblingIndex(kLastPlace);
  const float target = isVisible ? 1 : 0;
  if (seconds <= 0) {
    group->alpha = target;
    return;
  }
  // Real time lets the fade finish even when the window itself has set the time scale to 0.
  Tween::Value(object(), group->alpha, target, seconds, [group](float alpha) {
    group->alpha = alpha;
  }).InRealTime();
}

void PopupView::OnEnable() {
  for (const auto& button : closeButtons) {
    if (button) WhileEnabled(button->onClick.Subscribe([this] { CloseButtonHandler(); }));
  }
}

void PopupView::PinAt(int place) {
  pinned_ = true;
  object().SetSiblingIndex(place);
}

CanvasGroup& PopupView::Group() {
  if (auto* group = object().TryGet<CanvasGroup>()) return *group;
  auto& added = object().Add<CanvasGroup>();
  // The qualified call skips overrides. It comes back into `Group`, which finds the group just
  // added, so the group must be added first.
  PopupView::VisibilityAnimation(false, 0);
  Log::Info(fmt::format("В шаблоне окна {} не задана группа прозрачности: она создана и скрыта",
                        object().name));
  return added;
}

int PopupControlBase::counter() {
  return static_cast<int>(std::ranges::count_if(*windows, [](const auto& window) {
    return window && window->isVisible() && !window->object().IsDoomed();
  }));
}

void PopupControlBase::Show() {
  if (!isVisible()) SetVisibility(true);
}

void PopupControlBase::Hide() {
  if (isVisible()) SetVisibility(false);
}

void PopupControlBase::SetVisibility(bool visible) {
  baseModel().isVisible = visible;
  baseView().SetVisibility(visible);
  onVisibilityChanged.Raise(visible);
}

void PopupControlBase::Unload() {
  object().Destroy();
  // The object is doomed by now, so whatever `OnDisable` sets off no longer finds this window
  // among the loaded or visible ones.
  SetEnabled(false);
}

PopupModel& PopupControlBase::baseModel() const {
  if (!baseModel_) baseModel_ = object().Get<PopupModel>();
  return *baseModel_;
}

PopupView& PopupControlBase::baseView() const {
  if (!baseView_) baseView_ = object().Get<PopupView>();
  return *baseView_;
}

void PopupControlBase::OnCreate() {
  PopupManager::PostOnAwakePopup(*this);
  std::erase(*windows, nullptr);
  windows->emplace_back(*this);
}

void PopupControlBase::OnEnable() {
  WhileEnabled(baseView().closeButtonClick.Subscribe([this] { Hide(); }));
}

void PopupControlBase::OnDisable() {
  // Only a window that stopped time starts it again; disabling another must not set a halted game
  // going.
  if (std::exchange(holdsTime_, false)) Time::SetScale(1);
}

void PopupControlBase::OnDestroy() { PopupManager::PostOnDestroyPopup(*this); }

void PopupControlBase::StopTimeWhileVisible() {
  WhileEnabled(onVisibilityChanged.Subscribe([this](bool visible) {
    holdsTime_ = visible;
    Time::SetScale(visible ? 0.f : 1.f);
  }));
}

}  // namespace yarl
