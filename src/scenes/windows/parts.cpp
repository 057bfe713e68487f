#include "scenes/windows/parts.h"

#include <algorithm>

#include "scenes/settlement/layers.h"
#include "screens/widgets/notice.h"
#include "settlement/balance/object_keys.h"
#include "settlement/economy/stock/resource_counters.h"

namespace yarl::kit {
namespace {

/// How far a refusal sinks as it comes.
constexpr float kRefusalDrop = 50;

ResourceCounterControl& AddCounter(Object& parent, ResourceName resource, const CounterLook& look) {
  const std::string key = ObjectKeys::GetResString(resource);
  LayoutGroup& pair = Row(parent, key + "Counter", 3, {});
  pair.direction = look.direction;
  Object& object = pair.object();
  object.Add<ContentFitter>();
  object.SetActive(false);

  auto& counter = object.Add<ResourceCounterControl>();
  counter.resName = resource;
  counter.alertColor = theme::kAlarm;
  counter.resourceIcon = Picture(object, "resourceIcons/" + key, Sized(Vec2(look.iconSize)));
  counter.numberText = Label(object, "number", theme::kNumber.Sized(look.textSize), {});
  counter.numberText->style.minSize = 0;
  counter.numberText->object().Add<ContentFitter>();
  return counter;
}

}  // namespace

Object& Hidden(Object& root) {
  auto& group = root.Add<CanvasGroup>();
  group.alpha = 0;
  group.interactable = group.blocksRaycasts = false;
  return root;
}

Transform Hanging(float depth, Vec2 size) { return At(kTop, {0, -depth - size.y / 2}, size); }

Transform Footer(float width, float x) {
  return At(kBottom, {x, theme::kButtonHeight / 2}, {width, theme::kButtonHeight});
}

Object& DarkCard(Object& parent, std::string name, const Transform& place) {
  return Panel(parent, std::move(name), "ui/panel_dark", place).object();
}

void AddRays(Object& parent, float diameter) {
  Spin(Picture(parent, "ui/rays", Sized(Vec2(diameter))).object(), 40);
}

Text& WithIcons(Text& text) {
  text.style.iconFolder = "resourceIcons";
  return text;
}

Text& Refusal(Object& over, const Transform& place, const std::string& key) {
  Transform start = place;
  start.anchoredPosition.y += kRefusalDrop;
  Object& from = Box(over, "refusal", start);
  // Over whatever lies around it, built later or not, and over the windows also from below them.
  from.Add<Canvas>().sortOrder = std::max(Canvas::Around(over)->sortOrder, layers::kWindows) + 1;

  Image& plate = Panel(from, "plate", "ui/bubble", {});
  plate.colour = theme::kGold;  // Apart from the parchment of a window as well.
  plate.catchesTouches = true;  // It hides what lies under it while it shows.
  plate.object().Add<ContentFitter>().minSize = place.sizeDelta;
  plate.object().Add<LayoutGroup>().padding = {28, 10, 28, 14};
  plate.object().Add<NoticePlate>();
  plate.object().SetActive(false);

  const theme::Type type = theme::kHeading.Sized(30);
  // Words that their owner writes must not give way to a key's as the plate first shows.
  Text& words = key.empty() ? Label(plate.object(), "words", type, {})
                            : Caption(plate.object(), key, type, {});
  words.object().Add<ContentFitter>();
  return words;
}

std::vector<Ref<ResourceCounterControl>> AddCounters(LayoutGroup& group, const CounterLook& look) {
  std::vector<Ref<ResourceCounterControl>> counters;
  for (const ResourceName resource : kStocks) {
    if (resource == ResourceName::place) continue;
    counters.emplace_back(AddCounter(group.object(), resource, look));
  }
  return counters;
}

}  // namespace yarl::kit
