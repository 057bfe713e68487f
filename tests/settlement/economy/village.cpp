/*
 * Builds a miniature game for the settlement tests, with every object and reference wired by hand,
 * a rounded balance and a network that gives one fixed answer. The constructor writes the balance
 * to the data folder and registers the two scene builders, so it takes effect in the launches that
 * a test makes later. The small builders are stacked: blocks go into windows, windows and huts
 * into the game scene. `Enter` and `Play` launch and step through the loading scene, whose loader
 * sets up the words and the balance before it asks for the game scene. After that a test acts by
 * object path, so the names given to children here are part of what tests rely on.
 */
#include "settlement/economy/village.h"

#include "engine/audio/audio_source.h"
#include "engine/core/json.h"
#include "engine/motion/animator.h"
#include "engine/storage/resources.h"
#include "plugins/events/ad.h"
#include "plugins/remoteconfig/blx_configs_handler.h"
#include "screens/audio/xu_sound.h"
#include "screens/tutorial/tutorial_panel.h"
#include "screens/tutorial/tutorial_step.h"
#include "screens/widgets/influence_message.h"
#include "screens/windows/huts/build_popup.h"
#include "screens/windows/huts/info_popup.h"
#include "screens/windows/huts/invite_settlers_button.h"
#include "screens/windows/huts/upgrade_popup.h"
#include "settlement/balance/object_keys.h"
#include "settlement/balance/words.h"
#include "settlement/economy/collector/auto_collector.h"
#include "settlement/economy/huts/producing_hut_view.h"
#include "settlement/economy/huts/security_hut_control.h"
#include "settlement/economy/huts/security_hut_view.h"
#include "settlement/economy/huts/yarl_hut_control.h"
#include "settlement/economy/purchases/hut_purchase_control.h"
#include "settlement/economy/purchases/hut_purchase_view.h"
#include "settlement/economy/stock/resource_counters.h"
#include "settlement/economy/stock/resource_messages.h"
#include "settlement/persistence/game_scene_manager.h"
#include "support/fake_native.h"

namespace yarl {
namespace {

namespace Video = ZREvents::Ad::RewardedVideo;

/// One record with the members of every kind; each kind reads its own.
constexpr auto kHutRecord = R"({
  "newSkinLevels": [1, 3, 5],
  "build": {"price": {"wood": 60}},
  "upgrade": {
    "price": {"stone": 10}, "coeff": 2,
    "rate": {"price": {"stone": 10}, "coeff": 2},
    "capacity": {"price": {"iron": 10}, "coeff": 2}
  },
  "security": {"base": 10, "coeff": 4},
  "producing": {
    "rate": {"base": 4.5, "coeff": 1, "A": 1, "B": 2, "C": 4},
    "capacity": {"base": 20, "coeff": 2}
  }
})";

// Order matters twice here. Every starting amount becomes 100 before settlers and room get their
// own 4 and 8, and the shared hut record is laid over every hut before one hut departs from it.
void RoundOff(Json& config) {
  Json& start = config["baseParameters"]["resourcesInStart"];
  for (Json& amount : start) amount = 100;
  start.update({{"population", 4}, {"place", 8}});
  for (Json& hut : config["hutParameters"]) hut.update(ParseJson(kHutRecord));
  // This follows the loop, which would put the shared 20 back.
  config["hutParameters"]["yarlHut"]["producing"]["capacity"]["base"] = 24;
}

// Ignores what is asked: each request gets status 200 and the same body, in a transfer that has
// already ended when `Send` returns. No test has to wait for the network.
class ConfigService : public HttpClient {
 public:
  explicit ConfigService(std::string answer) : answer_(std::move(answer)) {}
  std::shared_ptr<const HttpTransfer> Send(HttpRequest /*request*/) override {
    return HttpTransfer::Ended({.status = 200, .body = answer_});
  }

 private:
  std::string answer_;
};

// Returns the component rather than the new object, so a reference can be wired in one expression;
// `object()` leads back to the object when more has to be hung on it.
template <class T>
T& Child(Object& parent, std::string name) {
  return parent.AddChild(std::move(name)).Add<T>();
}

// Gives back a builder, not an object. The name is captured by value because the builder is kept
// in template lists and runs long after this call has returned.
Template Look(std::string name) {
  return [name](Object& parent) -> Object& {
    Object& look = parent.AddChild(name);
    look.SetSize({200, 100});
    look.Add<Animator>();
    look.Add<AnimationSoundEffects>();
    return look;
  };
}

// Makes what all huts share and enters the control in the scene's list. The object is named by the
// hut's key and hangs directly under the root, which is why a path such as the key plus "/build"
// finds its button.
template <class Control, class View>
View& AddHut(GameSceneManager& scene, Object& root, HutName name) {
  Object& hut = root.AddChild(ObjectKeys::GetHutString(name));
  auto& control = hut.Add<Control>();
  control.hutName = name;
  scene.hutControl.emplace_back(control);
  auto& view = hut.Add<View>();
  view.hutPlace = hut.AddChild("place");
  // Three looks, one for each entry of "newSkinLevels" in the shared record. Placed huts and
  // previews use the same ones.
  view.stageTemplates = view.previewTemplates = {Look("stage0"), Look("stage1"), Look("stage2")};
  view.buildButton = Child<Button>(hut, "build");
  view.infoButton = Child<Button>(hut, "info");
  // A hut begins unbuilt, with only its build button on offer.
  view.infoButton->object().SetActive(false);
  return view;
}

// Splits the collector in two: the view goes on the store, the controller on the hut. The hut must
// already have its producing control with the name set, and the store its "counter" child, since
// both are looked up here.
void AddCollector(Object& hut, Object& store) {
  auto& view = store.Add<AutoCollectorView>();
  view.autoCollectButtonHolder = store.AddChild("holder");
  view.autoCollectButton = Child<Button>(*view.autoCollectButtonHolder, "collector");
  view.counterObject = store.Find("counter");
  view.timerText = Child<Text>(store, "timer");
  view.timerObject = view.timerText->object();
  auto& collector = hut.Add<AutoCollectorController>();
  collector.hutControl = hut.Get<ProducingHutControl>();
  collector.hutName = collector.hutControl->hutName;
  collector.collectorView = view;
}

void AddProducingHut(GameSceneManager& scene, Object& root, HutName name) {
  auto& view = AddHut<ProducingHutControl, ProducingHutView>(scene, root, name);
  Object& store = view.object().AddChild("store");
  // The store starts hidden, and so does everything added under it below, the collector's button
  // and timer included.
  store.SetActive(false);
  view.storeDisplay = store;
  view.pickUpResourcesButton = Child<Button>(store, "pickUp");
  view.resourcesImage = Child<Image>(store, "icon");
  view.highlight = store.AddChild("highlight");
  view.fillingCounterText = Child<Text>(store, "counter");
  view.fillingCounterBack = store.AddChild("back");
  // This comes last, because the collector borrows the "counter" made above.
  AddCollector(view.object(), store);
}

// Only the wood and stone huts get a store and a collector. The other three get the common parts
// and whatever their own views need, such as the hall's single influence message.
void AddHuts(GameSceneManager& scene, Object& root) {
  AddProducingHut(scene, root, HutName::woodHut);
  AddProducingHut(scene, root, HutName::stoneHut);
  auto& hall = AddHut<YarlHutControl, YarlHutView>(scene, root, HutName::yarlHut);
  hall.messageParents = {hall.object().AddChild("roof")};
  auto& message = Child<InfluenceMessage>(hall.object(), "influence");
  message.canvasGroup = message.object().Add<CanvasGroup>();
  message.messageText = message.object().Add<Text>();
  hall.messages = {message};
  AddHut<TowerHutControl, TowerHutView>(scene, root, HutName::tower);
  auto& stockade = AddHut<StockadeHutControl, StockadeHutView>(scene, root, HutName::stockade);
  stockade.healthSlider = Child<Slider>(stockade.object(), "health");
  // The health bar starts hidden; a test that sees it knows that the game has shown it.
  stockade.healthSlider->object().SetActive(false);
}

// Icon and number sit on the counter's own object, so the path of a counter is also the path of
// its text. The pool has two messages, enough for two to be on show together.
void AddBarAndMessages(Object& root) {
  auto& bar = Child<ResourceControl>(root, "bar");
  for (const ResourceName stock : kStocks) {
    auto& counter = Child<ResourceCounterNew>(bar.object(), ObjectKeys::GetResString(stock));
    counter.resourceName = stock;
    counter.resourceIcon = counter.object().Add<Image>();
    counter.resourceNumber = counter.object().Add<Text>();
    bar.resourceCounters.emplace_back(counter);
  }
  auto& pool = Child<ResourceMessagesPool>(root, "pool");
  for (const char* name : {"message0", "message1"}) {
    auto& message = Child<ResourceMessage>(pool.object(), name);
    message.canvasGroup = message.object().Add<CanvasGroup>();
    message.messageIcon = message.object().Add<Image>();
    message.messageText = message.object().Add<Text>();
    pool.messages.emplace_back(message);
  }
}

// Puts a purchase control, its view and three price counters on one object. The children have the
// same names in every block, so only the block's own path tells two of them apart: the build
// window has "Build/buy", and a block inside another window has its own name in between.
template <class Control, class View>
View& AddBlock(Object& block) {
  auto& control = block.Add<Control>();
  for (const auto resource : {ResourceName::wood, ResourceName::stone, ResourceName::iron}) {
    auto& counter = Child<ResourceCounterControl>(block, ObjectKeys::GetResString(resource));
    counter.resName = resource;
    Object& object = counter.object();
    counter.numberText = object.Add<Text>();
    control.resourceCounters.emplace_back(counter);
  }
  auto& view = block.Add<View>();
  view.buyButton = Child<Button>(block, "buy");
  view.rewardButton = Child<Button>(block, "video");
  view.errorMessage = Child<Text>(block, "error");
  // The error text starts out transparent, not inactive, so a test for it has to look at the
  // alpha.
  view.errorMessage->colour.a = 0;
  // Every block uses the same parameter name, the one that `remoteConfig` lists under "Rewards".
  view.paramName = "video";
  return view;
}

// Returns the control, so that a window can put its blocks straight into its list, in the order of
// the calls.
HutUpgradePurchaseControl& AddUpgradeBlock(Object& window, std::string name) {
  Object& block = window.AddChild(std::move(name));
  auto& view = AddBlock<HutUpgradePurchaseControl, HutUpgradePurchaseView>(block);
  view.newLevelText = Child<Text>(block, "level");
  view.currParameterText = Child<Text>(block, "now");
  view.nextParameterText = Child<Text>(block, "next");
  view.previewParent = block.AddChild("preview");
  // A look is 200 by 100, twice as wide as this, so a preview at its full size would not fit.
  view.previewParent->SetSize({100, 100});
  view.nextStageArrow = block.AddChild("arrow");
  return block.Get<HutUpgradePurchaseControl>();
}

// Gives a window its model, view, control and one close button. The control is returned because
// the caller still has to wire it, and the window itself can be reached from it.
template <class Model, class View, class Control>
Control& AddWindow(Object& canvas, std::string name) {
  Object& window = canvas.AddChild(std::move(name));
  window.Add<CanvasGroup>();
  window.Add<Model>();
  window.Add<View>().closeButtons = {Child<Button>(window, "close")};
  return window.Add<Control>();
}

// The whole window is one purchase block, so its buy button is "Build/buy", the path that
// `VillageTest::Build` presses.
Object& MakeBuildWindow(Object& canvas) {
  auto& control = AddWindow<BuildPopupModel, BuildPopupView, BuildPopupControl>(canvas, "Build");
  Object& window = control.object();
  auto& view = AddBlock<HutBuildPurchaseControl, HutBuildPurchaseView>(window);
  view.nameText = Child<Text>(window, "name");
  view.descriptionText = Child<Text>(window, "description");
  control.buildPurchaseControl = window.Get<HutBuildPurchaseControl>();
  return window;
}

Object& MakeHutWindow(Object& canvas) {
  auto& control = AddWindow<InfoPopupModel, InfoPopupView, InfoPopupControl>(canvas, "Info");
  Object& window = control.object();
  control.upgradePurchasesControl = {AddUpgradeBlock(window, "rate"),
                                     AddUpgradeBlock(window, "capacity"),
                                     AddUpgradeBlock(window, "other")};
  InfoPopupView& view = control.view();
  view.windowRT = window;
  view.hutNameText = Child<Text>(window, "name");
  view.pickupResourcesButton = Child<Button>(window, "storage");
  Object& storage = view.pickupResourcesButton->object();
  view.pickupResourcesBack = storage.Add<Image>();
  view.resourceIcon = Child<Image>(storage, "icon");
  view.storageFillingText = Child<Text>(storage, "filling");
  view.fullStorageText = Child<Text>(storage, "full");
  view.separator = window.AddChild("separator");
  auto& invite = Child<InviteSettlersButton>(window, "invite");
  invite.buttonText = invite.object().Add<Text>();
  invite.errorMessage = Child<Text>(invite.object(), "error");
  view.inviteSettlersButton = invite;
  return window;
}

Object& MakeUpgradeWindow(Object& canvas) {
  auto& control =
      AddWindow<UpgradePopupModel, UpgradePopupView, UpgradePopupControl>(canvas, "Upgrade");
  Object& window = control.object();
  control.upgradePurchasesControl = {AddUpgradeBlock(window, "first"),
                                     AddUpgradeBlock(window, "second")};
  window.Get<UpgradePopupView>().fade = Child<Button>(window, "fade");
  return window;
}

/// Its one step ends with a press of "Tutorial/done".
void AddTutorial(Object& canvas) {
  auto& control =
      AddWindow<TutorialPanelModel, TutorialPanelView, TutorialPanelControl>(canvas, "Tutorial");
  Object& window = control.object();
  control.view().speechBackRT = window.AddChild("bubble");
  control.view().speechText = Child<Text>(window, "speech");
  control.firstStep = window.Add<TutorialStep>();
  // Switched off so that the step does not run until it is enabled.
  control.firstStep->SetEnabled(false);
  control.firstStep->needToClick = {Child<Button>(window, "done")};
}

// The tutorial is put on the canvas at once. The other three windows are only registered, as
// makers under the type of their control, so a test finds no "Build" or "Info" until the game has
// opened it.
void BuildGameScene(Object& root) {
  auto& scene = Child<GameSceneManager>(root, "scene");
  scene.mapTemplate = Look("map");
  scene.objectsToShow = {root.AddChild("later")};
  scene.objectsToShow.front()->SetActive(false);
  Object& canvas = Child<Canvas>(root, "canvas").object();
  canvas.tag = "UI";
  canvas.Add<PopupManagerSpace::PopupManager>().popupTemplates = {
      {typeid(BuildPopupControl), MakeBuildWindow},
      {typeid(InfoPopupControl), MakeHutWindow},
      {typeid(UpgradePopupControl), MakeUpgradeWindow}};
  AddTutorial(canvas);
  AddHuts(scene, root);
  AddBarAndMessages(root);
  for (const char* sound : {"tap", "tap_building", "upgrade_building", "error"}) {
    Child<AudioSource>(root, sound).object().Add<XUSound>();
  }
}

// Runs once, when the loading scene starts. Words and balance come before the scene change, so
// that both are there when the huts and windows of the game scene start.
class Loader : public Component {
  void OnStart() override {
    // Words are their own keys, so that a test can see which were asked for.
    Words::SetSource([](std::string_view key) {
      return std::string(key == "inviteOffer" ? "populationNumber for influenceNumber" : key);
    });
    GameBalanceParser::Parse();
    Scenes::Load("game");
  }
};

void BuildLoadingScene(Object& root) {
  Child<SaveManager>(root, "SaveManager");
  Child<Loader>(root, "loader");
}

}  // namespace

// The first launch serves only to reach the shipped balance among the resources. The copy has to
// be in the data folder before `EditBalance` can read it, and the scenes are set after the quit,
// so this first run has neither of them.
VillageTest::VillageTest() {
  Launch();
  data.Write("blx_configs.json", Resources::Text("blx_configs", kShippedText).value());
  Quit();
  EditBalance(RoundOff);
  settings.scenes = {{"loading", BuildLoadingScene}, {"game", BuildGameScene}};
}

// The fakes go in first and the fixed answer then takes the place of the network port.
// `remoteConfig` is read here, at each launch, so a test has to change it before `Enter` or
// `Play`.
void VillageTest::FillPorts(Ports& ports) {
  FakeNative::Install(ports);
  ports.http = std::make_unique<ConfigService>(remoteConfig);
}

// Rewrites the file in place, so edits add up: a test's own edit starts from the rounded balance,
// and members outside "config" are written back as they were read.
void VillageTest::EditBalance(const std::function<void(Json&)>& edit) {
  Json document = ParseJson(ReadFile(data.path() / "blx_configs.json"));
  edit(document["config"]);
  data.Write("blx_configs.json", WriteJson(document));
}

void VillageTest::Enter() {
  Launch();
  StepIntoGameScene();
}

// The flag is set between the launch and the first steps, so the game scene already finds it when
// it starts.
void VillageTest::Play() {
  Launch();
  SavableObject::SetTutorCompleted(true);
  StepIntoGameScene();
}

// A failed assertion leaves only this function, not the test that called it, so the first failure
// reported is the one to look at.
void VillageTest::StepIntoGameScene() {
  BLXconfigsHandler::BLXConfigs();  // The first scene's load, which the purchase blocks read.
  Step(2);                          // One loads it, and one starts it.
  ASSERT_EQ(Scenes::ActiveName(), "game");
}

// The copy is taken before `Quit`, which may still save. The old folder is removed before the copy
// goes back, since `copy` refuses to overwrite files. Without the recursive option it does not go
// into subfolders, so this suits a profile made of plain files.
void VillageTest::Kill() {
  const TempFolder asItWas;
  std::filesystem::copy(profile.path(), asItWas.path());
  Quit();
  std::filesystem::remove_all(profile.path());
  std::filesystem::copy(asItWas.path(), profile.path());
}

// Raising the event would work on a hidden button too, so the check comes first: a test may only
// press what a player could.
void VillageTest::Press(std::string_view path) {
  const auto& button = At<Button>(path);
  ASSERT_TRUE(button.IsLive()) << path;
  button.onClick.Raise();
  Step();
}

// Adds the 60 wood that a hut costs and spends it again: 100 becomes 160, then 100. A test that
// changes the build price changes what is left over.
void VillageTest::Build(const std::string& hut) {
  ResourceControl::AddResources(ResourceName::wood, 60);
  Press(hut + "/build");
  Press("Build/buy");
}

// The answer changes before the event is raised, so a listener that asks at once already hears
// yes.
void VillageTest::MakeVideoReady() {
  FakeNative::Current().answers["isRewardedVideoReady"] = true;
  Video::OnReadyEvent();
}

// A started video is used up: readiness is withdrawn first, and `MakeVideoReady` is needed again
// before another one.
void VillageTest::StartVideo() {
  FakeNative::Current().answers["isRewardedVideoReady"] = false;
  Video::OnImpressionEvent();
}

void VillageTest::CloseVideo() { Video::OnClosedEvent(); }

}  // namespace yarl
