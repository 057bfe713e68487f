/*
 * Builds the debug pages for social profiles and ads, whose buttons call the same functions as the
 * game. `AdPage` puts a pair of listener buttons before the actions of each ad kind, and the
 * constructor hands the finished tree to `InitMenuFolder`.
 */
#include "plugins/events/menu.h"

#include "plugins/events/ad.h"
#include "plugins/events/native_bridge.h"
#include "plugins/events/social.h"
#include "plugins/events/zr_events.h"

namespace yarl::ZREvents::UI {
namespace {

void SendFbProfile() {
  SocialAPI::FB()
      .SetBirthday("10/02/2000")
      .SetGender("male")
      .SetMaritalStatus("single")
      .ConfigureFinished();
}

// VK takes a dotted date and numeric codes where FB takes slashes and words, so the two profiles
// can't share values.
void SendVkProfile() {
  constexpr int kFemale = 1;
  constexpr int kActivelySearching = 6;
  SocialAPI::VK()
      .SetBirthday("20.02.1990")
      .SetGender(kFemale)
      .SetMaritalStatus(kActivelySearching)
      .ConfigureFinished();
}

// A press does nothing while no video is ready.
void ShowVideoIfReady() {
  if (Ad::RewardedVideo::IsReady()) Ad::RewardedVideo::Show();
}

}  // namespace

Menu::Menu() : DebugUI::Menu("ZR Events") {
  const MenuFolder banner =
      AdPage("Banner", "banner",
             {Action("Get\nWidth", Ad::Banner::GetBannerWidth),
              Action("Get\nHeight", Ad::Banner::GetBannerHeight),
              Action("Show\nBanner", [] { Ad::Banner::SetBannerVisible(true); }),
              Action("Hide\nBanner", [] { Ad::Banner::SetBannerVisible(false); })});
  const MenuFolder interstitial = AdPage(
      "Interstitial", "interstitial",
      {Action("Is Ready", Ad::Interstitial::IsReady), Action("Show ", Ad::Interstitial::Show),
       Action("Time After\nInterstitial ", Ad::Interstitial::TimeAfterInterstitial)});
  const MenuFolder rewarded =
      AdPage("Rewarded", "rewardedVideo",
             {Action("Show ", ShowVideoIfReady), Action("Is Ready", Ad::RewardedVideo::IsReady)});
  // Asks for no lock, so repeated clicks on the cross all get through.
  const MenuFolder cross = Action("Enable\nCross", [] { Ad::EnableCross(false); });
  InitMenuFolder({
      Page("Social API", {Action("FB API", SendFbProfile), Action("VK API", SendVkProfile)}),
      Page("AD API", {cross, banner, interstitial, rewarded}),
  });
}

MenuFolder Menu::AdPage(std::string name, const std::string& kind,
                        std::vector<MenuFolder> actions) {
  // The receiver's name is read at each press, since it may still be empty when the menu is built.
  // `kind` is captured by copy because the buttons outlive the parameter.
  const auto add = [kind] { NativeBridge::AddAdListener(*ZREvents::currentReceiverName, kind); };
  const auto remove = [kind] {
    NativeBridge::RemoveAdListener(*ZREvents::currentReceiverName, kind);
  };
  actions.insert(actions.begin(),
                 {Action("Add\nListener ", add), Action("Remove\nListener ", remove)});
  return Page(std::move(name), std::move(actions));
}

}  // namespace yarl::ZREvents::UI
