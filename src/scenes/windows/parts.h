#pragma once

#include <string>
#include <vector>

#include "scenes/kit/kit.h"
#include "screens/windows/popup.h"
#include "settlement/balance/enumerations.h"

namespace yarl {
class ResourceCounterControl;
}

/// What the game's windows have in common.
namespace yarl::kit {

/// Gives a window's object the group that keeps it unseen and inert until it is shown.
Object& Hidden(Object& root);

/// A frame with the model, view and control that make it a window. It pops as it appears.
template <class WindowControl, class View = PopupView, class Model = PopupModel>
struct Window : WindowParts {
  Window(Object& canvas, std::string name, const std::string& titleKey, Vec2 size)
      : WindowParts(Frame(canvas, std::move(name), titleKey, size)) {
    const auto pop = [&popping = frame](bool visible) {
      if (visible) Pop(popping);
    };
    control.onVisibilityChanged.Subscribe(pop).Detach();
  }

  /// Lets a cross and the dimming close it.
  void AllowDismissal() const { view.closeButtons = {CloseCross(frame, "close"), backdrop}; }

  Model& model = Hidden(root).template Add<Model>();
  View& view = root.Add<View>();
  WindowControl& control = root.Add<WindowControl>();
};

/// A rectangle that hangs from the top of its parent, `depth` below it.
Transform Hanging(float depth, Vec2 size);
/// A button's rectangle, standing on the bottom of its parent.
Transform Footer(float width, float x = 0);

/// A dark ground for light text.
Object& DarkCard(Object& parent, std::string name, const Transform& place);
/// Puts slowly turning rays of light in the middle of the parent.
void AddRays(Object& parent, float diameter);
/// Lets the text show each resource's key as its icon.
Text& WithIcons(Text& text);
/// The word that a press was refused, on a golden plate that sinks into `place` and fades again,
/// over everything else on its screen. The plate grows beyond `place` for longer words. Over a
/// whole screen, let it rest in the upper middle, clear of the stock bar. With no key, the owner
/// writes the words before each show.
Text& Refusal(Object& over, const Transform& place, const std::string& key = "notEnough");

struct CounterLook {
  float iconSize;
  int textSize;
  /// From the icon to the number.
  LayoutGroup::Direction direction = LayoutGroup::Direction::row;
};
/// Fills a layout group with a counter for each resource, of which only those with an amount show.
std::vector<Ref<ResourceCounterControl>> AddCounters(LayoutGroup& group, const CounterLook& look);

}  // namespace yarl::kit
