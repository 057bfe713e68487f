/*
 * Sets out the plots and equips each hut with its control, view, buttons, sounds and pictures.
 * AddHuts makes a box for each plot and passes a Site to the free function Found, which chooses
 * the control and view types by hut. The member template Site::Found adds the common parts and
 * returns the view, to which the workshop, the stockade and the yarl's hut then add their own.
 */
#include "scenes/settlement/huts.h"

#include <array>

#include "engine/motion/ambient.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/motion.h"
#include "scenes/settlement/hut_looks.h"
#include "scenes/settlement/raid.h"
#include "scenes/settlement/signs.h"
#include "scenes/settlement/stores.h"
#include "screens/audio/xu_sound.h"
#include "settlement/balance/object_keys.h"
#include "settlement/economy/huts/producing_hut_view.h"
#include "settlement/economy/huts/security_hut_control.h"
#include "settlement/economy/huts/security_hut_view.h"
#include "settlement/economy/huts/yarl_hut_control.h"

namespace yarl {
namespace {

using namespace kit;

struct Plot {
  HutName hut;
  Vec2 place;
  /// Where the built hut can be tapped, around that place.
  Rect house{{-120, -85}, {260, 230}};
  /// Where the tail of its store's bubble points, if it has one.
  Vec2 store{25, 150};
};

/// From north to south, as they are drawn.
const std::array<Plot, kHuts.size()> kPlots{{
    {.hut = HutName::ironHut, .place = {800, 340}, .store = {-28, 150}},
    {HutName::stoneHut, {400, 320}},
    {HutName::woodHut, {30, 280}},
    {HutName::meatHut, {-500, 280}},
    {HutName::tower, {550, -50}, {{-75, -55}, {160, 300}}},
    {HutName::yarlHut, {-100, -100}, {{-175, -85}, {360, 260}}},
    {HutName::leatherHut, {-700, -120}},
    {HutName::stockade, {800, -150}, {{-140, -100}, {290, 250}}},
    {HutName::fishHut, {400, -400}},
}};

/// What the hut is for.
std::string Emblem(HutName hut) {
  // The tower and the stockade have fixed emblems; any other hut must have a resource in
  // ObjectKeys, whose icon is used.
  switch (hut) {
    case HutName::tower: return "icons/sword";
    case HutName::stockade: return "icons/shield";
    default: return "resourceIcons/" + ObjectKeys::GetResString(ObjectKeys::GetHutsResource(hut));
  }
}

/// The staked-out ground, and a board that hovers over it with a hammer, the hut's emblem
/// and its name.
Button& AddBuildButton(Object& hut, HutName name, Signs& signs) {
  Object& button = Box(hut, "build", Sized({230, 200}));
  kit::Picture(button, "world/plot");
  // The marker is a child of the sign because the hovering below overwrites its y. Moving the sign
  // itself would lose the place that it was given.
  Object& marker = signs.Add(button, "sign", {0, 5}).AddChild("marker");
  Object& board = Plank(marker, "board", Paint::gold, At(kCentre, {0, 26}, {88, 52}));
  Caption(marker, ObjectKeys::GetHutString(name), theme::kTag, At(kCentre, {0, -32}, {170, 26}));
  kit::Picture(board, "icons/build", At(kCentre, {-18, 4}, {32, 32}));
  kit::Picture(board, Emblem(name), At(kCentre, {18, 4}, {34, 34}));
  // The hut's number sets the lead, so the boards do not bob together: huts with consecutive
  // numbers are 0.3 of a cycle, or 0.78 seconds, apart.
  marker.Add<Ambient>([&marker, lead = static_cast<float>(name) * 0.3f](double seconds) {
    marker.transform.anchoredPosition.y = 2.5f * Swing(Cycle(seconds, 2.6f, lead));
  });
  return button.Add<Button>();
}

/// The look stands inside the button, so that the whole house answers a press.
Button& AddInfoButton(Object& hut, const Plot& plot, DecorativeHutView& view) {
  Object& button = Box(hut, "info", At(kCentre, plot.house.Centre(), plot.house.size));
  // Undoes the button's offset so that the look stands at the plot's own place. The default house
  // has its centre at (10, 30), so the button moves there and the look's place sits at (-10, -30)
  // within it.
  view.hutPlace = Box(button, "place", At(kCentre, -plot.house.Centre()));
  // A plot starts unbuilt, with only its build button active.
  button.SetActive(false);
  return button.Add<Button>();
}

/// The builders of one hut share these.
struct Site {
  // These are references into the caller's data, so a Site serves only while the hut is being
  // built and must not be kept by a callback.
  const Plot& plot;
  Object& hut;
  Signs& signs;
  const Object& sounds;

  // The sounds object must already hold a child of this name with an XUSound: "build" for every
  // hut, and "pickup_" with the resource's key for each workshop.
  XUSound& Sound(const std::string& name) const { return sounds.Find(name)->Get<XUSound>(); }

  /// Gives the hut what all huts have.
  template <class Control, class View>
  View& Found() const {
    hut.Add<Control>().hutName = plot.hut;
    auto& view = hut.Add<View>();
    view.buildButton = AddBuildButton(hut, plot.hut, signs);
    view.infoButton = AddInfoButton(hut, plot, view);
    view.buildSound = Sound("build");
    // Both lists are filled in step, so a stage's number is its index in each, from 0 to 2.
    for (int stage = 0; stage < kHutStages; ++stage) {
      view.stageTemplates.push_back(HutLook(plot.hut, stage));
      view.previewTemplates.push_back(HutPreview(plot.hut, stage));
    }
    return view;
  }
};

void FoundWorkshop(const Site& site) {
  auto& view = site.Found<ProducingHutControl, ProducingHutView>();
  const ResourceName product = ObjectKeys::GetHutsResource(site.plot.hut);
  view.resourceSound = site.Sound("pickup_" + ObjectKeys::GetResString(product));
  AddStore(view, site.plot.hut, site.plot.store, site.signs);
}

void FoundStockade(const Site& site) {
  auto& view = site.Found<StockadeHutControl, StockadeHutView>();
  // The bar's sign hangs on the hut rather than on the info button, so it does not depend on that
  // button being active.
  view.healthSlider =
      AddHealthBar(site.signs.Add(site.hut, "sign", {-10, 225}), "icons/shield", theme::kGo);
}

void Found(const Site& site) {
  switch (site.plot.hut) {
    case HutName::yarlHut:
      return AddInfluenceMessages(site.Found<YarlHutControl, YarlHutView>(), site.signs);
    // The tower needs nothing beyond the common parts, so its view is not used further.
    case HutName::tower: site.Found<TowerHutControl, TowerHutView>(); return;
    case HutName::stockade: return FoundStockade(site);
    default: return FoundWorkshop(site);
  }
}

}  // namespace

std::vector<Ref<DecorativeHutControl>> AddHuts(Object& map, Signs& signs, const Object& sounds) {
  std::vector<Ref<DecorativeHutControl>> huts;
  for (const Plot& plot : kPlots) {
    Object& hut = Box(map, ObjectKeys::GetHutString(plot.hut), At(kCentre, plot.place));
    Found({plot, hut, signs, sounds});
    // The control is fetched through its base type, which works only once Found has added it. The
    // result follows the order of kPlots, from north to south, and not that of HutName.
    huts.emplace_back(hut.Get<DecorativeHutControl>());
  }
  // Added once, after the loop, since these messages are given the whole map and not a single hut.
  AddResourceMessages(map, signs);
  return huts;
}

}  // namespace yarl
