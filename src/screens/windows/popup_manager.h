#pragma once

#include <typeindex>
#include <vector>

#include "engine/scene/object.h"

namespace yarl {
class PopupControlBase;
}

namespace yarl::PopupManagerSpace {

/// Makes windows from templates when they are first asked for, and unloads hidden ones when there
/// are too many. Windows go under the canvas tagged "UI" within the manager's own root object, or
/// else under the scene's first. An overlay may bring a manager, which is in charge until it goes.
class PopupManager : public Component {
 public:
  static constexpr int MAX_LOADED_POPUPS = 5;

  struct PopupTemplate {
    /// The exact class of the window's control, as in `{typeid(InfoPopupControl), MakeHutWindow}`.
    std::type_index type;
    Template build;
  };
  std::vector<PopupTemplate> popupTemplates;

  /// The manager in charge; null when the scene has none.
  static PopupManager* instance();

  /// The window of exactly that type, loaded if need be; null when it cannot be had.
  static PopupControlBase* GetPanel(std::type_index type);
  /// Like `GetPanel`, but loads nothing.
  static PopupControlBase* FindLoaded(std::type_index type);
  static PopupControlBase* LoadPopup(std::type_index type);
  static void UnloadAllPopup();

  static void PostOnAwakePopup(PopupControlBase& thisPopup);
  static void PostOnDestroyPopup(PopupControlBase& thisPopup);

  /// In the order of their loading, without those that are about to be destroyed.
  std::vector<PopupControlBase*> loadedPopups() const;
  bool PopupIsLoaded(std::type_index type) const { return Find(type) != nullptr; }
  bool CheckOverflow() const;
  /// Null when the scene has no such canvas.
  Object* uiCanvasTransform();

 private:
  void OnCreate() override;
  PopupControlBase* Find(std::type_index type) const;

  std::vector<Ref<PopupControlBase>> loadedPopups_;
  Ref<Object> uiCanvasTransform_;
};

}  // namespace yarl::PopupManagerSpace
