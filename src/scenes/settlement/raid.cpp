#include "scenes/settlement/raid.h"

#include <array>
#include <cmath>

#include <fmt/core.h>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "engine/motion/tween.h"
#include "engine/system/screen.h"
#include "engine/ui/survey.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/motion.h"
#include "scenes/settlement/hud.h"
#include "scenes/settlement/signs.h"
#include "screens/audio/xu_sound.h"
#include "screens/camera/custom_camera_zoom.h"
#include "screens/tutorial/tutorial_panel.h"
#include "screens/windows/huts/build_popup.h"
#include "screens/windows/huts/info_popup.h"
#include "screens/windows/market/market_popup.h"
#include "settlement/economy/huts/security_hut_control.h"
#include "settlement/economy/huts/security_hut_view.h"
#include "settlement/neighbours/raids/armies.h"
#include "settlement/neighbours/raids/attack_manager.h"
#include "settlement/neighbours/raids/red.h"

namespace yarl {
namespace {

using namespace kit;

constexpr int kRaiderLooks = 3;
/// Moments of a bowman's loop.
constexpr float kLoosed = 0.3f;
constexpr float kNocked = 0.7f;
/// Where the raiders come from and run back to: beyond the map's east edge.
constexpr float kEntry = 1270;

struct Post {
  Vec2 stand;
  /// A spot on the stockade.
  Vec2 target;

  /// From where he comes in to his stand.
  Vec2 Approach() const { return stand - Vec2(kEntry, stand.y + 20); }
};
/// Before the gate, from north to south as they are drawn. They keep within the breadth of the
/// tower and the stockade, which the narrowest view takes in.
constexpr std::array<Post, 5> kPosts{{{{935, -150}, {875, 30}},
                                      {{870, -235}, {830, -20}},
                                      {{945, -290}, {860, 0}},
                                      {{800, -320}, {760, -100}},
                                      {{880, -365}, {790, -65}}}};
/// Under the raiders.
constexpr Vec2 kRaidersBar{870, -420};
/// Amidst them.
constexpr Vec2 kFront{880, -260};

/// How long the view takes to glide to a fight.
constexpr float kGlideSeconds = 1.2f;
/// What the view leaves clear around a fight for the stock bar above and the alarm below, and
/// for some air, in pixels of the reference screen.
constexpr float kAir = 16;
constexpr float kClearAbove = kStockBarHeight + kAir;
constexpr float kClearBelow = 80 + kAir;

/// How long a beaten raider takes to fall and fade. He is down within the fight's last half
/// exchange, before its result shows.
constexpr float kFallSeconds = 0.6f;
/// How far they topple, clockwise: back, away from the stockade.
constexpr float kFallDegrees = -82;
/// The clip that a raider plays once his band is beaten, in which he falls or runs.
constexpr const char* kRout = "rout";
/// How long a raider takes to run off.
constexpr float kFleeSeconds = 1.6f;

/// Leaning back by `degrees` about the feet: where the middle of a figure of that height moves.
Vec2 Toppled(float height, float degrees) {
  const float turn = glm::radians(degrees);
  return Vec2(std::sin(turn), 1 - std::cos(turn)) * (-height / 2);
}

/// What a raider does once his band is beaten.
struct Rout {
  /// Else he runs.
  bool falls;
  /// When he starts to fall, as a share of the fall.
  float lag;
};

/// A raider walks in, shoots, and runs off the way he came. Beaten, he runs at once, or falls
/// where he stood and fades.
AnimatorController RaiderLook(Object& raider, Image& figure, const Post& post, int look,
                              Rout rout) {
  const std::string stem = fmt::format("raiders/{}_", look);
  const Bowman bowman(figure, stem, raider, {-45, 54}, post.target - post.stand);
  const Flipbook steps(stem + "walk", 4);
  Transform& body = figure.object().transform;

  const auto hide = [&figure](Object&, float) { figure.colour.a = 0; };
  const auto walk = [&figure, &body, steps](Object&, float stride) {
    figure.sprite = steps.At(stride);
    figure.colour.a = 1;
    body.anchoredPosition = Vec2(0);
    body.scale.x = 1;
    body.rotation = 0;
  };
  const auto stand = [bowman](Object&, float) { bowman.Pose(0); };
  const auto flee = [&figure, &body, steps, bowman, post](Object&, float fled) {
    bowman.Pose(0);
    figure.sprite = steps.At(4 * fled);
    body.anchoredPosition = -post.Approach() * fled;
    body.scale.x = -1;
  };
  const auto fall = [&figure, &body, steps, bowman, lag = rout.lag](Object&, float fallen) {
    bowman.Pose(0);
    figure.sprite = steps.At(0);
    const float toppled = Between(fallen, lag, lag + 0.45f);
    body.rotation = kFallDegrees * toppled * toppled;
    body.anchoredPosition = Toppled(figure.object().LocalRect().size.y, body.rotation);
    figure.colour.a = 1 - Between(fallen, 0.7f, 1);
  };
  const Clip routed = rout.falls ? Clip{.name = kRout, .seconds = kFallSeconds, .pose = fall}
                                 : Clip{.name = kRout, .seconds = kFleeSeconds, .pose = flee};
  return {.clips = {{.name = "away", .pose = hide},
                    {.name = "walk", .seconds = 0.55f, .loops = true, .pose = walk},
                    {.name = "stand", .pose = stand},
                    bowman.Shooting(),
                    {.name = "flee", .seconds = kFleeSeconds, .pose = flee},
                    routed},
          .transitions = {{"away", "walk", "isAlive"},
                          {"walk", "flee", "isAlive", false},
                          {"walk", "stand", "onPlace"},
                          {"stand", "flee", "isAlive", false},
                          {"stand", "shoot", "isShooting"},
                          {"shoot", "stand", "isShooting", false},
                          {.from = "flee", .to = "away", .afterClip = true},
                          {.from = kRout,
                           .to = "away",
                           .parameter = "isAlive",
                           .value = false,
                           .afterClip = true}}};
}

RedControl& AddRaider(Object& band, const Post& post, Rout rout) {
  Object& raider = band.AddChild("raider");
  Image& figure = kit::Picture(raider, "raiders/0_walk0");
  figure.colour.a = 0;

  auto& model = raider.Add<RedModel>();
  model.startPosition = post.stand - post.Approach();
  model.finishPosition = post.stand;
  auto& view = raider.Add<RedView>();
  for (int look = 0; look < kRaiderLooks; ++look) {
    view.controllers.push_back(
        std::make_shared<AnimatorController>(RaiderLook(raider, figure, post, look, rout)));
  }
  view.WhileAlive(raider.Add<Animator>().onClipEvent.Subscribe(XUSound::Play));
  return raider.Add<RedControl>();
}

/// Routs the raiders once their bar is empty. It plays the rout outright, so that the fight's cues
/// stay the only ones of the animations; showing a raider for the next raid starts him afresh.
class Routing : public Component {
 public:
  Ref<RedsManager> raiders;

 private:
  void OnStart() override {
    WhileAlive(raiders->healthSlider->onValueChanged.Subscribe([this](float health) {
      if (health > 0 || !raiders->healthSlider->object().IsActive()) return;
      for (const auto& raider : raiders->reds) {
        // One beaten on his way in goes down or back from where he is.
        Tween::CancelAll(raider->object());
        raider->object().Get<Animator>().Play(kRout);
      }
    }));
  }
};

RedsManager& AddRaiders(Object& raid, Signs& signs) {
  auto& raiders = raid.Add<RedsManager>();
  // The tower's arrows fell two of them, and the rest run.
  constexpr std::array<Rout, kPosts.size()> kRouts{
      {{false, 0}, {true, 0}, {false, 0}, {true, 0.12f}, {false, 0}}};
  for (std::size_t at = 0; at < kPosts.size(); ++at) {
    raiders.reds.emplace_back(AddRaider(raid, kPosts[at], kRouts[at]));
  }
  raiders.healthSlider =
      AddHealthBar(signs.Add(raid, "raidersSign", kRaidersBar), "icons/sword", theme::kBanner);
  raid.Add<Routing>().raiders = raiders;
  return raiders;
}

SettlementManager& AddDefence(Object& raid, const Object& map) {
  auto& defence = raid.Add<SettlementManager>();
  defence.towerControl = map.Find("tower")->Get<TowerHutControl>();
  defence.stockadeControl = map.Find("stockade")->Get<StockadeHutControl>();
  return defence;
}

Rect Union(const Rect& a, const Rect& b) {
  const Vec2 origin = glm::min(a.origin, b.origin);
  return {origin, glm::max(a.Max(), b.Max()) - origin};
}

/// Along one axis, where the view's middle may stand for all of a span to lie between `low` and
/// `high` from it. It is empty when the span is too long for that.
struct Room {
  float least;
  float most;

  Room(Vec2 span, float low, float high) : least(span.y - high), most(span.x - low) {}
  bool Holds(float at) const { return least <= at && at <= most; }
  /// The least move from `at` into the room, or to its middle when it is empty.
  float Nearest(float at) const {
    return least <= most ? std::clamp(at, least, most) : (least + most) / 2;
  }
};

/// Where the view's middle may stand, across and up, for the fight to show at that size: clear of
/// the interface, or else anywhere on the screen.
std::pair<Room, Room> Rooms(const Rect& fight, float viewSize, bool clear) {
  const Vec2 half(viewSize * *CustomCameraZoom::screenRatio, viewSize);
  const float perPixel =
      clear ? 2 * viewSize * ReferenceScale() / static_cast<float>(Screen::Height()) : 0;
  const float glow = clear ? 2 * half.x * kAlarmGlowWidth : 0;
  const float air = kAir * perPixel;
  return {Room({fight.origin.x, fight.Max().x}, air - half.x, half.x - glow - air),
          Room({fight.origin.y, fight.Max().y}, kClearBelow * perPixel - half.y,
               half.y - kClearAbove * perPixel)};
}

/// Brings the whole of a fight into view as the raiders come. Unless it is in view already, the
/// view opens as far as the map allows and glides the least way that shows the tower, the
/// stockade, the raiders at their stands and both bars, clear of the stock bar, the alarm and its
/// red light where the screen has room for that.
class FightInView : public Component {
 public:
  Ref<SettlementManager> defence;
  Ref<RedsManager> raiders;

 private:
  void OnCreate() override {
    WhileAlive(AttackManager::attackStateChanged->Subscribe([this](bool attack) {
      if (attack && !*TutorialPanelControl::IsTutorialShow) Glide();
    }));
  }

  /// Where the fight takes place in the world, seen at that size. The raiders count as at their
  /// stands.
  Rect Extent(float viewSize) const;
  void Glide() const;
};

/// The hut's look, or the plot that waits for it.
Rect Shown(const Object& hut) {
  const Object* body = hut.Find("look/body");
  if (!body || !body->IsActive() || body->IsDoomed()) {
    const Object& plot = *hut.Find("build");
    return Bounds(plot.LocalToWorld(), plot.LocalRect());
  }
  std::optional<Rect> shown;
  for (const auto& part : body->children()) {
    const auto* picture = part->TryGet<Image>();
    if (!part->IsActiveSelf() || !picture || picture->colour.a <= 0) continue;
    const Rect area = Bounds(part->LocalToWorld(), part->LocalRect());
    shown = shown ? Union(*shown, area) : area;
  }
  return shown.value_or(Rect{body->LocalToWorld().offset, {}});
}

/// A bar with its emblem, on a sign grown or shrunk to that view.
Rect Shown(const Slider& bar, float viewSize) {
  const Object& sign = *bar.object().parent();
  const Vec2 pivot = sign.LocalToWorld().offset;
  const float growth = Signs::ScaleAt(viewSize) / sign.transform.scale.x;
  Rect area = Bounds(bar.object().LocalToWorld(), bar.object().LocalRect());
  for (const auto& part : bar.object().children()) {
    area = Union(area, Bounds(part->LocalToWorld(), part->LocalRect()));
  }
  return {pivot + (area.origin - pivot) * growth, area.size * growth};
}

Rect FightInView::Extent(float viewSize) const {
  Rect fight =
      Union(Shown(defence->towerControl->object()), Shown(defence->stockadeControl->object()));
  const Affine raidToWorld = raiders->object().LocalToWorld();
  for (const auto& raider : raiders->reds) {
    const Object& figure = *raider->object().children().front();
    const Rect standing{raider->object().Get<RedModel>().finishPosition + figure.LocalRect().origin,
                        figure.LocalRect().size};
    fight = Union(fight, Bounds(raidToWorld, standing));
  }
  const auto& stockade = defence->stockadeControl->object().Get<StockadeHutView>();
  for (const auto& bar : {raiders->healthSlider, stockade.healthSlider}) {
    fight = Union(fight, Shown(*bar, viewSize));
  }
  return fight;
}

void FightInView::Glide() const {
  const Ref<Camera> camera = *CustomCameraZoom::cam;
  if (!camera) return;
  Object& rig = camera->object();
  const Vec2 from = rig.LocalPosition();
  const float now = camera->orthographicSize;
  const auto [nowX, nowY] = Rooms(Extent(now), now, true);
  if (nowX.Holds(from.x) && nowY.Holds(from.y)) return;

  const float size = CustomCameraZoom::GetZoomSizeMax();
  const Rect fight = Extent(size);
  const auto [clearX, clearY] = Rooms(fight, size, true);
  const auto [wholeX, wholeY] = Rooms(fight, size, false);
  const auto place = [](float at, const Room& clear, const Room& whole) {
    return clear.least <= clear.most ? clear.Nearest(at) : whole.Nearest(at);
  };
  const Vec2 bounds = glm::max(CustomCameraZoom::GetMovingBounds(size), Vec2(0));
  const Vec2 to = glm::clamp(Vec2(place(from.x, clearX, wholeX), place(from.y, clearY, wholeY)),
                             -bounds, bounds);

  Tween::MoveLocal(rig, to, kGlideSeconds).With(Ease::inOutSine);
  Tween::Value(rig, now, size, kGlideSeconds, [camera](float grown) {
    camera->orthographicSize = grown;
  }).With(Ease::inOutSine);
}

}  // namespace

Bowman::Bowman(Image& figure, const std::string& stem, Object& field, Vec2 from, Vec2 to)
    : figure_(figure),
      aiming_(Pictures::Get(stem + "aim")),
      loosing_(Pictures::Get(stem + "loose")),
      shot_(field, from, to) {}

Clip Bowman::Shooting() const {
  constexpr float kStruck = kLoosed + (1 - kLoosed) * effects::Shot::kImpact;
  return {.name = "shoot",
          .seconds = 1,
          .loops = true,
          .pose = [bowman = *this](Object&, float progress) { bowman.Pose(progress); },
          .events = {{kLoosed, "arrow"}, {kStruck, "hit"}}};
}

void Bowman::Pose(float progress) const {
  figure_->sprite = progress > kLoosed && progress < kNocked ? loosing_ : aiming_;
  shot_.Pose(Between(progress, kLoosed, 1));
}

Slider& AddHealthBar(Object& sign, std::string_view icon, Colour colour) {
  constexpr Vec2 kEmblem{40, 40};
  constexpr float kEmblemMiddle = -4;
  // The trough begins where the emblem ends, since a fill partly under it would look shorter
  // than the share of health that it stands for.
  constexpr float kEmblemEnd = kEmblemMiddle + kEmblem.x / 2;
  constexpr float kTrough = 104;
  Slider& bar =
      Bar(sign, "health", colour, At(kCentre, {8 + kEmblemEnd / 2, 0}, {kTrough + kEmblemEnd, 28}));
  Transform& groove = bar.fill->object().parent()->transform;
  groove.sizeDelta.x -= kEmblemEnd;
  groove.anchoredPosition.x += kEmblemEnd / 2;
  // A full fill meets the rim at both ends, leaving no sliver of trough.
  constexpr float kToTheRim = 3;
  bar.fill->object().transform.sizeDelta.x += kToTheRim;
  kit::Picture(bar.object(), icon, At(kLeft, {kEmblemMiddle, 0}, kEmblem));
  bar.object().SetActive(false);
  return bar;
}

void AddRaid(Object& map, Signs& signs) {
  Object& raid = Box(map, "raid");
  auto& cycle = raid.Add<AttackManager>();
  cycle.reds = AddRaiders(raid, signs);
  cycle.settlement = AddDefence(raid, map);
  auto& view = raid.Add<FightInView>();
  view.defence = cycle.settlement;
  view.raiders = cycle.reds;
  Box(raid, "front", At(kCentre, kFront));
  cycle.hidingPopups = {typeid(BuildPopupControl), typeid(InfoPopupControl),
                        typeid(MarketPopupControl)};
}

}  // namespace yarl
