#include "platform/desktop/native/desktop_native.h"

#include "engine/ui/controls.h"
#include "engine/ui/inspection.h"
#include "plugins/analytics/native_bridge.h"
#include "plugins/events/ad.h"
#include "plugins/events/internet.h"
#include "plugins/events/policy.h"
#include "plugins/events/sharing.h"
#include "plugins/events/zr_events.h"
#include "plugins/native_plugin_test.h"

namespace yarl::ZREvents {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The events plug-in over the desktop's stand-ins, with the first ads loaded.
class DesktopNativeTest : public NativePluginTest {
 protected:
  void FillPorts(Ports& ports) override {
    ports.native = std::make_unique<DesktopNative>(PolicyAddresses{.privacy = "https://a.test/p"});
  }

  void SetUp() override {
    NativePluginTest::SetUp();
    AddObject().Add<ZREvents>();
    Wait(2);
  }

  static Inspection::Reach Reach(std::string_view path) {
    const Object* object = Scenes::Find(path);
    return object ? Inspection::FindTouchPoint(*object) : Inspection::Reach{{}, "missing"};
  }

  void Tap(std::string_view path) {
    const Inspection::Reach reach = Reach(path);
    ASSERT_TRUE(reach.point) << path << " is " << reach.obstacle;
    for (const TouchPhase phase : {TouchPhase::began, TouchPhase::ended}) {
      Send(TouchEvent{.phase = phase, .position = *reach.point});
      Step(2);
    }
  }
};

TEST_F(DesktopNativeTest, AVideoRunsInRealTimeAcrossScenesAndComesAgain) {
  Hear(*Ad::RewardedVideo::Ready, "ready");
  Hear(*Ad::RewardedVideo::Impression, "imp");
  Hear(*Ad::RewardedVideo::Success, "success");
  Hear(*Ad::RewardedVideo::Closed, "closed");
  Time::SetScale(0);
  ASSERT_TRUE(Ad::RewardedVideo::IsReady());
  Ad::RewardedVideo::Show();
  Ad::RewardedVideo::Show();
  Open("game");
  Wait(3);
  EXPECT_THAT(TakeHeard(), ElementsAre("imp"));
  EXPECT_NE(Scenes::Find("AdVideo"), nullptr);
  Wait(2);
  EXPECT_THAT(TakeHeard(), ElementsAre("success 1", "closed"));
  EXPECT_EQ(Scenes::Find("AdVideo"), nullptr);

  EXPECT_FALSE(Ad::RewardedVideo::IsReady());
  Ad::RewardedVideo::Show();
  Wait(60);
  EXPECT_THAT(TakeHeard(), ElementsAre("ready")) << "a video that was not there pays nothing";
}

TEST_F(DesktopNativeTest, EveryInterstitialThatIsAskedForCloses) {
  Hear(*Ad::Interstitial::Impression, "imp");
  Hear(*Ad::Interstitial::Closed, "closed");
  const auto ask = [&](float seconds) {
    Ad::Interstitial::Show();
    Wait(seconds);
    return TakeHeard();
  };
  Ad::RewardedVideo::Show();
  EXPECT_THAT(ask(5), ElementsAre("closed")) << "during a video";
  EXPECT_THAT(ask(4), ElementsAre("imp", "closed"));
  EXPECT_THAT(ask(0.05f), ElementsAre("closed")) << "with none loaded";

  Wait(60);
  NativeBridge::NewSceneEvent();
  EXPECT_EQ(Ad::Interstitial::TimeAfterInterstitial(), 61);
  EXPECT_THAT(ask(0.5f), ElementsAre("imp"));
  Tap("AdInterstitial/close");
  EXPECT_THAT(TakeHeard(), ElementsAre("closed"));
  EXPECT_EQ(Scenes::Find("AdInterstitial"), nullptr);
}

TEST_F(DesktopNativeTest, TheBannerWaitsToBeShownAndItsCrossClosesIt) {
  Hear(*Ad::CrossClicked, "cross");
  EXPECT_EQ(Scenes::Find("AdBanner"), nullptr);
  Ad::Banner::SetBannerVisible(true);
  Step();
  EXPECT_EQ(Reach("AdBanner/close").obstacle, "hidden");

  Ad::EnableCross(false);
  Ad::RewardedVideo::Show();
  Step();
  EXPECT_THAT(Reach("AdBanner/close").obstacle, testing::StartsWith("covered by AdVideo"));
  Wait(5);
  Tap("AdBanner/close");
  EXPECT_THAT(heard, ElementsAre("cross"));
  EXPECT_EQ(Scenes::Find("AdBanner"), nullptr);
}

TEST_F(DesktopNativeTest, TheOtherServicesAnswerWithoutLeavingTheMachine) {
  Hear(*Internet::Succeeded, "online");
  Hear(*Sharing::Error, "unshared");
  EXPECT_EQ(Policy::GetPrivacyUrl(), "https://a.test/p");
  EXPECT_EQ(Policy::GetTosUrl(), "");
  EXPECT_THAT(Sharing::GetSocialNetworks(), IsEmpty());
  Sharing::Share("mail", {});
  Internet::StartInternetChecking("https://a.test", 2);
  Wait(3);
  Internet::StopInternetChecking();
  Wait(3);
  EXPECT_THAT(heard, ElementsAre(testing::StartsWith("unshared"), "online", "online"));

  Tallyra::NativeBridge::StartApp();
  Tallyra::NativeBridge::LogEvent("game.build", {{"name", "tower"}});
  EXPECT_THAT(TakeLog(LogType::Log),
              testing::Contains("Analytics: generateLogEvent(game.build, {name=tower})"));
}

}  // namespace
}  // namespace yarl::ZREvents
