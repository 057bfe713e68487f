#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "screens/windows/popup.h"
#include "settlement/economy/stock/resource_control.h"
#include "support/settlement_test.h"

namespace yarl {

/// A component on a new child of its own.
template <class T>
T& AddPart(Object& parent, std::string name = "part") {
  return parent.AddChild(std::move(name)).Add<T>();
}

/// The parts of a window that has no looks.
template <class Control, class View = PopupView, class Model = PopupModel>
struct BareWindow {
  explicit BareWindow(Object& canvas)
      : object(canvas.AddChild("window")),
        view(object.Add<View>()),
        control(object.Add<Control>()) {
    object.Add<Model>();
    object.Add<CanvasGroup>();
  }

  Object& object;
  View& view;
  Control& control;
};

template <int number>
class FillerWindow : public PopupControl<FillerWindow<number>> {};

/// A settlement with a window manager, to which a test adds the templates that it needs.
class CampaignTest : public SettlementTest {
 public:
  using PopupManager = PopupManagerSpace::PopupManager;

  void LaunchCampaign() {
    LaunchSettlement();
    Object& canvas = AddObject("canvas");
    canvas.tag = "UI";
    canvas.Add<Canvas>();
    canvas.Add<PopupManager>();
  }

  template <class Control>
  static void AddTemplate(Template build) {
    PopupManager::instance()->popupTemplates.push_back({typeid(Control), std::move(build)});
  }

  template <class Control, class View = PopupView>
  static Ref<Control> LoadBare() {
    AddTemplate<Control>(
        [](Object& canvas) -> Object& { return BareWindow<Control, View>(canvas).object; });
    return Control::Instance();
  }

  /// Loads windows until every one that may be unloaded has been.
  void CrowdOutWindows() {
    []<int... numbers>(std::integer_sequence<int, numbers...>) {
      (LoadBare<FillerWindow<numbers>>(), ...);
    }
    (std::make_integer_sequence<int, PopupManager::MAX_LOADED_POPUPS + 2>());
    Step();
  }

  /// Adds a root object that wakes once `build` has filled it.
  static Object& Build(const std::function<void(Object&)>& build) {
    const auto whole = [&](Object& root) -> Object& {
      Object& object = root.AddChild("built");
      build(object);
      return object;
    };
    return Instantiate(whole, Scenes::Root());
  }

  static float Stock(ResourceName resource) { return ResourceControl::GetResourceNumber(resource); }
  static void SetStock(ResourceName resource, float amount) {
    ResourceControl::ChangeResourcesNumber(resource, amount);
  }
};

}  // namespace yarl
