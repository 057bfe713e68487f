#include "scenes/windows/parts.h"

#include "settlement/balance/object_keys.h"
#include "settlement/economy/stock/resource_counters.h"

namespace yarl::kit {
namespace {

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

Text& Refusal(Object& frame, const std::string& key) {
  Object& start = Box(frame, "refusal", At(kBottom, {0, 26}));
  return Caption(start, key, theme::kTitle.In(theme::kAlarm.WithAlpha(0)), Sized({520, 44}));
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
