#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include <jni.h>

#include "engine/core/strings.h"

namespace yarl {

/// One thread's access to Java. References come back owned, and a Java exception is cleared and
/// thrown on as a `std::runtime_error`.
class Java {
 public:
  struct Release {
    JNIEnv* env;
    void (JNIEnv::*release)(jobject);
    void operator()(jobject reference) const { (env->*release)(reference); }
  };
  template <class Handle>
  using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Release>;

  explicit Java(JNIEnv& env) : env_(&env) {}
  JNIEnv* operator->() const { return env_; }

  /// Throws if the last call left an exception.
  void Check() const;
  /// Passes on the result of a call that may have left an exception.
  template <class Result>
  Result Checked(Result result) const {
    Check();
    return result;
  }
  /// Takes over a local reference.
  template <class Handle>
  Owned<Handle> Own(Handle local) const {
    return Owned<Handle>(local, {env_, &JNIEnv::DeleteLocalRef});
  }

  /// `name` is written with dots. The reference is global, so it may be kept.
  Owned<jclass> FindClass(std::string_view name) const;
  Owned<jstring> NewString(std::string_view text) const;
  Owned<jobject> NewHashMap(const StringMap& entries) const;
  /// Null gives the empty text.
  std::string ToText(jstring string) const;

 private:
  std::string Describe(jthrowable exception) const;

  JNIEnv* env_;
};

}  // namespace yarl
