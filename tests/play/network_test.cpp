#include <chrono>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/storage/files.h"
#include "play/play_test.h"
#include "playtest/saved_game.h"
#include "support/loopback_server.h"

namespace yarl {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Delivery = LoopbackServer::Delivery;

constexpr float kStartCooldown = 60;

/// The game against a configuration service that takes every request and gives no usable reply.
class SlowServicePlay : public PlayTest, public testing::WithParamInterface<Delivery> {
 public:
  SlowServicePlay() {
    service.AnswerWith({.body = std::string(2000, '{'), .delivery = GetParam()});
    std::string domain = service.Url();
    domain.pop_back();
    data.Write("app_config.json", fmt::format(R"({{"ovt": {{"options": [{{"provider": "offers"}}],
                               "main_ovt_domain": "{0}", "reserve_ovt_domain": "{0}"}}}})",
                                              domain));
    // The packaged fallback, with an offer at the end of the first cooldown.
    constexpr auto kFallback = "default_storage_config.json";
    Json fallback = Json::parse(ReadFile(std::filesystem::path(DATA_DIR) / kFallback));
    fallback["offers"]["config"].merge_patch(Json::parse(
        R"({"StartInterstitial": ["offer"], "InterstitialOnSessions": [{"StartInterstitial": 0}]})"));
    data.Write(kFallback, fallback.dump());
    stepped_ = game.onStepped.Subscribe([this] {
      const auto now = Clock::now();
      longestFrame = std::max(longestFrame, now - lastStep_);
      lastStep_ = now;
    });
  }

  void Open(std::string_view button, std::string_view window) {
    game.Tap(button);
    game.Wait(1);
    EXPECT_EQ(game.State()["windows"], Json{window});
  }

  LoopbackServer service;
  Clock::duration longestFrame{};
  /// No tannery, so that no raid cuts in, and nothing in store.
  SavedGame saved{.huts = {{"woodHut", 1}, {"stoneHut", 1}}, .stock = {{"wood", 0}, {"stone", 0}}};

 private:
  Clock::time_point lastStep_ = Clock::now();
  Subscription stepped_;
};

TEST_P(SlowServicePlay, OnlyTheStartWaitsAndTheWindowsTakeItsFallback) {
  saved.Launch(game);
  ASSERT_EQ(service.Requests().size(), 1U);
  longestFrame = {};

  ASSERT_TRUE(game.WaitUntil([&] { return !Texts("OfferWindow").empty(); }, kStartCooldown + 5));
  EXPECT_TRUE(game.CanTap("OfferWindow/cross")) << "the fallback puts it top right";
  game.Tap("OfferWindow/close");
  Open("woodHut/info", "InfoPanel");
  EXPECT_TRUE(game.WaitUntil([&] { return game.CanTap("InfoPanel/rate/reward"); }, 70))
      << "the fallback lets a video pay";
  game.Tap("InfoPanel/close");
  Open("ironHut/build", "BuildPanel");
  game.Tap("BuildPanel/close");

  EXPECT_EQ(service.Requests().size(), 1U);
  // The time limit of a request is 10 s; a frame is far shorter, however busy the machine.
  EXPECT_LT(longestFrame, 3s);
}

INSTANTIATE_TEST_SUITE_P(Service, SlowServicePlay,
                         testing::Values(Delivery::never, Delivery::trickled),
                         [](const auto& service) {
                           return service.param == Delivery::never ? "Silent" : "Trickling";
                         });

}  // namespace
}  // namespace yarl
