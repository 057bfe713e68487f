#include "scenes/settlement/hud.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/motion/ambient.h"
#include "engine/motion/tween.h"
#include "engine/ui/canvas.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/motion.h"
#include "scenes/settlement/layers.h"
#include "scenes/settlement/markers.h"
#include "scenes/windows/parts.h"
#include "screens/audio/xu_sound.h"
#include "screens/flow/map_manager.h"
#include "screens/widgets/indicator.h"
#include "screens/widgets/save_failure_notice.h"
#include "screens/windows/button_for_popup.h"
#include "settlement/balance/object_keys.h"
#include "settlement/economy/stock/resource_control.h"
#include "settlement/economy/stock/resource_counters.h"
#include "settlement/neighbours/raids/attack_manager.h"

namespace yarl {
namespace {

using namespace kit;

constexpr float kMargin = 8;
/// Closer than this, in pixels, an arrow keeps its heading.
constexpr float kAimSlack = 4;
constexpr float kCounterHeight = 44;
constexpr float kCounterGap = 6;

void AddCounter(ResourceControl& stock, Object& parent, ResourceName resource, float width) {
  Object& pill = Panel(parent, ObjectKeys::GetResString(resource) + "Counter", "ui/pill",
                       Sized({width, kCounterHeight}))
                     .object();
  auto& counter = pill.Add<ResourceCounterNew>();
  counter.resourceName = resource;
  counter.resourceIcon = Box(pill, "icon", At(kLeft, {24, 0}, {38, 38})).Add<Image>();
  counter.resourceNumber = Label(pill, "amount", theme::kNumber, Inside({44, 0, 12, 0}));
  stock.resourceCounters.emplace_back(counter);
}

/// Packs its counters into the top left corner, that far down.
Object& Shelf(LayoutGroup& shelf, float top) {
  shelf.alignment = kTopLeft;
  shelf.padding = {.left = kMargin, .top = top};
  return shelf.object();
}

/// What the settlement makes runs along the top.
void AddOwnStock(ResourceControl& stock) {
  using enum ResourceName;
  Object& bar = Shelf(Row(stock.object(), "stock", kCounterGap, Inside()), kMargin);
  for (const auto resource : {wood, stone, fish, meat, iron, leather, influence}) {
    AddCounter(stock, bar, resource, 134);
  }
  AddCounter(stock, bar, population, 190);
}

/// What comes from the neighbours hangs down the left side.
Object& AddTradedStock(ResourceControl& stock) {
  using enum ResourceName;
  Object& goods = Shelf(Column(stock.object(), "goods", kCounterGap, Inside()),
                        kMargin + kCounterHeight + kCounterGap);
  for (const auto resource : {trinkets, berries, dishes, fat, herbs}) {
    AddCounter(stock, goods, resource, 118);
  }
  return goods;
}

Indicator& AddBadge(Object& button) {
  Object& badge = kit::Picture(button, "ui/badge", At(kTopRight, {-14, -14}, {36, 36})).object();
  auto& indicator = button.Add<Indicator>();
  indicator.backRT = badge;
  indicator.numberText = Label(badge, "count", theme::kNumber.Sized(20), Inside({0, 0, 0, 2}));
  return indicator;
}

Object& AddWindowButton(Object& parent, const std::string& name, ButtonForPopup::POPUPS window,
                        const Transform& place) {
  Object& button = RoundButton(parent, name, "icons/" + name, place).object();
  button.Add<ButtonForPopup>().targetOpenPopups = window;
  return button;
}

void AddTag(Object& button, const std::string& key) {
  Caption(button, key, theme::kTag, At(kBottom, {0, 4}, {112, 26}));
}

Object& AddCorners(Object& hud) {
  using enum ButtonForPopup::POPUPS;
  Object& corners = Box(hud, "corners");
  Object& map =
      RoundButton(corners, "map", "icons/map", At(kBottomLeft, {60, 62}, {96, 96})).object();
  map.Add<MapButton>();
  AddTag(map, "neighbours");
  AddMissionMarkers(corners, AddBadge(map));
  AddTag(AddWindowButton(corners, "market", MarketPanel, At(kBottomRight, {-60, 62}, {96, 96})),
         "market");
  AddTag(AddWindowButton(corners, "rating", RatingPanel, At(kBottomRight, {-156, 52}, {76, 76})),
         "ratingScore");
  AddWindowButton(corners, "settings", SettingsPanel, At(kTopRight, {-42, -40}, {68, 68}));
  return corners;
}

/// A throbbing red light along the screen's east edge, as bright as the banner is large.
void AddAlarmGlow(Object& hud, const Object& banner) {
  Transform edge = Inside();
  edge.anchorMin = {1 - kAlarmGlowWidth, -0.5f};
  edge.anchorMax = {1, 1.5f};
  Image& glow = kit::Picture(hud, "ui/alarm_glow", edge);
  glow.fit = Image::Fit::stretch;
  glow.object().SetSiblingIndex(0);
  glow.object().Add<Ambient>([&glow, &banner](double seconds) {
    glow.colour.a = banner.transform.scale.x * (0.6f + 0.2f * Swing(Cycle(seconds, 1.2f)));
  });
}

/// Turns its picture, which points east, towards a place on the map.
class Aim : public Component {
 public:
  Ref<Object> target;

 private:
  void OnFrame() override {
    const Vec2 way = LocalToScreen(*target).offset - LocalToScreen(object()).offset;
    if (glm::length(way) < kAimSlack) return;
    object().transform.rotation = glm::degrees(std::atan2(way.y, way.x));
  }
};

/// The horn, and a banner for as long as the fight lasts, whose arrow points at the raiders,
/// wherever the player looks meanwhile.
void AddAlarm(Object& hud, Object& raiders) {
  // Wide enough for the longest word of the three languages at full size, with room on each side
  // for the arrow however it turns. It grows to the left, keeping its tail clear of the renown.
  Object& banner =
      Panel(hud, "alarm", "ui/ribbon", At(kBottomRight, {-425, 46}, {420, 60})).object();
  Caption(banner, "attackTitle", theme::kTitle, Inside({96, 0, 96, 10}));
  kit::Picture(banner, "icons/sword", At(kLeft, {64, 5}, {38, 38}));
  kit::Picture(banner, "icons/arrow_right", At(kRight, {-64, 5}, {38, 38}))
      .object()
      .Add<Aim>()
      .target = raiders;
  banner.transform.scale = Vec2(0);
  AddAlarmGlow(hud, banner);
  const auto sound = [&banner](bool attack) {
    if (attack) XUSound::Play("attack");
    Tween::Scale(banner, Vec2(attack ? 1 : 0), 0.35f).With(attack ? Ease::outBack : Ease::outCubic);
  };
  banner.Get<Image>().WhileAlive(AttackManager::attackStateChanged->Subscribe(sound));
}

/// Low in the middle, between the corner buttons and below any window, over which it is drawn.
void AddSaveFailureNotice(Object& root) {
  Object& screen = kit::Screen(root, "saveFailure", layers::kNotices);
  const Transform place = At(kBottom, {0, 46}, {560, 64});
  screen.Add<SaveFailureNotice>().notice = Refusal(screen, place, "notSaved");
}

}  // namespace

std::vector<Ref<Object>> AddHud(Object& root, Object& raiders) {
  Object& hud = kit::Screen(root, "hud", layers::kHud);
  hud.Add<CanvasGroup>();
  auto& stock = hud.Add<ResourceControl>();
  AddOwnStock(stock);
  AddAlarm(hud, raiders);
  AddSaveFailureNotice(root);
  std::vector<Ref<Object>> later{AddTradedStock(stock), AddCorners(hud)};
  for (const auto& part : later) part->SetActive(false);
  return later;
}

}  // namespace yarl
