#pragma once

#include "engine/ports/native_calls.h"
#include "platform/desktop/native/desktop_events.h"

namespace yarl {

/// Stands in for a phone's two native classes, so that the desktop game is whole. Ads are labelled
/// placeholders and analytics go to the verbose log; nothing leaves the machine.
class DesktopNative final : public NativeCalls {
 public:
  explicit DesktopNative(const PolicyAddresses& addresses) : events_(addresses) {}

  std::unique_ptr<NativeClass> FindClass(std::string_view name) override;
  std::vector<NativeMessage> TakeMessages() override { return events_.Step(); }

 private:
  DesktopEvents events_;
};

}  // namespace yarl
