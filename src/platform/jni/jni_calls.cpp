/*
 * Calls static Java methods for the game and brings Java's messages back. FindClass hands out a
 * JavaClass, whose CallStatic finds the kind of result from the descriptor, converts the arguments
 * and picks the JNI call that fits. The other way, SendMessage runs on whichever thread Java calls
 * it from and only posts to a mailbox behind a mutex, which TakeMessages empties in the order of
 * posting.
 */
#include "platform/jni/jni_calls.h"

#include <mutex>

#include <fmt/core.h>

#include "engine/system/native.h"

namespace yarl {
namespace {

/// Holds messages for the main loop. Java's threads know nothing of runs, so it is no `PerRun`.
class Mailbox {
 public:
  void Post(NativeMessage message) {
    const std::scoped_lock lock(mutex_);
    messages_.push_back(std::move(message));
  }

  std::vector<NativeMessage> Take() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(messages_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<NativeMessage> messages_;
};
// Global, because Java calls SendMessage without a pointer to any C++ object.
Mailbox mailbox;

// A C++ exception must not unwind into Java's frames; with noexcept, one ends the process instead.
void JNICALL SendMessage(JNIEnv* env, jclass /*messenger*/, jstring object, jstring method,
                         jstring text) noexcept {
  // A JNIEnv belongs to one thread, so this wraps the caller's, not the one that JniCalls holds.
  const Java java(*env);
  mailbox.Post({java.ToText(object), java.ToText(method), java.ToText(text)});
}

/// The arguments of one call, with the Java objects that were made for it.
class Arguments {
 public:
  Arguments(Java java, std::span<const NativeValue> arguments) : java_(java) {
    for (const NativeValue& argument : arguments) {
      // NOLINTNEXTLINE(clang-diagnostic-unused-lambda-capture): texts and maps need it.
      values_.push_back(std::visit([this](const auto& value) { return Convert(value); }, argument));
    }
  }

  const jvalue* values() const { return values_.data(); }

 private:
  static jvalue Convert(std::monostate) { return {}; }
  static jvalue Convert(bool flag) { return {.z = flag}; }
  static jvalue Convert(int number) { return {.i = number}; }
  jvalue Convert(const std::string& text) { return Keep(java_.NewString(text)); }
  jvalue Convert(const StringMap& map) { return Keep(java_.NewHashMap(map)); }
  // The jvalue carries a bare reference, so its owner stays in objects_ for as long as these
  // arguments live.
  jvalue Keep(Java::Owned<jobject> made) {
    return {.l = objects_.emplace_back(std::move(made)).get()};
  }

  Java java_;
  std::vector<jvalue> values_;
  std::vector<Java::Owned<jobject>> objects_;
};

/// JNI trusts a descriptor blindly, so one that the arguments do not bear out is refused.
NativeValue ResultKind(std::string_view descriptor, std::span<const NativeValue> arguments) {
  // Only the type of each sample matters. For one int and "(I)Z", the empty sample gives "(I)V",
  // which differs; false then gives the match, so the result is a bool.
  for (const NativeValue& kind : std::initializer_list<NativeValue>{{}, false, 0, std::string()}) {
    if (Native::Descriptor(arguments, kind) == descriptor) return kind;
  }
  throw std::invalid_argument(
      fmt::format("The arguments do not fit the descriptor {}", descriptor));
}

class JavaClass final : public NativeClass {
 public:
  JavaClass(Java java, std::string_view name) : java_(java), class_(java.FindClass(name)) {}

  NativeValue CallStatic(std::string_view method, std::string_view descriptor,
                         std::span<const NativeValue> arguments) override {
    const NativeValue kind = ResultKind(descriptor, arguments);
    jmethodID id = java_.Checked(java_->GetStaticMethodID(class_.get(), std::string(method).c_str(),
                                                          std::string(descriptor).c_str()));
    // The temporary Arguments lives until the end of this statement, so its Java objects outlast
    // the call. Keeping only the pointer from values() for a later statement would leave it
    // dangling.
    return Invoke(id, Arguments(java_, arguments).values(), kind);
  }

 private:
  NativeValue Invoke(jmethodID id, const jvalue* values, const NativeValue& kind) const {
    jclass type = class_.get();
    if (std::holds_alternative<bool>(kind)) {
      return java_.Checked(java_->CallStaticBooleanMethodA(type, id, values)) != JNI_FALSE;
    }
    if (std::holds_alternative<int>(kind)) {
      return java_.Checked(java_->CallStaticIntMethodA(type, id, values));
    }
    if (std::holds_alternative<std::string>(kind)) {
      const auto text = java_.Own(java_.Checked(java_->CallStaticObjectMethodA(type, id, values)));
      return java_.ToText(static_cast<jstring>(text.get()));
    }
    // There is no result to pass through Checked, so the check follows on its own.
    java_->CallStaticVoidMethodA(type, id, values);
    java_.Check();
    return {};
  }

  Java java_;
  Java::Owned<jclass> class_;
};

}  // namespace

JniCalls::JniCalls(JNIEnv& env, std::string_view messenger) : java_(env) {
  mailbox.Take();  // Whatever was meant for an earlier run.
  std::string name = "sendMessage";
  std::string descriptor = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
  const JNINativeMethod method{name.data(), descriptor.data(),
                               reinterpret_cast<void*>(SendMessage)};
  // The cast hides the function's type from the compiler, so the descriptor and the parameters of
  // SendMessage must be changed together.
  java_->RegisterNatives(java_.FindClass(messenger).get(), &method, 1);
  java_.Check();
}

std::unique_ptr<NativeClass> JniCalls::FindClass(std::string_view name) {
  return std::make_unique<JavaClass>(java_, name);
}

std::vector<NativeMessage> JniCalls::TakeMessages() { return mailbox.Take(); }

}  // namespace yarl
