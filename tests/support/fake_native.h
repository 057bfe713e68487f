#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ports/ports.h"

namespace yarl {

/// A native side that has every class and method, records each call and sends what the test tells
/// it to. Its messages arrive in the next frame at the object "ZREvents", so a test of ads needs
/// `AddObject("ZREvents").Add<ZREvents::ZREvents>()`.
class FakeNative final : public NativeCalls {
 public:
  /// For a fixture's `FillPorts`.
  static FakeNative& Install(Ports& ports);
  /// The running application's.
  static FakeNative& Current();

  /// By method name. Any other method answers false, 0 or the empty text.
  std::map<std::string, NativeValue> answers;
  /// Names of the methods and classes that throw.
  std::set<std::string> failing;
  int classLookups = 0;

  /// The calls so far, such as "setBannerVisible(True)", which are then forgotten.
  std::vector<std::string> TakeCalls();
  /// How many of the remembered calls went to that method.
  int Count(std::string_view method) const;

  void Send(std::string method, std::string text = {});
  /// Such as ("interstitial", "closed").
  void SendAd(std::string_view kind, std::string_view event);
  /// A video is ready from now on, and the game is told so.
  void MakeVideoReady();
  /// Sends the impression, success and close of a video, which uses it up.
  void PlayVideo();

  std::unique_ptr<NativeClass> FindClass(std::string_view name) override;
  std::vector<NativeMessage> TakeMessages() override;

 private:
  class Class;

  std::vector<std::string> calls_;
  std::vector<NativeMessage> messages_;
};

}  // namespace yarl
