/*
 * Drives the native bridges of the events and analytics plugins through JNI into Java classes on a
 * real JVM. The Java side records calls that reach it; a test issues commands, then compares the
 * text that `TakeCalls` fetches with the expected Java methods and arguments. `Order` steers the
 * Java side itself, for instance to make its methods throw. The tests share one JVM, so `SetUp`
 * clears what an earlier test left, and `TearDown` demands that no exception is pending and that
 * the JVM has printed nothing.
 */
#include "platform/jni/jni_calls.h"

#include <thread>

#include "engine/system/native.h"
#include "jni/test_jvm.h"
#include "plugins/analytics/native_bridge.h"
#include "plugins/events/policy.h"
#include "plugins/events/zr_events.h"
#include "support/app_test.h"

namespace yarl {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
namespace Events = ZREvents::NativeBridge;
namespace Analytics = Tallyra::NativeBridge;

constexpr std::string_view kEventsClass = "com.zel.events.Event";
/// Two bytes, four bytes and a zero: all that JNI's own UTF-8 would get wrong.
const std::string kAwkwardText = "Ярл Åse 🛡\0!"s;

class JniCallsTest : public AppTest {
 protected:
  void FillPorts(Ports& ports) override {
    ports.native = std::make_unique<JniCalls>(TestJvm::Env(), kEventsClass);
  }

  void SetUp() override {
    Launch();
    Analytics::StartApp();
    // The JVM outlives each test, so a failure that another test ordered may still be in force.
    // The empty text lifts it.
    Order("failWith", {""});
    // Drops what the launch and `StartApp` may have recorded, so that a test sees its own calls
    // alone.
    TakeCalls();
  }

  void TearDown() override {
    // The base goes first, so that JNI calls made while the application closes fall under the two
    // checks below.
    AppTest::TearDown();
    EXPECT_FALSE(TestJvm::Env().ExceptionCheck());
    EXPECT_EQ(TestJvm::TakeOutput(), "");
  }

  static auto JavaSide() { return Ports::Current().native->FindClass(kEventsClass); }
  static void Order(std::string_view method, const std::vector<NativeValue>& arguments) {
    Native::Call(*JavaSide(), method, arguments);
  }
  static std::string TakeCalls() {
    // `std::get` throws if the answer holds anything but text, which fails the test.
    return std::get<std::string>(Native::Call(*JavaSide(), "takeCalls", {}, ""));
  }
};

// The calls are listed in the order in which they were made, so a wrong method, a swapped argument
// or a lost call shows in the comparison. `EnableCross` adds an argument that its caller does not
// give, `onCrossClicked`.
TEST_F(JniCallsTest, EveryEventsCommandReachesItsMethod) {
  Events::NewSceneEvent();
  Events::PauseSceneEvent();
  Events::ResumeSceneEvent();
  Events::ApplicationInactiveEvent();
  Events::AddAdListener("ear", "banner");
  Events::RemoveAdListener("ear", "video");
  Events::EnableCross("ear");
  Events::SetBannerVisible(true);
  EXPECT_TRUE(Events::SetInterstitialListener("ear"));
  Events::RemoveInterstitialListener();
  Events::ShowInterstitial();
  EXPECT_TRUE(Events::setInterstitialDelay(-30));
  Events::ShowRewardedVideo();
  Events::ShowPolicyContent();
  Events::ShowRegisterPolicyContent();
  Events::CheckInternetAccess("here");
  Events::StartInternetChecking("there", 5);
  Events::StopInternetChecking();
  Events::Share("mail", {{"text", "Hail"}});

  EXPECT_EQ(TakeCalls(), R"(newScene()
pauseScene()
resumeScene()
applicationInactive()
addAdListener(ear, banner)
removeAdListener(ear, video)
enableCross(ear, onCrossClicked)
setBannerVisible(true)
setInterstitialListener(ear)
removeInterstitialListener()
showInterstitial()
setInterstitialDelay(-30)
showRewardedVideo()
showPolicyContent()
showRegisterPolicyContent()
checkInternetAccess(here)
startInternetChecking(there, 5)
stopInternetChecking()
share(mail, {text=Hail})
)");
}

// A failed call answers false, 0 or an empty text, as the exception test shows. Most answers here
// are other values, and so prove that Java was reached.
TEST_F(JniCallsTest, EveryEventsQueryBringsItsAnswerBack) {
  EXPECT_TRUE(Events::IsInterstitialReady());
  EXPECT_FALSE(Events::IsCommercialReady());
  EXPECT_TRUE(Events::IsRewardedVideoReady());
  EXPECT_TRUE(Events::IsPolicyReady());
  EXPECT_EQ(Events::getCurrentInterstitialDelay(), 45);
  EXPECT_EQ(Events::TimeAfterInterstitial(), -7);
  EXPECT_EQ(Events::GetBannerWidth(), 320);
  EXPECT_EQ(Events::GetBannerHeight(), 50);
  EXPECT_EQ(Events::GetPrivacyUrl(), "privacy");
  EXPECT_EQ(Events::GetTosUrl(), "terms");
  EXPECT_EQ(Events::GetEulaUrl(), "") << "Java answers null";
  EXPECT_EQ(Events::GetRegisterText(), kAwkwardText);
  EXPECT_THAT(Events::GetSocialNetworks(), ElementsAre("mail", "runes"));
}

TEST_F(JniCallsTest, EveryAnalyticsOperationReachesItsMethod) {
  Analytics::StartScene(2, "game");
  Analytics::ButtonClick("map");
  Analytics::GameOver("raid");
  Analytics::LootAppend("wood", 3);
  // The number comes second here but last in Java, so 5 and "tower" change places on the way.
  Analytics::LootConsume("wood", 5, "tower");
  Analytics::StartLevel("one", "easy");
  Analytics::LevelWin("two", "easy");
  Analytics::LevelLose("three", "hard");
  Analytics::InappShopButtonClick();
  Analytics::InappItemButtonClick("chest", "a");
  Analytics::InappPurchaseCompleted("b");
  Analytics::InappPurchaseFailed("c");
  Analytics::InappPurchaseCancelled("d");
  Analytics::InappPurchaseRefunded("e");
  Analytics::InappPurchaseRestored(false);
  Analytics::LogEvent("plain");
  // An empty map is still passed on: Java gets `(empty, {})`, not the form with one argument that
  // the line above uses.
  Analytics::LogEvent("empty", {});
  Analytics::LogTimedEvent("timed");
  Analytics::LogTimedEvent("timed", {{"k", "v"}});
  Analytics::EndTimedEvent("timed");
  Analytics::SetCustomData({{"k", "v"}});
  // Neither this call nor `PauseApp` leaves a line in the expected text.
  Analytics::TLlogRevenue("nowhere", 1, 1);
  Analytics::PauseApp();

  EXPECT_EQ(TakeCalls(), R"(generateStartSceneEvent(2, game)
generateButtonClickEvent(map)
generateGameOverEvent(raid)
generateLootAppendEvent(wood, 3)
generateLootConsumeEvent(wood, tower, 5)
generateStartLevelEvent(one, easy)
generateWinLevelEvent(two, easy)
generateLevelLoseEvent(three, hard)
generateInAppShopButtonClickEvent()
generateInAppItemButtonClickEvent(chest, a)
generateInAppPurchaseCompletedEvent(b)
generateInAppPurchaseFailedEvent(c)
generateInAppPurchaseCanceledEvent(d)
generateInAppPurchaseRefundedEvent(e)
generateInAppPurchaseRestoredEvent(false)
generateLogEvent(plain)
generateLogEvent(empty, {})
generateLogTimedEvent(timed)
generateLogTimedEvent(timed, {k=v})
generateEndTimedEvent(timed)
generateSetCustomData({k=v})
)");
}

TEST_F(JniCallsTest, MapsAndAwkwardTextArriveIntact) {
  // JNI's own encoding writes a zero as two bytes and splits a character beyond U+FFFF into two
  // surrogates, so this text would not survive being passed as plain UTF-8. The zero also shows
  // that nothing on the way stops at the end of a C string.
  Analytics::LogEvent(kAwkwardText, {{"a", ""}, {kAwkwardText, kAwkwardText}});
  EXPECT_EQ(TakeCalls(), "generateLogEvent(" + kAwkwardText + ", {a=, " + kAwkwardText + "=" +
                             kAwkwardText + "})\n");
}

TEST_F(JniCallsTest, AJavaExceptionIsLoggedAndCleared) {
  Order("failWith", {"Нет сети"});
  EXPECT_FALSE(Events::IsInterstitialReady());
  EXPECT_EQ(Events::GetBannerWidth(), 0);
  EXPECT_EQ(Events::GetTosUrl(), "");
  Analytics::SetCustomData({{"k", "v"}});
  // One entry for each of the four calls. An exception left pending would make the next JNI call
  // illegal, and `TearDown` would find the JVM's complaint.
  EXPECT_EQ(TakeLog(LogType::Exception),
            std::vector(4, "java.lang.IllegalStateException: Нет сети"s));

  Order("failWith", {""});
  EXPECT_TRUE(Events::IsInterstitialReady());
}

TEST_F(JniCallsTest, WhatJavaDoesNotHaveIsRefused) {
  const auto fails = [](const char* text) {
    return testing::ThrowsMessage<std::exception>(HasSubstr(text));
  };
  const std::vector<NativeValue> number{7};
  EXPECT_THAT([] { Ports::Current().native->FindClass("com.zel.Missing"); },
              fails("NoClassDefFoundError"));
  // The argument is text where the method takes a boolean, so no method of that signature is
  // found.
  EXPECT_THAT([] { Order("setBannerVisible", {"true"}); }, fails("NoSuchMethodError"));
  // Here the signature exists but the value is a number. JNI itself does not check arguments
  // against a signature, so the refusal has to come from the native side.
  EXPECT_THAT([&] { JavaSide()->CallStatic("failWith", "(Ljava/lang/String;)V", number); },
              fails("do not fit"));
  EXPECT_THAT([] { JniCalls(TestJvm::Env(), "com.zel.analytics.EventGenerator"); },
              fails("NoSuchMethodError"));
}

TEST_F(JniCallsTest, MessagesFromAJavaThreadArriveInOrderOnTheMainLoop) {
  AddObject().Add<ZREvents::ZREvents>();
  Step(5);
  std::vector<std::string> accepted;
  // `mainLoop` is taken when the lambda is made, on the thread that also calls `Step`.
  const Subscription listening = ZREvents::Policy::Accepted.Subscribe(
      [&, mainLoop = std::this_thread::get_id()](const std::string& type) {
        EXPECT_EQ(std::this_thread::get_id(), mainLoop);
        accepted.push_back(type);
      });

  Order("sendFromThread",
        {"onPolicyHandler", R"({"event": "accepted", "type": "условия 🛡"})"});
  Order("sendFromThread", {"onPolicyHandler", R"({"event": "accepted", "type": "privacy"})"});
  // Messages wait until the next step, even when the Java thread has long sent them.
  EXPECT_THAT(accepted, testing::IsEmpty());
  Step();
  EXPECT_THAT(accepted, ElementsAre("условия 🛡", "privacy"));
}

TEST_F(JniCallsTest, NoReferenceOutlivesItsCall) {
  StringMap repeats(100, {"key", "value"});  // Each `put` answers with the value that it replaces.
  const auto work = [&] {
    // The failing pass comes first, so that the empty text has lifted the failure when `work`
    // ends. References must be released on both ways out of a call, by exception and by return.
    for (const char* failure : {"broken", ""}) {
      Order("failWith", {failure});
      Analytics::ResumeApp();
      Analytics::LogEvent("name", repeats);
      Events::GetRegisterText();
      Events::Share("mail", repeats);
    }
    EXPECT_THAT(TakeLog(LogType::Exception), testing::SizeIs(3));
  };
  work();  // The JVM keeps a few references for the classes that it loads.
  const int before = TestJvm::CountReferences();
  // A single reference lost in each round would raise the count by 20.
  for (int round = 0; round < 20; ++round) work();
  EXPECT_EQ(TestJvm::CountReferences(), before);

  // Holds one local and one global reference on purpose: a counter blind to either kind could have
  // passed the comparison above.
  const Java java(TestJvm::Env());
  const auto local = java.NewString("held");
  const auto global = java.FindClass(kEventsClass);
  EXPECT_EQ(TestJvm::CountReferences(), before + 2) << "the count must see both kinds";
}

}  // namespace
}  // namespace yarl
