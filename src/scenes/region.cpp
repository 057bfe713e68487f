/*
 * Builds the overlay that shows the region: a map screen and, above it, a screen for windows, both
 * under the one object that MakeRegion returns. AddSite sets down a site with its flag, control
 * and view, and the callers then fill in the view's other references through AddPlate and
 * AddBadge. Each site hangs on the map picture at a mark stored with it, so it follows the map's
 * scale.
 */
#include "scenes/region.h"

#include "plugins/offers/banners.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/motion.h"
#include "scenes/windows/window_templates.h"
#include "screens/flow/map_manager.h"
#include "screens/widgets/indicator.h"
#include "settlement/neighbours/settlement_control.h"
#include "settlement/neighbours/settlement_view.h"

namespace yarl {
namespace {

using namespace kit;

// Above the game scene's tutorial at 15 and below its notices at 150. The windows screen takes the
// next number, 21.
constexpr int kRegionOrder = 20;

Clip Waving(const std::string& side) {
  const Flipbook frames("region/flag_" + side + "_", 4);
  return {side, 0.6f, true, [frames](Object& flag, float progress) {
            flag.Get<Image>().sprite = frames.At(progress);
          }};
}

Animator& AddFlag(Object& site, bool isOurs) {
  Image& pole = kit::Picture(site, "region/pole", At(kCentre, {88, -10}));
  Object& flag = kit::Picture(pole.object(), "region/flag_theirs_0").object();
  flag.SetLocalPosition(pole.sprite->marks.at("flag"));
  auto& animator = flag.Add<Animator>();
  animator.timeline = Timeline::real;
  // Both changes read one flag with opposite values, so setting isOurs later swaps the waving clip
  // in either direction.
  animator.SetController(std::make_shared<AnimatorController>(AnimatorController{
      {Waving("theirs"), Waving("ours")},
      {{"theirs", "ours", "isOurs", true}, {"ours", "theirs", "isOurs", false}}}));
  animator.SetBool("isOurs", isOurs);
  return animator;
}

void AddPlate(SettlementView& view, const std::string& key, Colour colour) {
  const Vec2 below{0, -59};
  view.nameBack = Panel(view.object(), "plate", "ui/plate", At(kCentre, below, {180, 0})).object();
  // The caption is 136 wide on a plate of 180, which leaves 22 free at each end. Its text starts
  // with alpha 0 and stays unseen until its colour is changed.
  view.nameText = Caption(view.object(), key, theme::kHeading.Sized(24).In(colour.WithAlpha(0)),
                          At(kCentre, below, {136, 36}));
}

/// The village with its flag, at the map's mark of the same name.
template <class SiteControl, class View>
View& AddSite(Image& map, SettlementName name) {
  // One key names the site's object, its picture under region/ and its mark on the map, so a new
  // settlement needs the picture and the mark under the enum's name.
  const std::string key = EnumNames<SettlementName>::kValues.at(static_cast<int>(name));
  Object& site = Box(map.object(), key, At(kCentre, map.sprite->marks.at(key), {210, 180}));
  kit::Picture(site, "region/" + key);
  auto& view = site.Add<View>();
  view.flagAnimator = AddFlag(site, SettlementModelsDictionary::GetIsOurs(name));
  site.Add<SiteControl>().settlementName = name;
  return view;
}

Indicator& AddBadge(Object& face) {
  Object& badge = kit::Picture(face, "ui/badge", At(kTopRight, {-6, -6}, {34, 34})).object();
  Label(badge, "mark", theme::kNumber, Inside({0, 0, 0, 2})).text = "!";
  auto& indicator = face.Add<Indicator>();
  indicator.backRT = badge;
  return indicator;
}

void AddNeighbour(Image& map, SettlementName name) {
  auto& view = AddSite<RedsSettlementControl, RedsSettlementView>(map, name);
  const std::string key = ObjectKeys::GetSettlString(name);
  AddPlate(view, key, theme::kParchment);
  Image& face = kit::Picture(view.object(), "markers/" + key, At(kCentre, {-112, 30}, {64, 64}));
  // The face spans x from -144 to -80 and so juts out past the site's left edge at -105. The
  // button sits on the site, not on the face.
  face.catchesTouches = true;
  view.indicator = AddBadge(face.object());
  view.settlButton = view.object().Add<CustomButton>();
  view.leaderSprite = Pictures::Get("portraits/" + ObjectKeys::GetLeaderString(name));
}

void AddMap(Object& screen) {
  Image& map = kit::Picture(screen, "region/map");
  map.catchesTouches = true;
  // It is painted large enough for the usual screens, and grows to cover any other.
  screen.Get<Canvas>().CoverScreen();
  const Vec2 needed = screen.Size() / map.sprite->size;
  // The larger ratio wins and both axes share it, so the picture is never distorted. A screen 1.2
  // times as wide and 0.9 times as high as the map gives 1.2.
  map.object().transform.scale = Vec2(std::max({1.f, needed.x, needed.y}));

  AddPlate(AddSite<SettlementControl, SettlementView>(map, SettlementName::Our), "ourSettlement",
           theme::kGold);
  for (const SettlementName name : redsSettlements) AddNeighbour(map, name);
}

void AddHeader(Object& screen) {
  Image& ribbon = Panel(screen, "ribbon", "ui/ribbon", At(kTopLeft, {204, -44}, {380, 60}));
  Caption(ribbon.object(), "regionTitle", theme::kTitle, Inside({52, 0, 52, 10}));
  Object& close = Box(screen, "close", At(kTopRight, {-52, -50}, {76, 76}));
  kit::Picture(close, "ui/close_button", Inside());
  close.Add<CustomButton>();
  close.Add<MapButton>();
}

}  // namespace

Object& MakeRegion(Object& parent) {
  namespace pacing = Kitwork::InterstitialManager;
  Object& overlay = parent.AddChild("overlay");
  overlay.Add<PopupManagerSpace::PopupManager>().popupTemplates = RegionWindows();
  overlay.Add<pacing::BottomBannerManager>().bottomBannerOnEnable =
      pacing::BottomBannerOnEnable::Show;

  Object& region = kit::Screen(overlay, "region", kRegionOrder);
  AddMap(region);
  AddHeader(region);
  kit::Screen(overlay, "windows", kRegionOrder + 1).tag = "UI";
  return overlay;
}

}  // namespace yarl
