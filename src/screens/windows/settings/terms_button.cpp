/*
 * A click looks up the address for the button's term, then opens it or, if it came back empty,
 * raises the shared alert.
 */
#include "screens/windows/settings/terms_button.h"

#include "engine/system/screen.h"
#include "plugins/events/policy.h"
#include "plugins/host/custom_resources_manager.h"
#include "plugins/utils/zr_network.h"
#include "screens/windows/settings/alert_view.h"

namespace yarl {
namespace {

/// Empty when there is none to be had just now.
std::string AddressOf(Terms term) {
  // Policy is not asked at all without a connection or before isInit is set.
  if (!InternetChecker::IsInternetEnabled() || !*CustomCode::CustomResourcesManager::isInit)
    return {};
  switch (term) {
    case Terms::PrivacyPolicy: return ZREvents::Policy::GetPrivacyUrl();
    case Terms::TermsOfUse: return ZREvents::Policy::GetTosUrl();
  }
  return {};
}

}  // namespace

void TermsButton::OnButtonClicked() {
  if (const std::string address = AddressOf(term); !address.empty()) {
    ThisDevice().OpenUrl(address);
  } else {
    AlertView::callAlertView->Raise();
  }
}

}  // namespace yarl
