/*
 * Wraps JNI so that references are released by their owners and Java exceptions become C++ ones.
 * FindClass, NewString and NewHashMap pass their results through Checked, and Check throws a
 * pending exception on with the text that Describe finds for it.
 */
#include "platform/jni/java.h"

#include <stdexcept>
#include <vector>

namespace yarl {

void Java::Check() const {
  if (!env_->ExceptionCheck()) return;
  const auto exception = Own(env_->ExceptionOccurred());
  // Cleared before Describe runs, because JNI allows only a few calls while an exception is
  // pending.
  env_->ExceptionClear();
  throw std::runtime_error(Describe(exception.get()));
}

std::string Java::Describe(jthrowable exception) const {
  const auto type = Own(env_->GetObjectClass(exception));
  jmethodID toString = env_->GetMethodID(type.get(), "toString", "()Ljava/lang/String;");
  // If `toString` was not found or threw, an exception is pending after this line, and the one
  // check below catches both.
  const auto text = Own(toString ? env_->CallObjectMethod(exception, toString) : nullptr);
  if (!env_->ExceptionCheck()) return ToText(static_cast<jstring>(text.get()));
  env_->ExceptionClear();
  return "A Java exception that cannot describe itself";
}

Java::Owned<jclass> Java::FindClass(std::string_view name) const {
  const auto local = Own(Checked(env_->FindClass(ReplaceAll(name, ".", "/").c_str())));
  // The local reference is released on return; the global one lasts until its owner is destroyed.
  return {static_cast<jclass>(env_->NewGlobalRef(local.get())), {env_, &JNIEnv::DeleteGlobalRef}};
}

// Text crosses as UTF-16: what JNI calls UTF-8 spells zero and the higher planes in its own way.
Java::Owned<jstring> Java::NewString(std::string_view text) const {
  const std::u16string units = ToUtf16(text);
  return Own(Checked(env_->NewString(reinterpret_cast<const jchar*>(units.data()),
                                     static_cast<jsize>(units.size()))));
}

std::string Java::ToText(jstring string) const {
  if (!string) return {};
  std::vector<jchar> units(env_->GetStringLength(string));
  env_->GetStringRegion(string, 0, static_cast<jsize>(units.size()), units.data());
  return ToUtf8(std::u16string(units.begin(), units.end()));
}

Java::Owned<jobject> Java::NewHashMap(const StringMap& entries) const {
  const auto type = FindClass("java.util.HashMap");
  jmethodID construct = Checked(env_->GetMethodID(type.get(), "<init>", "()V"));
  jmethodID put = Checked(env_->GetMethodID(
      type.get(), "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;"));
  auto map = Own(Checked(env_->NewObject(type.get(), construct)));
  for (const auto& [key, value] : entries) {
    // The temporary strings live until `put` has returned. Owning the value that it hands back
    // releases that too in each round, so a large map does not pile up local references.
    const auto replaced = Own(Checked(
        env_->CallObjectMethod(map.get(), put, NewString(key).get(), NewString(value).get())));
  }
  return map;
}

}  // namespace yarl
