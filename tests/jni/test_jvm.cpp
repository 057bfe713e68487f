/*
 * Starts a JVM inside the test process and lets tests look into it. `Env` and `CountReferences` go
 * through `Get` to `Vm`, which creates the JVM on first use. What the JVM prints passes through
 * `Print`, which gathers it until `TakeOutput` hands it over and empties the store.
 */
#include "jni/test_jvm.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <utility>

#include <jvmti.h>

// A JVM handles segmentation faults as a matter of course, and never frees what it starts with.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
  return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:detect_leaks=0";
}

namespace yarl::TestJvm {
namespace {

std::mutex outputMutex;
std::string output;

jint JNICALL Print(FILE* /*stream*/, const char* format, va_list arguments) {
  std::array<char, 1024> text{};
  const int length = std::vsnprintf(text.data(), text.size(), format, arguments);
  std::fputs(text.data(), stderr);
  // The JVM can print from threads of its own, so the store is locked. A message longer than 1023
  // characters arrives cut.
  const std::scoped_lock lock(outputMutex);
  output += text.data();
  return length;
}

JavaVM* Start() {
  const auto option = [](const char* text, void* extra = nullptr) {
    return JavaVMOption{const_cast<char*>(text), extra};
  };
  // Interpreted, since the compiler's threads take and drop references of their own.
  std::array options{option("vfprintf", reinterpret_cast<void*>(Print)),
                     option("-Xcheck:jni"),
                     option("-Xint"),
                     option("-Xmx64m"),
                     option("-XX:-UsePerfData"),
                     option("-Djava.class.path=" CLASS_PATH)};
  // With `JNI_FALSE`, an option that the JVM does not know makes the start fail instead of being
  // ignored.
  JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data(), JNI_FALSE};
  JavaVM* vm = nullptr;
  void* env = nullptr;
  if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK) throw std::runtime_error("No JVM");
  return vm;
}

JavaVM& Vm() {
  static JavaVM* const vm = Start();
  return *vm;
}

template <class Interface>
Interface& Get(jint version) {
  void* found = nullptr;
  // `GetEnv` succeeds on a thread that is attached to the JVM, as the one that created it is. On
  // another it fails, and this throws.
  if (Vm().GetEnv(&found, version) != JNI_OK) throw std::runtime_error("No such JVM interface");
  return *static_cast<Interface*>(found);
}

jint JNICALL CountRoot(jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong,
                       jlong, jlong*, jlong*, jint, void* count) {
  if (kind == JVMTI_HEAP_REFERENCE_JNI_GLOBAL || kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL)
    ++*static_cast<int*>(count);
  // Zero tells the JVM not to go on from this object, so the walk stays at the roots, where JNI
  // references are reported.
  return 0;
}

}  // namespace

JNIEnv& Env() { return Get<JNIEnv>(JNI_VERSION_1_8); }

std::string TakeOutput() {
  const std::scoped_lock lock(outputMutex);
  return std::exchange(output, {});
}

int CountReferences() {
  // Kept, since each `GetEnv` for JVMTI makes a new environment.
  static jvmtiEnv& tools = Get<jvmtiEnv>(JVMTI_VERSION_1_2);
  // `FollowReferences` is refused without this capability.
  const jvmtiCapabilities tagging{.can_tag_objects = 1};
  const jvmtiHeapCallbacks callbacks{.heap_reference_callback = CountRoot};
  int count = 0;
  if (tools.AddCapabilities(&tagging) != JVMTI_ERROR_NONE ||
      tools.FollowReferences(0, nullptr, nullptr, &callbacks, &count) != JVMTI_ERROR_NONE) {
    throw std::runtime_error("The JVM does not show its references");
  }
  return count;
}

}  // namespace yarl::TestJvm
