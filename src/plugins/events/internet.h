#pragma once

#include "engine/core/event.h"
#include "plugins/events/native_bridge.h"

/// Has the native side check the connection, once or periodically.
namespace yarl::ZREvents::Internet {

inline PerRun<Event<>> Succeeded;
inline PerRun<Event<>> NotEstablished;

using NativeBridge::CheckInternetAccess;
using NativeBridge::StartInternetChecking;
using NativeBridge::StopInternetChecking;

inline void OnSucceededEvent() { Succeeded->Raise(); }
inline void OnNotEstablishedEvent() { NotEstablished->Raise(); }

}  // namespace yarl::ZREvents::Internet
