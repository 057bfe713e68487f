#pragma once

#include <string_view>

/// Turns the native side's messages into the events of the facades. A message that cannot be read
/// is logged and does no harm.
namespace yarl::ZREvents::Messages {

void onAdEvent(std::string_view message);
void onPolicyHandler(std::string_view message);
void onShareHandler(std::string_view message);
void onInternetConnection(std::string_view message);
void onCrossClicked();
void onInterstitialLoaded();
void onInterstitialFailed();

/// False for a method that is none of the above.
bool Dispatch(std::string_view method, std::string_view message);

}  // namespace yarl::ZREvents::Messages
