#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/ports/native_calls.h"

namespace yarl::Native {

/// The JNI descriptor of a method that takes such arguments and answers such a result.
std::string Descriptor(std::span<const NativeValue> arguments, const NativeValue& result = {});

/// Calls the static method whose descriptor follows from the values. The answer is of the same
/// kind as `result`; any failure throws.
NativeValue Call(NativeClass& target, std::string_view method,
                 std::span<const NativeValue> arguments, const NativeValue& result = {});

/// A value as log lines write it.
std::string Text(const NativeValue& value);
/// A call as log lines write it, such as `share(mail, {text=Hello})`.
std::string Text(std::string_view method, std::span<const NativeValue> arguments);

}  // namespace yarl::Native
