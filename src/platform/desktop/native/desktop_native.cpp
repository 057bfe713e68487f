/*
 * Maps two Java class names to desktop objects and leaves other names to NativeCalls: event calls
 * go to the one DesktopEvents, while analytics calls are written to the log and answered with a
 * default value.
 */
#include "platform/desktop/native/desktop_native.h"

#include "engine/system/native.h"

namespace yarl {
namespace {

// Holds only a reference, so each lookup reaches the same events. It must not outlive the
// DesktopNative that owns them.
class EventsClass final : public NativeClass {
 public:
  explicit EventsClass(DesktopEvents& events) : events_(events) {}

  NativeValue CallStatic(std::string_view method, std::string_view /*descriptor*/,
                         std::span<const NativeValue> arguments) override {
    return events_.Call(method, arguments);
  }

 private:
  DesktopEvents& events_;
};

class AnalyticsClass final : public NativeClass {
 public:
  NativeValue CallStatic(std::string_view method, std::string_view /*descriptor*/,
                         std::span<const NativeValue> arguments) override {
    Log::Info("Analytics: " + Native::Text(method, arguments));
    return {};
  }
};

}  // namespace

std::unique_ptr<NativeClass> DesktopNative::FindClass(std::string_view name) {
  if (name == "com.zel.events.Event") return std::make_unique<EventsClass>(events_);
  if (name == "com.zel.analytics.EventGenerator") return std::make_unique<AnalyticsClass>();
  return NativeCalls::FindClass(name);
}

}  // namespace yarl
