#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json_fwd.h"
#include "engine/core/text_limits.h"
#include "settlement/balance/resource_amounts.h"

namespace yarl {

/// A fault in one of the game's data files. The message names the file and the member.
class DataError : public std::runtime_error {
 public:
  /// The path is empty for a fault of the file as a whole.
  DataError(std::string_view file, std::string_view path, std::string_view problem);
};

/// The way from a document's root to an object, one member name a step; "*" stands for any name.
using MemberWay = std::span<const std::string_view>;

/// Parses a document's text under the limits of its kind, in one pass. The parsed document keeps
/// only the last of two members of one object that share a name. In an object at one of the
/// `strict` ways, such as a map of amounts, that throws `DataError` at the second of them;
/// elsewhere the first repeated name is logged as a warning. Also throws `DataError` where the text
/// cannot be read or goes past its limits.
Json ParseDocument(std::string_view file, std::string_view text, const TextLimits& limits,
                   std::span<const MemberWay> strict = {});

/// A place in a JSON document that knows the way there, so that what cannot be read throws a
/// `DataError` that says where. It points into the document, which must outlive it.
class DataNode {
 public:
  DataNode(const Json& value, std::string file, std::string path = {});

  /// A missing member is no fault until a value is asked of it.
  DataNode operator[](std::string_view name) const;
  bool IsMissing() const;
  /// The entries of an array.
  std::vector<DataNode> Entries() const;

  /// A finite number, bare or in quotes.
  float Number() const;
  /// A finite number of 0 or more.
  float NotNegative() const;
  /// A whole number within 32 bits, bare or in quotes; a missing one reads 0.
  int WholeNumber() const;
  std::string Text() const;
  /// An object of amounts by resource key. A missing one is empty.
  ResourceAmounts Amounts() const;
  /// Amounts of 0 or more.
  ResourceAmounts NotNegativeAmounts() const;

  /// What a look-up of `ObjectKeys` makes of this node's text.
  template <class T>
  T Key(T (*lookUp)(std::string_view)) const {
    return LookUp(lookUp, Text());
  }

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  template <class T>
  T LookUp(T (*lookUp)(std::string_view), std::string_view key) const {
    try {
      return lookUp(key);
    } catch (const std::out_of_range& failure) {
      Fail(failure.what());
    }
  }
  [[noreturn]] void FailAsNo(std::string_view expected) const;
  template <class T>
  T Finite() const;

  const Json* value_;
  std::string file_;
  std::string path_;
};

}  // namespace yarl
