#pragma once

#include <typeindex>
#include <vector>

#include "engine/scene/object.h"
#include "screens/windows/popup_manager.h"

// A window is one object with a control, a model, a view and a `CanvasGroup`. It is built active,
// with the group transparent and inert, and stays active while it is hidden.
namespace yarl {

class Button;
class CanvasGroup;

/// What a view raises for a press of one of its buttons.
using ButtonClick = Event<>;

/// The state of a window. One with nothing more to remember uses this class as it is.
class PopupModel : public Component {
 public:
  bool isVisible = false;
};

/// Fades a window in and out, and passes on the presses of its close buttons.
class PopupView : public Component {
 public:
  static constexpr float VISIBILITY_ANIMATION_TIME = 0.1f;

  /// Empty entries are skipped.
  std::vector<Ref<Button>> closeButtons;
  ButtonClick closeButtonClick;

  virtual float animationTime() const { return VISIBILITY_ANIMATION_TIME; }
  /// Fades in real time. Touches start or stop at once, and a window that appears rises over its
  /// siblings unless it is pinned.
  virtual void VisibilityAnimation(bool isVisible, float seconds);
  /// Changes the look alone; the window's model and listeners hear nothing of it.
  void SetVisibility(bool isVisible) { VisibilityAnimation(isVisible, animationTime()); }
  void CloseButtonHandler() { closeButtonClick.Raise(); }

 protected:
  void OnEnable() override;

  /// Moves the window to that place among its siblings, and keeps it from rising when shown.
  void PinAt(int place);

 private:
  CanvasGroup& Group();

  bool pinned_ = false;
};

/// Shows and hides a window. A control that overrides a hook calls this class's as well.
class PopupControlBase : public Component {
 public:
  Event<bool> onVisibilityChanged;

  /// How many windows are visible. One that is about to be destroyed no longer counts.
  static int counter();
  static bool AllPopupsClosed() { return counter() == 0; }

  virtual void Show();
  void Hide();
  /// Unlike `Show` and `Hide`, fades and announces even when nothing changes.
  void SetVisibility(bool visible);
  bool isVisible() const { return baseModel().isVisible; }
  /// A window in use is never unloaded to make room for another.
  virtual bool IsInUse() const { return isVisible(); }

  /// Destroys the window's object. The control lets go of the game at once, not with the frame.
  void Unload();

  /// Found on the window's object unless set.
  PopupModel& baseModel() const;
  PopupView& baseView() const;
  void SetBaseModel(PopupModel& model) { baseModel_ = model; }
  void SetBaseView(PopupView& view) { baseView_ = view; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// For `OnEnable`: the game stands still while the window is visible, and runs again when the
  /// window is hidden, disabled or destroyed.
  void StopTimeWhileVisible();

 private:
  mutable Ref<PopupModel> baseModel_;
  mutable Ref<PopupView> baseView_;
  bool holdsTime_ = false;
};

/// The base of the control `T`, of which there is one at a time. Windows are unloaded and made
/// anew, so ask for the instance each time rather than keeping it.
template <class T>
class PopupControl : public PopupControlBase {
 public:
  /// Loads the window if need be. False when the scene has no manager or no template for it.
  static Ref<T> Instance() { return dynamic_cast<T*>(Manager::GetPanel(typeid(T))); }
  /// False unless the window exists already.
  static Ref<T> IfLoaded() { return dynamic_cast<T*>(Manager::FindLoaded(typeid(T))); }

 private:
  using Manager = PopupManagerSpace::PopupManager;
};

}  // namespace yarl
