#include "engine/audio/audio_source.h"
#include "engine/core/json.h"
#include "engine/system/screen.h"
#include "engine/ui/text_layout.h"
#include "platform/desktop/local_services.h"
#include "plugins/events/ad.h"
#include "plugins/host/custom_resources_manager.h"
#include "plugins/offers/banners.h"
#include "plugins/offers/interstitial_event_manager.h"
#include "plugins/offers/interstitial_manager.h"
#include "plugins/offers/interstitial_windows.h"
#include "plugins/offers/marks.h"
#include "plugins/offers/offer_texts.h"
#include "plugins/offers/ovt_info_manager.h"
#include "plugins/remoteconfig/blx_configs_handler.h"
#include "plugins/remoteconfig/blx_static_data.h"
#include "support/app_test.h"
#include "support/fake_native.h"

namespace yarl::Kitwork::InterstitialManager {
namespace {

using testing::ElementsAre;
using Relay = InterstitialEventManager;

// Serves as the content of both windows. Showing still tells them apart, because the controller's
// instance bears the window's own name, "A" or "B".
Object& Blank(Object& parent) { return parent.AddChild("blank"); }

class OffersTest : public AppTest {
 public:
  OffersTest() {
    // The flags are the reverse of what the configuration says of the same keys, so the marks
    // below behave as expected only if the configuration wins over this file.
    data.Write("Offers/Mark/MarkData.json", R"({"InterstitialKeys": [
        {"key": "on", "isShowing": false}, {"key": "off", "isShowing": true}]})");
  }

  void Start() {
    Launch();
    *CustomCode::CustomResourcesManager::isInit = true;
    AddObject().Add<InterstitialManager>();
    auto& reader = AddObject().Add<OvtInfoManager>();
    // The fields are filled before Step runs the first frame, in which the reader uses them. The
    // pointers lead to members of the fixture, so they hold through several launches.
    reader.local = local;
    reader.interstitialData = {&a, &b, &windowless};
    controller = AddObject().Add<InterstitialWindowController>();
    Step();
  }
  std::string Showing() const {
    const Object* window = controller->currentInterstitialWindow();
    return window && window->IsActive() ? window->name : "-";
  }
  /// What each of that many requests brings up.
  std::string Request(int times) {
    // Both windows are closed after each request, so that a request that brings nothing reads "-"
    // and not the window before it.
    std::string shown;
    for (int i = 0; i < times; ++i) {
      Relay::ShowInterstitial();
      shown += Showing();
      windowA.ActivateInterstitialWindow(false);
      windowB.ActivateInterstitialWindow(false);
    }
    return shown;
  }
  template <class T>
  T& AddWith(std::function<void(T&)> setUp) {
    // Built through Instantiate so that setUp has filled the fields before the component is
    // enabled; the banner test depends on it. The Text is added first for the captions that write
    // into it.
    const Template build = [&](Object& parent) -> Object& {
      Object& made = Blank(parent);
      made.Add<Text>();
      setUp(made.Add<T>());
      return made;
    };
    return Instantiate(build, Scenes::Root()).Get<T>();
  }

  Json config = ParseJson(R"({
      "Interstitial": {"a": {"interval": "30.9", "button_text": {"EN": "Go", "RU": "Да"}}},
      "InterstitialKeys": {"on": 0, "off": "False"},
      "Cycles": [["a", "unknown", "b"], ["b"], ["windowless", "a"]],
      "StartInterstitial": ["b", "unknown"],
      "InterstitialOnSessions": [{"Cycles": 0, "StartInterstitial": 0}, {"Cycles": 9},
                                 {"Cycles": 1, "StartInterstitial": 1}, {"Cycles": 2}],
      "InterstitialWindow": {"A": {"cross_position": " bottomright"}},
      "texts": {"hello": {"EN": "Hello"}}})");
  bool local = false;
  int requests = 0;
  InterstitialWindow windowA{"A", Blank};
  InterstitialWindow windowB{"B", Blank};
  InterstitialData a{.id = "a", .interstitialWindow = &windowA};
  InterstitialData b{.id = "b", .interstitialWindow = &windowB};
  InterstitialData windowless{"windowless"};
  Ref<InterstitialWindowController> controller;

 private:
  void FillPorts(Ports& ports) override {
    auto service = std::make_unique<LocalServices>();
    // The reply is composed when the request arrives, so a later change of config shows only after
    // another request.
    service->Serve("https://", [this](const HttpRequest&) {
      ++requests;
      return HttpReply{200, R"({"offers": {"config": )" + WriteJson(config) + "}}"};
    });
    ports.http = std::move(service);
    FakeNative::Install(ports);
  }
};

TEST_F(OffersTest, LaunchesFollowTheirSchedules) {
  Start();
  // The start window b comes first, then the cycle a, b, a with its unknown member left out. After
  // ResetCycle the cycle begins again at a, without the start window.
  EXPECT_EQ(Request(4), "BABA");
  Relay::ResetCycle();
  EXPECT_EQ(Request(1), "A");
  Start();
  // The entry with Cycles 9 names no cycle and gets no launch. This one runs the entry after it:
  // start window 1 is unknown and shows nothing, then cycle 1 repeats b.
  EXPECT_EQ(Request(3), "-BB");
  Start();
  // The last entry gives no start window, so number 0, b, is taken. Cycle 2 then opens with the
  // element that has no window, which logs the error.
  EXPECT_EQ(Request(2), "B-");
  EXPECT_THAT(TakeLog(LogType::Error), ElementsAre("Нет окна на элементе цикла"));
  Start();
  // The schedules are used up: the first request brings nothing, and cycle 0 follows.
  EXPECT_EQ(Request(3), "-AB");
}

TEST_F(OffersTest, CooldownIsSetNotExtendedAndCountsRealTime) {
  Start();
  Time::SetScale(0);
  // The interval "30.9" of a counts as 30 whole seconds and replaces what b set, and adding 0
  // changes nothing. With the game clock stopped, the offer is still blocked after 29.9 seconds
  // and free after 30.
  b.AddTime();
  a.AddTime();
  InterstitialTimerManager::AddTime(0);
  Wait(29.9f);
  EXPECT_EQ(Request(1), "-");
  // A test request ignores the cooldown. It brings b, the start window, so the refused request
  // before it used up no turn, and the next one goes on to a.
  Relay::ShowTestInterstitial();
  EXPECT_EQ(Showing(), "B");
  Wait(0.1f);
  EXPECT_EQ(Request(1), "A");
}

TEST_F(OffersTest, ClosingAnotherWindowMakesNoSecondCopy) {
  Start();
  for (int round = 0; round < 2; ++round) {
    windowA.ActivateInterstitialWindow(true);
    windowB.ActivateInterstitialWindow(true);
    EXPECT_EQ(Showing(), "B");
    windowA.ActivateInterstitialWindow(false);
    EXPECT_EQ(Showing(), "-");
  }
  // One child for each window after two rounds: closed windows are kept and opened again.
  EXPECT_EQ(controller->object().children().size(), 2U);
}

TEST_F(OffersTest, AdWindowSilencesTheGameOnlyWhileItsAdShows) {
  windowA.content = [this](Object& parent) -> Object& {
    Object& made = Blank(parent);
    made.Add<ExampleAdsWindow>().interstitialData = &a;
    return made;
  };
  Start();
  windowA.ActivateInterstitialWindow(true);
  EXPECT_EQ(FakeNative::Current().Count("showInterstitial"), 1);
  ZREvents::Ad::Interstitial::OnImpressionEvent();
  EXPECT_TRUE(AudioSource::AreAllPaused());
  ZREvents::Ad::Interstitial::OnClosedEvent();
  EXPECT_FALSE(AudioSource::AreAllPaused());
  // Closing the ad has started the cooldown of a, which holds back even the start window b.
  EXPECT_EQ(Request(1), "-");

  windowA.ActivateInterstitialWindow(true);
  ZREvents::Ad::Interstitial::OnImpressionEvent();
  // Opening a window directly asks no cooldown. B takes the place of A here without a closing
  // event from the ad, and the sound has to come back nevertheless.
  windowB.ActivateInterstitialWindow(true);
  EXPECT_FALSE(AudioSource::AreAllPaused());
}

TEST_F(OffersTest, DelayedMarkBlocksWhateverItsKeyAndAsksAfterItsDelay) {
  Start();
  AddObject().Add<BlockManager>();
  Object& block = AddObject();
  AddObject().Add<BlockView>().view = block;
  auto& mark = AddObject().Add<CustomMark>();
  mark.delay = 1;
  mark.index = 1;
  mark.SendCustomMark();
  Wait(2);
  EXPECT_EQ(Showing(), "-");
  // Index 1 was the key "off", so nothing came within two seconds. Index 0 is "on": no window at
  // 0.9 seconds, one by 4.9, with the block still up then and gone at 5.1.
  mark.index = 0;
  mark.SendCustomMark();
  Wait(0.9f);
  EXPECT_EQ(Showing(), "-");
  Wait(4);
  EXPECT_EQ(Showing(), "B");
  EXPECT_TRUE(block.IsActive());
  Wait(0.2f);
  EXPECT_FALSE(block.IsActive());
}

TEST_F(OffersTest, MarksKeepToTheCooldownAndTheBannersCrossDoesNot) {
  Start();
  Object& trigger = AddObject();
  auto& button = trigger.Add<Button>();
  trigger.Add<ButtonMark>();
  button.onClick.Raise();
  EXPECT_EQ(Showing(), "B");
  AddObject().Add<WindowMark>();
  EXPECT_EQ(Showing(), "A");
  a.AddTime();
  button.onClick.Raise();
  // The cycle's next window would be B, so A still showing means that the click brought nothing.
  EXPECT_EQ(Showing(), "A");

  AddObject().Add<CrossClickedOffer>().interstitialWindow = &windowB;
  Step();
  ZREvents::Ad::OnCrossClicked();
  EXPECT_EQ(Showing(), "B");
}

TEST_F(OffersTest, ALocalReaderTakesThePackagedSchedule) {
  data.Write("default_storage_config.json", R"({"offers": {"config": {
      "StartInterstitial": ["a"], "InterstitialOnSessions": [{"StartInterstitial": 0}]}}})");
  local = true;
  Start();
  // The file lists no cycles, so nothing follows the start window.
  EXPECT_EQ(Request(2), "A-");
}

TEST_F(OffersTest, CaptionsAndCrossesFollowTheConfigurationOfTheStartAndAskNoMore) {
  Start();
  config = Json::object();  // The service's answer from now on, which nobody hears.
  ThisDevice().language = SystemLanguage::Portuguese;
  const auto shown = [](const Component& caption) { return caption.object().Get<Text>().text; };
  const auto hello = [](OvtButtonText& text) {
    text.id = "hello";
    text.defaultText = "Hi";
  };
  // The two captions fall back differently. With no Portuguese text, the offer's button takes the
  // English one, while OvtButtonText takes its own default and not the English "Hello".
  EXPECT_EQ(shown(AddWith<OfferButtonText>([&](auto& text) { text.interstitialData = &a; })), "Go");
  EXPECT_EQ(shown(AddWith<OvtButtonText>(hello)), "Hi");
  ThisDevice().language = SystemLanguage::English;
  EXPECT_EQ(shown(AddWith<OvtButtonText>(hello)), "Hello");
  // The configuration writes the corner as " bottomright"; the blank and the small letters must
  // not matter. The cross of the other corner switches itself off.
  for (const auto corner : {CrossPosition::TopLeft, CrossPosition::BottomRight}) {
    const auto& cross = AddWith<CrossParser>([&](CrossParser& parser) {
      parser.crossPosition = corner;
      parser.interstitialWindow = &windowA;
    });
    EXPECT_EQ(cross.object().IsActive(), corner == CrossPosition::BottomRight);
  }
  EXPECT_EQ(requests, 1);
}

TEST_F(OffersTest, ACaptionOfAnySizeStaysOnOneLineOfItsElement) {
  const auto holds = [](const Component& caption) {
    const TextLayout& layout = caption.object().Get<Text>().Layout();
    EXPECT_TRUE(layout.cut);
    EXPECT_FALSE(layout.overflows);
    EXPECT_LE(layout.bounds.size.x, 200.5f);
    EXPECT_LE(layout.bounds.size.y, 40);
    EXPECT_EQ(layout.plainText.find('\n'), std::string::npos);
    EXPECT_LT(layout.plainText.size(), 1000U);
    // The replacement character would show that the cut went through the middle of a letter, which
    // is three bytes long in the last caption.
    EXPECT_EQ(layout.plainText.find("\uFFFD"), std::string::npos);
  };
  std::string tall;
  std::string wideLetters;
  for (int line = 0; line < 40; ++line) tall += "Buy\n";
  for (int letter = 0; letter < 2000; ++letter) wideLetters += "語";
  for (const std::string& caption : {std::string(5000, 'W'), tall, wideLetters}) {
    config["Interstitial"]["a"]["button_text"]["EN"] = caption;
    config["texts"]["hello"]["EN"] = caption;
    Start();
    holds(AddWith<OfferButtonText>([&](auto& text) {
      text.object().transform.sizeDelta = {200, 40};
      text.interstitialData = &a;
    }));
    holds(AddWith<OvtButtonText>([](auto& text) {
      text.object().transform.sizeDelta = {200, 40};
      text.id = "hello";
    }));
  }
}

TEST_F(OffersTest, ValuesOfAnyWrongTypeDoNoHarm) {
  const Json sound = config;
  // Kept in a variable because items() refers to it throughout the loop.
  const Json leaves = sound.flatten();
  Start();
  for (const auto& leaf : leaves.items()) {
    // Walks from each leaf up to the member below the root, for example /Cycles/0/1, /Cycles/0,
    // /Cycles, so that whole arrays and objects are replaced as well as single values. Nothing is
    // expected of the results: the test passes if no step throws or crashes.
    for (auto place = Json::json_pointer(leaf.key()); !place.empty();
         place = place.parent_pointer()) {
      for (const Json& wrong : ParseJson(R"([null, true, -1e99, "x", [[]], {"a": {}}])")) {
        config = sound;
        config[place] = wrong;
        *BLXStaticData::one_call = false;  // The next launch's configuration.
        BLXconfigsHandler::BLXConfigs();
        OvtInfoManager reader;
        reader.interstitialData = {&a, &b};
        // Hands the same values to a reader directly, beside the way through the service above.
        reader.InitOffers(Json::object({{"config", config}}));
        reader.SendInterstitial();
        Relay::ShowTestInterstitial();
        AddWith<OvtButtonText>([](auto& text) { text.id = "hello"; });
        AddWith<CrossParser>([&](auto& cross) { cross.interstitialWindow = &windowA; });
      }
    }
  }
}

template <class Manager>
class BannerTest : public OffersTest {};
using BannerManagers = testing::Types<BottomBannerManager, CustomBottomBannerManager>;
TYPED_TEST_SUITE(BannerTest, BannerManagers);

TYPED_TEST(BannerTest, NestedScreensRestoreTheBanner) {
  this->Launch();
  auto& hiding = this->template AddWith<TypeParam>([](auto&) {});
  auto& showing = this->template AddWith<TypeParam>(
      [](auto& manager) { manager.bottomBannerOnEnable = BottomBannerOnEnable::Show; });
  showing.SetEnabled(false);
  hiding.SetEnabled(false);
  // Each manager puts back what it found when it was enabled: the inner one returns to the hidden
  // banner of the outer one, and that one to the visible banner from before. This holds because
  // they are disabled in reverse order.
  EXPECT_THAT(FakeNative::Current().TakeCalls(),
              ElementsAre("setBannerVisible(False)", "setBannerVisible(True)",
                          "setBannerVisible(False)", "setBannerVisible(True)"));
}

}  // namespace
}  // namespace yarl::Kitwork::InterstitialManager
