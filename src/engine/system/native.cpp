/*
 * Derives JNI descriptors from values, calls static methods with them, and writes values and calls
 * out for logs. The alternative that a value holds decides its type code, and `Call` compares
 * alternatives to check the answer. Here `result` is only a sample of the wanted type: its content
 * is not read.
 */
#include "engine/system/native.h"

#include <array>

#include <fmt/core.h>

namespace yarl::Native {
namespace {

/// In the order of the alternatives of `NativeValue`.
constexpr std::array<std::string_view, std::variant_size_v<NativeValue>> kTypeCodes{
    "V", "Z", "I", "Ljava/lang/String;", "Ljava/util/HashMap;"};

// The separator is empty for the first item and a comma from then on, so an empty list gives an
// empty text.
std::string Listed(const auto& items, const auto& text) {
  std::string list;
  for (std::string_view separator; const auto& item : items) {
    list.append(std::exchange(separator, ", ")).append(text(item));
  }
  return list;
}

struct Writer {
  std::string operator()(std::monostate) const { return {}; }
  std::string operator()(bool flag) const { return std::string(BoolText(flag)); }
  std::string operator()(int number) const { return std::to_string(number); }
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(const StringMap& map) const {
    return '{' + Listed(map, [](const auto& pair) { return pair.first + '=' + pair.second; }) + '}';
  }
};

}  // namespace

std::string Descriptor(std::span<const NativeValue> arguments, const NativeValue& result) {
  std::string parameters;
  // A bool and a string with an int result give `(ZLjava/lang/String;)I`. The index looks up the
  // code, so the table must keep the order of the alternatives.
  for (const NativeValue& argument : arguments) parameters += kTypeCodes[argument.index()];
  return fmt::format("({}){}", parameters, kTypeCodes[result.index()]);
}

NativeValue Call(NativeClass& target, std::string_view method,
                 std::span<const NativeValue> arguments, const NativeValue& result) {
  NativeValue answer = target.CallStatic(method, Descriptor(arguments, result), arguments);
  // An empty `result` stands for void, so then the answer must be empty too.
  if (answer.index() != result.index()) {
    throw std::runtime_error(fmt::format("Native method {} answered with another type", method));
  }
  return answer;
}

std::string Text(const NativeValue& value) { return std::visit(Writer{}, value); }

std::string Text(std::string_view method, std::span<const NativeValue> arguments) {
  const auto text = [](const NativeValue& argument) { return Text(argument); };
  return fmt::format("{}({})", method, Listed(arguments, text));
}

}  // namespace yarl::Native
