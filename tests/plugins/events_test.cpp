#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/storage/stores.h"
#include "plugins/config/build_config.h"
#include "plugins/events/ad.h"
#include "plugins/events/gdpr.h"
#include "plugins/events/internet.h"
#include "plugins/events/policy.h"
#include "plugins/events/sharing.h"
#include "plugins/events/social.h"
#include "plugins/events/zr_events.h"
#include "plugins/native_plugin_test.h"

namespace yarl::ZREvents {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class EventsTest : public NativePluginTest {
 protected:
  ZREvents& StartPlugin(const std::function<void(ZREvents&)>& configure = {}) {
    Instantiate(
        [&](Object& root) -> Object& {
          auto& plugin = root.AddChild("plugin").Add<ZREvents>();
          if (configure) configure(plugin);
          return plugin.object();
        },
        Scenes::Root());
    Step(5);
    startCalls = native().TakeCalls();
    TakeLines();
    return **ZREvents::Instance;
  }

  Lines Deliver(std::string method, std::string text = {}) {
    native().Send(std::move(method), std::move(text));
    Step();
    return TakeHeard();
  }

  void SendAd(std::string_view kind, std::string_view event) {
    native().SendAd(kind, event);
    Step();
  }

  Lines startCalls;
};

TEST_F(EventsTest, AFailedCallAnswersItsFallbackAndIsLogged) {
  native().failing = {"isInterstitialReady", "addAdListener"};
  native().answers["getTosUrl"] = 7;
  NativeBridge::SetDebugMode(true);

  EXPECT_FALSE(Ad::Interstitial::IsReady());
  EXPECT_EQ(Policy::GetTosUrl(), "");
  NativeBridge::AddAdListener("ear", "banner");

  EXPECT_THAT(TakeLog(LogType::Exception), SizeIs(3));
  EXPECT_THAT(
      TakeLines(),
      ElementsAre(
          "ZREvents: Call Android. IsInterstitialReady: False", "ZREvents: Call Android. GetTosUrl",
          "ZREvents: TRYING TO ADD LISTENER", "ZREvents: EXCEPTION AT ADD LISTENER",
          "ZREvents: Call Android. AddAdListener. gameObjectName: ear; bannerType: banner"));
  EXPECT_EQ(native().classLookups, 1);
}

TEST_F(EventsTest, SomeOperationsNeverReachTheNativeSide) {
  NativeBridge::SetDebugMode(true);
  Sharing::Share("too early", {});
  Policy::StartGDPR();
  EXPECT_FALSE(Policy::IsBasePolicyAccepted());

  EXPECT_EQ(native().classLookups, 0);
  EXPECT_THAT(TakeLines(), ElementsAre("ZREvents: Call Android. Share"));
  EXPECT_THAT(TakeLog(LogType::Log),
              ElementsAre("Call Android. StartGDPR", "Call Android. IsBasePolicyAccepted"));
}

TEST_F(EventsTest, LogOnlyBridgesTraceInTheirOwnWords) {
  MacBridge mac;
  UWPBridge uwp;
  for (INativeBridge* bridge : std::initializer_list<INativeBridge*>{&mac, &uwp}) {
    bridge->ShowInterstitial();
    bridge->DebugMode = true;
    bridge->IsCommercialReady();
    bridge->GetPrivacyUrl();
    bridge->IsPolicyShown();
    bridge->StartGDPR();
  }
  EXPECT_THAT(TakeLines(), ElementsAre("ZREvents: Call macOS. Bridge IsCommercialReady: False",
                                       "ZREvents: Call macOS. GetPrivacyUrl: ",
                                       "ZREvents: Call macOS. IsPolicyShown: False",
                                       "ZREvents: Call UWP. IsCommercialReady: False",
                                       "ZREvents: Call UWP. GetPrivacyURL",
                                       "ZREvents: Call UWP. IsPolicyShown"));
  EXPECT_THAT(TakeLog(LogType::Log), ElementsAre("Call macOS. StartGDPR", "Call UWP. StartGDPR"));
  EXPECT_EQ(native().classLookups, 0);
}

TEST_F(EventsTest, OddAnswersGiveNoNetworksAndASecondAskForTheBanner) {
  for (const char* answer : {"", "[]", "{\"a\": 1}", "[\"cut"}) {
    native().answers["getSocialNetworks"] = answer;
    EXPECT_THAT(Sharing::GetSocialNetworks(), IsEmpty()) << answer;
  }
  native().answers["getBannerHeight"] = 50;
  EXPECT_EQ(Ad::Banner::GetBannerHeight(), 50);
  EXPECT_EQ(Ad::Banner::GetBannerWidth(), 0);
  EXPECT_EQ(native().Count("getBannerHeight"), 1);
  EXPECT_EQ(native().Count("getBannerWidth"), 2);
}

TEST_F(EventsTest, OneOfTwoComponentsStartsAndCatchesUpWithTheCross) {
  Ad::EnableCross(false);
  const Subscription early = ZREvents::isInitPlugin([&] { heard.emplace_back("early"); });
  const Ref<Object> first = AddObject().Add<ZREvents>().object();
  StartPlugin();
  const Subscription late = ZREvents::isInitPlugin([&] { heard.emplace_back("late"); });

  EXPECT_THAT(
      startCalls,
      ElementsAre("enableCross(ZREvents, onCrossClicked)", "addAdListener(ZREvents, banner)",
                  "addAdListener(ZREvents, interstitial)", "addAdListener(ZREvents, video)",
                  "addAdListener(ZREvents, rewardedVideo)", "addAdListener(ZREvents, sharing)",
                  "addAdListener(ZREvents, internet)", "addAdListener(ZREvents, policy)"));
  EXPECT_THAT(heard, ElementsAre("early", "late"));
  EXPECT_EQ(Scenes::Find("plugin"), nullptr);
  Open("game");
  EXPECT_EQ(Scenes::Find("ZREvents"), first.Get());
}

TEST_F(EventsTest, EachEventIsForwardedOnceHoweverTheHostSwitches) {
  *ZREvents::customCodeEnable = *ZREvents::ccAutoInterstitial = true;
  StartPlugin([](ZREvents& plugin) { plugin.AutoInterstitial = false; });

  for (const bool forwarding : {true, false, true}) {
    *ZREvents::ccAutoInterstitial = forwarding;
    for (const float scale : {0.5f, 1.f, 0.f, 0.f, 0.5f}) {
      Time::SetScale(scale);
      Step();
    }
    ZREvents::OnApplicationInactive();
    const Lines all{"pauseScene()", "resumeScene()", "applicationInactive()"};
    EXPECT_EQ(native().TakeCalls(), forwarding ? all : Lines());
  }
}

TEST_F(EventsTest, ANewSceneIsAnnouncedOnlyWhereTheRulesAllow) {
  ZREvents& plugin = StartPlugin();
  const auto announced = [&](std::string_view scene) {
    Open(scene);
    return native().TakeCalls() == Lines{"newScene()"};
  };
  *plugin.autoInterstitialScenes = {{"loading"}, {"game"}};
  EXPECT_FALSE(announced("loading")) << "after the host's scene";
  EXPECT_TRUE(announced("game"));
  EXPECT_FALSE(announced("game")) << "reloaded";

  *plugin.autoInterstitialScenes = {{"loading", true}, {"Game"}};
  EXPECT_FALSE(announced("loading")) << "skipped";
  EXPECT_FALSE(announced("game")) << "not listed";

  plugin.autoInterstitialScenes = nullptr;
  EXPECT_TRUE(announced("loading"));
  const Subscription forbid =
      Scenes::OnLoaded().Subscribe([](const auto&) { AddObject("NoNewSceneInterstitial"); });
  EXPECT_FALSE(announced("game"));
}

TEST_F(EventsTest, TheSceneListFollowsTheProject) {
  using testing::FieldsAre;
  EXPECT_THAT(*AutoInterstitialScene::UpdateList(nullptr, false), IsEmpty());
  ZRConfigsParser::ZRProjectInfoInside::values->autoInterstitialScenes = {"game"};
  const auto list = AutoInterstitialScene::UpdateList(nullptr, false);
  list->push_back({"shop"});
  EXPECT_THAT(*AutoInterstitialScene::UpdateList(list, false),
              ElementsAre(FieldsAre("game", false), FieldsAre("shop", false)));
  EXPECT_THAT(*AutoInterstitialScene::UpdateList(list, true),
              ElementsAre(FieldsAre("game", false), FieldsAre("shop", true)));
}

TEST_F(EventsTest, AdMessagesRaiseTheirEventsAndBrokenOnesDoNoHarm) {
  StartPlugin();
  Hear(*Ad::Unknown, "unknown");
  Hear(*Ad::Interstitial::Ready, "interstitial ready");
  Hear(*Ad::Interstitial::CommercialReady, "interstitial commercialReady");
  Hear(*Ad::Interstitial::Impression, "interstitial imp");
  Hear(*Ad::Interstitial::Closed, "interstitial closed");
  Hear(*Ad::Interstitial::Unknown, "interstitial success");
  Hear(*Ad::RewardedVideo::Ready, "rewardedVideo ready");
  Hear(*Ad::RewardedVideo::Impression, "rewardedVideo imp");
  Hear(*Ad::RewardedVideo::Closed, "rewardedVideo closed");
  Hear(*Ad::RewardedVideo::Unknown, "rewardedVideo commercialReady");
  Hear(*Ad::RewardedVideo::Success, "rewardedVideo success");
  for (const std::string kind : {"interstitial", "rewardedVideo"}) {
    for (const std::string event : {"ready", "commercialReady", "imp", "success", "closed"}) {
      SendAd(kind, event);
      EXPECT_THAT(TakeHeard(), ElementsAre(testing::StartsWith(kind + ' ' + event)));
    }
  }
  SendAd("banner", "closed");
  EXPECT_THAT(TakeHeard(), ElementsAre("unknown"));
  EXPECT_THAT(TakeLines(), IsEmpty());

  for (const std::string& text :
       Lines{"", "closed", "[1]", R"({"bannerType": 3})", "{\"\xff", std::string(100'000, '[')}) {
    EXPECT_THAT(Deliver("onAdEvent", text), ElementsAre("unknown"));
    EXPECT_EQ(TakeLines(), Lines{"ZREvents: Error Parse Event. json : " + text});
  }
}

TEST_F(EventsTest, ARewardIsRoundedOrElseLoggedAndZero) {
  StartPlugin();
  Hear(*Ad::RewardedVideo::Success, "reward");
  const std::vector<std::tuple<std::string, int, int>> cases{
      {R"({"reward": 2.5})", 2, 0},   {R"({"reward": 3.5})", 4, 0},
      {R"({"reward": "12"})", 12, 0}, {"{}", 0, 0},
      {R"({"reward": 1e10})", 0, 1},  {R"({"reward": "much"})", 0, 1},
      {R"({"reward": []})", 0, 1},    {"5", 0, 1}};
  for (const auto& [rewardData, reward, errors] : cases) {
    SCOPED_TRACE(rewardData);
    const std::string start = R"({"bannerType": "rewardedVideo", "event": "success", "data": )";
    EXPECT_THAT(Deliver("onAdEvent", start + rewardData + "}"),
                ElementsAre("reward " + std::to_string(reward)));
    EXPECT_THAT(TakeLog(LogType::Error), SizeIs(errors));
  }
}

TEST_F(EventsTest, ConsentSharingAndConnectionMessagesRaiseTheirEvents) {
  StartPlugin();
  Hear(Policy::Ready, "ready");
  Hear(Policy::Shown, "shown");
  Hear(Policy::Error, "error");
  Hear(Policy::Revoked, "revoked");
  Hear(Policy::Unknown, "unknown");
  Hear(*Sharing::Completed, "shared");
  Hear(*Sharing::Canceled, "canceled");
  Hear(*Sharing::Error, "unshared");
  Hear(*Internet::Succeeded, "online");
  Hear(*Internet::NotEstablished, "offline");
  Hear(*ZREvents::InterstitialFailedEvent, "failed");
  const std::vector<std::tuple<std::string, std::string, Lines>> cases{
      {"onPolicyHandler", R"({"event": "ready", "type": "base"})", {"ready"}},
      {"onPolicyHandler", R"({"event": "shown"})", {"shown"}},
      {"onPolicyHandler", R"({"event": "revoked", "type": "base"})", {"revoked base"}},
      {"onPolicyHandler", R"({"event": "error", "type": 4})", {"error none"}},
      {"onPolicyHandler", R"({"event": "other", "type": "base"})", {}},
      {"onPolicyHandler", "ready", {}},
      {"onShareHandler", R"({"result": "complete"})", {"shared"}},
      {"onShareHandler", R"({"result": "canceled"})", {"canceled"}},
      {"onShareHandler", R"({"result": "error", "errorText": "no"})", {R"(unshared "no")"}},
      {"onShareHandler", R"({"result": "error"})", {"unshared null"}},
      {"onShareHandler", R"({"network": "mail"})", {}},
      {"onShareHandler", R"("complete")", {}},
      {"onInternetConnection", "true", {"online"}},
      {"onInternetConnection", "True", {"offline"}},
      {"onInterstitialFailed", "", {"failed"}}};
  for (const auto& [method, text, raised] : cases) EXPECT_EQ(Deliver(method, text), raised) << text;
  EXPECT_THAT(TakeLog(LogType::Error), SizeIs(1));
}

TEST_F(EventsTest, ALockedCrossLetsOneClickThrough) {
  StartPlugin();
  Hear(*Ad::CrossClicked, "cross");
  Ad::EnableCross(true);
  EXPECT_THAT(Deliver("onCrossClicked"), SizeIs(1));
  EXPECT_THAT(Deliver("onCrossClicked"), IsEmpty());
  Ad::UnlockCross();
  EXPECT_THAT(Deliver("onCrossClicked"), SizeIs(1));
  Ad::EnableCross(false);
  EXPECT_THAT(Deliver("onCrossClicked"), SizeIs(1));
}

TEST_F(EventsTest, AutoPauseHoldsTimeAndSoundUntilTheInterstitialCloses) {
  StartPlugin([](ZREvents& plugin) { plugin.AutoPause = true; });
  Time::SetScale(0.5f);
  SendAd("interstitial", "imp");
  SendAd("interstitial", "imp");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(AudioSource::AreAllPaused());
  SendAd("interstitial", "closed");
  EXPECT_EQ(Time::Scale(), 0.5f);
  EXPECT_FALSE(AudioSource::AreAllPaused());

  SendAd("interstitial", "imp");
  Open("game");
  Time::SetScale(2);
  Step();
  EXPECT_EQ(Time::Scale(), 0) << "a new scene does not lift the pause";
  SendAd("interstitial", "closed");
  Step(2);
  EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(EventsTest, ConsentIsShownOneGameSecondAfterThePluginStarts) {
  AddObject().Add<GDPR>();
  Wait(2);
  EXPECT_THAT(native().TakeCalls(), IsEmpty());
  StartPlugin();
  Open("game");
  Time::SetScale(0);
  Wait(2);
  EXPECT_EQ(native().Count("showPolicyContent"), 0);
  Time::SetScale(1);
  Wait(3);
  EXPECT_EQ(native().Count("showPolicyContent"), 1);
}

TEST_F(EventsTest, ManyThreadsMaySubscribeToConsentAtOnce) {
  int raises = 0;
  std::vector<std::vector<Subscription>> held(4);
  {
    std::vector<std::jthread> threads;
    for (auto& own : held) {
      threads.emplace_back([&] {
        for (int i = 0; i < 200; ++i) own.push_back(Policy::Shown.Subscribe([&] { ++raises; }));
        own.resize(100);
      });
    }
  }
  Policy::OnShownEvent();
  EXPECT_EQ(raises, 400);
}

class StatusSequenceTest : public EventsTest {
 protected:
  void Begin(bool isProcess) {
    ZREvents& plugin = StartPlugin();
    native().answers["setInterstitialListener"] = true;
    ASSERT_TRUE(ZREvents::isShowStartPopup());
    Hear(*ZREvents::EndShowStatus, "end");
    ZREvents::ChangeStatus
        ->Subscribe([this](const std::string& text, float) { heard.push_back(text); })
        .Detach();
    plugin.SetStatusInside({"one", "two", "three"}, isProcess);
  }
};

TEST_F(StatusSequenceTest, WithoutAnAdItTakesFifteenToThirtySeconds) {
  EXPECT_FALSE(ZREvents::isShowStartPopup());
  Begin(false);
  Wait(14.9f);
  EXPECT_THAT(heard, testing::Not(testing::Contains("end")));
  Wait(15.2f);
  EXPECT_THAT(heard, ElementsAre("two", "three", "end"));
  EXPECT_EQ(native().Count("removeInterstitialListener"), 1);
  EXPECT_FALSE(Preferences::HasKey("LastStartupDay"));
  EXPECT_FALSE(ZREvents::isShowStartPopup());
}

TEST_F(StatusSequenceTest, ALoadedAdEndsItAndIsTheLastForTheDay) {
  Begin(false);
  native().Send("onInterstitialLoaded");
  Wait(0.6f);
  EXPECT_THAT(heard, ElementsAre("end"));

  for (const int day : {10, 11}) {
    launchTime.day = day;
    Launch();
    StartPlugin();
    native().answers["setInterstitialListener"] = true;
    EXPECT_EQ(ZREvents::isShowStartPopup(), day == 11);
    EXPECT_TRUE(ZREvents::isShowExitPopup());
  }
}

TEST_F(StatusSequenceTest, ALoadedAdOnlyHurriesRealWork) {
  Begin(true);
  native().Send("onInterstitialLoaded");
  Wait(6.6f);
  EXPECT_THAT(heard, ElementsAre("two", "three", "end"));
}

TEST_F(EventsTest, BirthdaysAreReadInEachNetworksOwnOrder) {
  const auto fb = [](const char* text) -> ZRSocialAPI { return SocialAPI::FB().SetBirthday(text); };
  const auto vk = [](const char* text) -> ZRSocialAPI { return SocialAPI::VK().SetBirthday(text); };
  // Today is the tenth of March 2026.
  const std::vector<std::tuple<ZRSocialAPI, std::string, std::string>> cases{
      {fb("10/02/2000"), "2000:10:02", "25"},
      {fb("/3//9/2000"), "2000:03:09", "26"},
      {fb("12/25/2026"), "2026:12:25", "-1"},
      {fb("12/25"), "0000:12:25", ""},
      {fb("12/25/abc"), "0000:12:25", ""},
      {fb("02/29"), "", ""},
      {fb("02/30/2000"), "", ""},
      {fb("12/25/0"), "", ""},
      {fb(""), "", ""},
      {vk("20.02.1990"), "1990:02:20", "36"},
      {vk("20.02"), "", ""}};
  for (const auto& [social, birthday, age] : cases) {
    EXPECT_EQ(social.birthday, birthday);
    EXPECT_EQ(social.age, age) << birthday;
  }
}

TEST_F(EventsTest, AFinishedProfileIsLoggedAndTurnsTracesOn) {
  SocialAPI::VK().SetGender(2).SetGender(3).SetMaritalStatus(0).ConfigureFinished();
  EXPECT_THAT(
      TakeLines(),
      ElementsAre(testing::MatchesRegex(
          R"(ZREvents: json social: \{"gender": ?"male", "birthday": ?null, "marital_status": ?"unknown", "age": ?null\})")));
  EXPECT_TRUE(NativeBridge::GetDebugMode());
}

TEST_F(EventsTest, TheDebugMenuWalksItsPagesAndReopensAtMain) {
  ZREvents& plugin = StartPlugin([](ZREvents& made) { made.DebugMenu = true; });
  Press({"AD API", "Rewarded", "Show ", "Remove\nListener ", "Back", "Banner", "Show\nBanner"});
  EXPECT_THAT(native().TakeCalls(),
              ElementsAre("isRewardedVideoReady()", "removeAdListener(ZREvents, rewardedVideo)",
                          "setBannerVisible(True)"));
  EXPECT_EQ(page().title, "Custom Code Debug Menu\nPlugin: ZR Events\nCurrent Position: Banner");
  EXPECT_EQ(page().box, (Rect{{640, 0}, {639, 450}}));
  EXPECT_EQ(page().fontSize, 25);
  EXPECT_EQ(page().buttons.at("Hide\nBanner"), (Rect{{640, 270}, {213, 90}}));

  plugin.CloseDebugMenu();
  plugin.DebugMenu = true;
  Press({"AD API", "Back"});
  EXPECT_THAT(page().title, testing::EndsWith("Main"));
  EXPECT_FALSE(page().buttons.contains("Back"));
}

}  // namespace
}  // namespace yarl::ZREvents
