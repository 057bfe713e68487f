#pragma once

#include <string>

#include "engine/core/event.h"
#include "plugins/events/native_bridge.h"

/// Posts to a social network through the native side, which reports the outcome later.
namespace yarl::ZREvents::Sharing {

inline PerRun<Event<>> Completed;
inline PerRun<Event<>> Canceled;
/// With the error as JSON text, quotes included.
inline PerRun<Event<const std::string&>> Error;

using NativeBridge::GetSocialNetworks;
using NativeBridge::Share;

inline void OnCompletedEvent() { Completed->Raise(); }
inline void OnCaneledEvent() { Canceled->Raise(); }
inline void OnErrorEvent(const std::string& erroeText) { Error->Raise(erroeText); }

}  // namespace yarl::ZREvents::Sharing
