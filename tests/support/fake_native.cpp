/*
 * Plays the native side for a test. FindClass hands out Class objects that all refer back to one
 * FakeNative, so every call lands in the same record and draws on the same answers. Messages go
 * the other way: Send queues them, and TakeMessages hands over the queue and leaves it empty.
 */
#include "support/fake_native.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/system/native.h"

namespace yarl {
namespace {

NativeValue BlankAnswer(std::string_view descriptor) {
  // The return type ends a JNI descriptor, so "(I)Z" answers false. Text ends in ';' and takes the
  // default. The descriptor must not be empty.
  switch (descriptor.back()) {
    case 'V': return {};
    case 'Z': return false;
    case 'I': return 0;
    default: return std::string();
  }
}

}  // namespace

class FakeNative::Class final : public NativeClass {
 public:
  explicit Class(FakeNative& native) : native_(native) {}

  NativeValue CallStatic(std::string_view method, std::string_view descriptor,
                         std::span<const NativeValue> arguments) override {
    const std::string name(method);
    // Recorded before the failure check, so a call that throws is remembered too.
    native_.calls_.push_back(Native::Text(method, arguments));
    if (native_.failing.contains(name)) throw std::runtime_error(name + " failed");
    const auto answer = native_.answers.find(name);
    return answer == native_.answers.end() ? BlankAnswer(descriptor) : answer->second;
  }

 private:
  FakeNative& native_;
};

FakeNative& FakeNative::Install(Ports& ports) {
  ports.native = std::make_unique<FakeNative>();
  // The reference outlasts a move of the ports, which moves the pointer and not the object.
  return static_cast<FakeNative&>(*ports.native);
}

FakeNative& FakeNative::Current() { return dynamic_cast<FakeNative&>(*Ports::Current().native); }

std::vector<std::string> FakeNative::TakeCalls() { return std::exchange(calls_, {}); }

int FakeNative::Count(std::string_view method) const {
  // The parenthesis keeps out longer names: "show(" does not match "showAd(True)".
  const std::string start = fmt::format("{}(", method);
  return static_cast<int>(
      std::ranges::count_if(calls_, [&](const auto& call) { return call.starts_with(start); }));
}

void FakeNative::Send(std::string method, std::string text) {
  messages_.push_back({"ZREvents", std::move(method), std::move(text)});
}

void FakeNative::SendAd(std::string_view kind, std::string_view event) {
  Send("onAdEvent", fmt::format(R"({{"bannerType": "{}", "event": "{}", "data": {{"reward": 1}}}})",
                                kind, event));
}

void FakeNative::MakeVideoReady() {
  answers["isRewardedVideoReady"] = true;
  SendAd("rewardedVideo", "ready");
}

void FakeNative::PlayVideo() {
  // Set before the events are queued, so a game that asks while handling them finds no video left.
  answers["isRewardedVideoReady"] = false;
  for (const char* event : {"imp", "success", "closed"}) SendAd("rewardedVideo", event);
}

std::unique_ptr<NativeClass> FakeNative::FindClass(std::string_view name) {
  ++classLookups;
  if (failing.contains(std::string(name))) return NativeCalls::FindClass(name);
  return std::make_unique<Class>(*this);
}

std::vector<NativeMessage> FakeNative::TakeMessages() { return std::exchange(messages_, {}); }

}  // namespace yarl
