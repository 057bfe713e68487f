#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/strings.h"

namespace yarl {

/// An argument or result of a native method: void, boolean, int, String or HashMap.
using NativeValue = std::variant<std::monostate, bool, int, std::string, StringMap>;

/// Text for the components of the scene object with the given name.
struct NativeMessage {
  std::string objectName;
  std::string method;
  std::string text = {};
};

class NativeClass {
 public:
  virtual ~NativeClass() = default;
  /// `descriptor` is a JNI method descriptor. Throws when the method is missing or fails.
  virtual NativeValue CallStatic(std::string_view method, std::string_view descriptor,
                                 std::span<const NativeValue> arguments) = 0;
};

/// The way to the platform's own code. This base has no classes.
class NativeCalls {
 public:
  virtual ~NativeCalls() = default;
  /// `name` is written with dots. Throws when there is no such class.
  virtual std::unique_ptr<NativeClass> FindClass(std::string_view name) {
    throw std::runtime_error("No native class " + std::string(name));
  }
  /// Asked once before each frame.
  virtual std::vector<NativeMessage> TakeMessages() { return {}; }
};

}  // namespace yarl
