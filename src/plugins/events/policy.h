/*
 * Offers the bridge's policy calls in one place and passes the native side's answers on as events.
 * Requests such as ShowPolicyContent go out through NativeBridge; an outcome comes in through one
 * of the On...Event functions, which raises the matching event for its subscribers.
 */
#pragma once

#include <string>

#include "engine/core/shared_event.h"
#include "plugins/events/native_bridge.h"

/// Consent to the privacy policy and the terms, which the native side runs. The text that an event
/// carries names the policy.
namespace yarl::ZREvents::Policy {

inline SharedEvent<> Ready;
inline SharedEvent<> Shown;
inline SharedEvent<const std::string&> Error;
inline SharedEvent<const std::string&> Accepted;
inline SharedEvent<const std::string&> Revoked;
inline SharedEvent<> Unknown;

// Wrapped rather than taken over by a using-declaration, because the bridge calls it
// IsPolicyReady.
inline bool IsReady() { return NativeBridge::IsPolicyReady(); }
using NativeBridge::GetEulaUrl;
using NativeBridge::GetPolicyError;
using NativeBridge::GetPrivacyUrl;
using NativeBridge::GetRegisterText;
using NativeBridge::GetTosUrl;
using NativeBridge::IsBasePolicyAccepted;
using NativeBridge::IsBasePolicyRequired;
using NativeBridge::IsPolicyShown;
using NativeBridge::IsRegisterPolicyAccepted;
using NativeBridge::IsRegisterPolicyRequired;
using NativeBridge::IsRegisterPolicyRevoked;
using NativeBridge::ShowPolicyContent;
using NativeBridge::ShowRegisterPolicyContent;
using NativeBridge::StartGDPR;

inline void OnReadyEvent() { Ready.Raise(); }
inline void OnShownEvent() { Shown.Raise(); }
// Subscribers get the text by reference, so one that needs it after the call must copy it.
inline void OnErrorEvent(const std::string& type) { Error.Raise(type); }
inline void OnAcceptedEvent(const std::string& type) { Accepted.Raise(type); }
inline void OnRevokedEvent(const std::string& type) { Revoked.Raise(type); }
inline void OnUnknownEvent() { Unknown.Raise(); }

}  // namespace yarl::ZREvents::Policy
