#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "screens/windows/popup.h"

namespace yarl {

/// The bare bones of a window, with a button named "close".
template <class Control, class View = PopupView>
Object& MakeBareWindow(Object& parent) {
  Object& window = parent.AddChild("window");
  auto& group = window.Add<CanvasGroup>();
  group.alpha = 0;
  group.interactable = group.blocksRaycasts = false;
  window.Add<PopupModel>();
  window.Add<View>().closeButtons = {nullptr, window.AddChild("close").Add<Button>()};
  window.Add<Control>();
  return window;
}

/// A canvas for windows, with a manager that can make bare ones of those kinds.
template <class... Controls>
Object& MakeWindowCanvas(Object& parent) {
  Object& canvas = parent.AddChild("windows");
  canvas.tag = "ui";
  canvas.Add<Canvas>();
  canvas.Add<CanvasGroup>();
  canvas.Add<PopupManagerSpace::PopupManager>().popupTemplates = {
      {typeid(Controls), MakeBareWindow<Controls>}...};
  return canvas;
}

}  // namespace yarl
