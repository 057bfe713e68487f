/*
 * Calls AnalytManager and compares the event names, keys and values that arrive at a fake native
 * side, in order, with the exact text agreed for them.
 */
#include "settlement/analyt_manager.h"

#include "plugins/analytics/event_manager.h"
#include "support/app_test.h"
#include "support/fake_native.h"

namespace yarl {
namespace {

class AnalytManagerTest : public AppTest {
  void FillPorts(Ports& ports) override { FakeNative::Install(ports); }
};

TEST_F(AnalytManagerTest, EventsReachTheNativeSideUnderTheirAgreedNamesAndKeys) {
  Launch();
  AnalytManager::HutBuilt(HutName::tower);
  AnalytManager::RateUpgraded(HutName::stoneHut, 3);
  AnalytManager::TutorualDone();
  AnalytManager::VideoCall("");
  AnalytManager::CloseOffer();
  AnalytManager::RatingOpened();
  // Added after the calls, so their events must be kept until it exists and then sent in the order
  // they were made.
  AddObject().Add<Tallyra::EventManager>();
  Step(5);

  // Six calls give five events, as TutorualDone sends none here. The rate upgrade goes out as
  // type=speed, and the colons in the offer's keys are part of the names.
  EXPECT_THAT(
      FakeNative::Current().TakeCalls(),
      testing::ElementsAre(
          "generateLogEvent(game.build, {name=tower})",
          "generateLogEvent(game.upgrade, {name=stoneHut, type=speed, level=3})",
          "generateLogEvent(ads.VideoCall, {source=})",
          "generateLogEvent(offerClose, {version_config:=1.0.0, source:=start_sunrise_offer})",
          "generateLogEvent(game.rating.show)"));
}

}  // namespace
}  // namespace yarl
