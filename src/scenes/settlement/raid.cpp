#include "scenes/settlement/raid.h"

#include <array>

#include <fmt/core.h>

#include "scenes/kit/kit.h"
#include "scenes/kit/motion.h"
#include "scenes/settlement/signs.h"
#include "screens/audio/xu_sound.h"
#include "screens/windows/huts/build_popup.h"
#include "screens/windows/huts/info_popup.h"
#include "screens/windows/market/market_popup.h"
#include "settlement/economy/huts/security_hut_control.h"
#include "settlement/neighbours/raids/armies.h"
#include "settlement/neighbours/raids/attack_manager.h"
#include "settlement/neighbours/raids/red.h"

namespace yarl {
namespace {

using namespace kit;

constexpr int kRaiderLooks = 3;
/// From beyond the map's edge to a raider's stand.
constexpr Vec2 kApproach{-290, -20};
/// Moments of a bowman's loop.
constexpr float kLoosed = 0.3f;
constexpr float kNocked = 0.7f;

struct Post {
  Vec2 stand;
  /// A spot on the stockade.
  Vec2 target;
};
/// From north to south, as they are drawn.
constexpr std::array<Post, 5> kPosts{{{{1030, -20}, {900, -30}},
                                      {{1135, -70}, {850, -60}},
                                      {{1035, -140}, {805, -105}},
                                      {{1125, -205}, {830, -95}},
                                      {{1000, -260}, {740, -160}}}};

/// A raider walks in, shoots, and runs off the way he came.
AnimatorController RaiderLook(Object& raider, Image& figure, const Post& post, int look) {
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
  };
  const auto stand = [bowman](Object&, float) { bowman.Pose(0); };
  const auto flee = [&figure, &body, steps, bowman](Object&, float fled) {
    bowman.Pose(0);
    figure.sprite = steps.At(4 * fled);
    body.anchoredPosition = -kApproach * fled;
    body.scale.x = -1;
  };
  return {.clips = {{.name = "away", .pose = hide},
                    {.name = "walk", .seconds = 0.55f, .loops = true, .pose = walk},
                    {.name = "stand", .pose = stand},
                    bowman.Shooting(),
                    {.name = "flee", .seconds = 1.6f, .pose = flee}},
          .transitions = {{"away", "walk", "isAlive"},
                          {"walk", "flee", "isAlive", false},
                          {"walk", "stand", "onPlace"},
                          {"stand", "flee", "isAlive", false},
                          {"stand", "shoot", "isShooting"},
                          {"shoot", "stand", "isShooting", false},
                          {.from = "flee", .to = "away", .afterClip = true}}};
}

RedControl& AddRaider(Object& band, const Post& post) {
  Object& raider = band.AddChild("raider");
  Image& figure = kit::Picture(raider, "raiders/0_walk0");
  figure.colour.a = 0;

  auto& model = raider.Add<RedModel>();
  model.startPosition = post.stand - kApproach;
  model.finishPosition = post.stand;
  auto& view = raider.Add<RedView>();
  for (int look = 0; look < kRaiderLooks; ++look) {
    view.controllers.push_back(
        std::make_shared<AnimatorController>(RaiderLook(raider, figure, post, look)));
  }
  view.WhileAlive(raider.Add<Animator>().onClipEvent.Subscribe(XUSound::Play));
  return raider.Add<RedControl>();
}

RedsManager& AddRaiders(Object& raid, Signs& signs) {
  auto& raiders = raid.Add<RedsManager>();
  for (const Post& post : kPosts) raiders.reds.emplace_back(AddRaider(raid, post));
  raiders.healthSlider =
      AddHealthBar(signs.Add(raid, "raidersSign", {1065, 135}), "icons/sword", theme::kBanner);
  return raiders;
}

SettlementManager& AddDefence(Object& raid, const Object& map) {
  auto& defence = raid.Add<SettlementManager>();
  defence.towerControl = map.Find("tower")->Get<TowerHutControl>();
  defence.stockadeControl = map.Find("stockade")->Get<StockadeHutControl>();
  return defence;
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
  Slider& bar = Bar(sign, "health", colour, At(kCentre, {8, 0}, {104, 28}));
  kit::Picture(bar.object(), icon, At(kLeft, {-4, 0}, {40, 40}));
  bar.object().SetActive(false);
  return bar;
}

void AddRaid(Object& map, Signs& signs) {
  Object& raid = Box(map, "raid");
  auto& cycle = raid.Add<AttackManager>();
  cycle.reds = AddRaiders(raid, signs);
  cycle.settlement = AddDefence(raid, map);
  cycle.hidingPopups = {typeid(BuildPopupControl), typeid(InfoPopupControl),
                        typeid(MarketPopupControl)};
}

}  // namespace yarl
