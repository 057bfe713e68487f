#include "engine/core/symbols.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>

namespace yarl {
namespace {

constexpr std::size_t kFramesSearched = 32;

std::string Demangle(const char* symbol) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : symbol;
}

/// Without its namespace and parameters; empty for a function that is not the game's.
std::string LookUpFunctionAt(const void* address) {
  constexpr std::string_view kOwn = "yarl::";
  Dl_info found{};
  if (dladdr(address, &found) == 0 || !found.dli_sname) return {};
  const std::string name = Demangle(found.dli_sname);
  if (!name.starts_with(kOwn)) return {};
  return name.substr(kOwn.size(), name.find_first_of("([") - kOwn.size());
}

/// A look-up searches the whole table of symbols, and a reader that warns of each of many faulty
/// lines comes back to the same few places again and again.
const std::string& FunctionAt(const void* address) {
  thread_local std::unordered_map<const void*, std::string> known;
  const auto found = known.find(address);
  return found != known.end() ? found->second
                              : known.emplace(address, LookUpFunctionAt(address)).first->second;
}

}  // namespace

std::string TypeName(std::type_index type) { return Demangle(type.name()); }

std::string CallStack() {
  std::array<void*, kFramesSearched> frames{};
  const int depth = backtrace(frames.data(), frames.size());
  std::string lines;
  for (const void* frame : std::span(frames).first(depth)) {
    const std::string& function = FunctionAt(frame);
    if (function.empty() || function == __func__) continue;
    lines.append(lines.empty() ? "" : "\n").append(function);
  }
  return lines;
}

}  // namespace yarl
