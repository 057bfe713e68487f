/*
 * Once the plug-in is ready, consent is started first, and the policy content follows one second
 * later from a routine that the component starts.
 */
#include "plugins/events/gdpr.h"

#include "engine/scene/object.h"
#include "plugins/events/policy.h"
#include "plugins/events/zr_events.h"

namespace yarl {
namespace {

Routine ShowPolicySoon() {
  co_await Seconds(1);
  ZREvents::Policy::ShowPolicyContent();
}

}  // namespace

void GDPR::OnStart() {
  object().KeepAcrossScenes();
  WhileAlive(ZREvents::ZREvents::isInitPlugin([this] { StartGdpr(); }));
}

void GDPR::StartGdpr() {
  ZREvents::Policy::StartGDPR();
  Start(ShowPolicySoon());
}

}  // namespace yarl
