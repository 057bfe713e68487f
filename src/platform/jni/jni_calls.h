#pragma once

#include "engine/ports/native_calls.h"
#include "platform/jni/java.h"

namespace yarl {

/// Native calls as a phone makes them: into Java, through JNI. There is one at a time, and it
/// stays on the thread of the main loop.
class JniCalls final : public NativeCalls {
 public:
  /// `env` is the main loop's. Java code reaches the game, from any thread, through
  /// `static native void sendMessage(String object, String method, String text)`, which the class
  /// `messenger` declares. Throws when it does not.
  JniCalls(JNIEnv& env, std::string_view messenger);

  std::unique_ptr<NativeClass> FindClass(std::string_view name) override;
  std::vector<NativeMessage> TakeMessages() override;

 private:
  Java java_;
};

}  // namespace yarl
