/*
 * Reads the game's JSON data so that each fault names its file and the way to the member.
 * ParseDocument checks for repeated names while the text is parsed, as the finished document no
 * longer shows them. DataNode then walks the document, lengthening its path at each step, and its
 * readers check the value before they return it. Their faults all go through Fail, which throws
 * DataError.
 */
#include "settlement/balance/data_node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ranges>
#include <unordered_set>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "settlement/balance/object_keys.h"

namespace yarl {
namespace {

std::string MemberPath(std::string_view path, std::string_view name) {
  return fmt::format("{}{}{}", path, path.empty() ? "" : ".", name);
}

}  // namespace

DataError::DataError(std::string_view file, std::string_view path, std::string_view problem)
    : std::runtime_error(path.empty() ? fmt::format("{}: {}", file, problem)
                                      : fmt::format("{}: {}: {}", file, path, problem)) {}

Json ParseDocument(std::string_view file, std::string_view text, const TextLimits& limits,
                   std::span<const MemberWay> strict) {
  using Step = Json::parse_event_t;
  // The way to a member is put together only for a fault: a copy for each member would cost the
  // length of the way each time.
  struct Container {
    std::string name;
    bool isEntry = false;
    bool isArray = false;
    bool isStrict = false;
    std::size_t entries = 0;
    std::unordered_set<std::string> names = {};
  };
  // The objects and arrays around the current position, outermost first; the root is at the front
  // and has no name.
  std::vector<Container> open;
  // Points into the names of the innermost open object. A key is followed directly by its value,
  // so this is read while that object is still open.
  const std::string* lastName = nullptr;
  const auto wayTo = [&](std::string_view member) {
    std::string way;
    // The root is skipped and entries get no dot: root, "huts", "[0]" and "cost" with the member
    // "wood" give "huts[0].cost.wood".
    for (const Container& container : open | std::views::drop(1)) {
      if (!container.isEntry && !way.empty()) way += '.';
      way += container.name;
    }
    return way + (way.empty() ? "" : ".") + std::string(member);
  };
  // Each pattern is only a few steps long, so this costs little more than the step itself.
  const auto isStrict = [&] {
    const auto fits = [&](MemberWay pattern) {
      // The root takes up a place in open but no step in a pattern, hence the 1. An empty pattern
      // therefore fits the root alone.
      if (pattern.size() + 1 != open.size()) return false;
      for (std::size_t step = 0; step < pattern.size(); ++step) {
        const Container& container = open[step + 1];
        // Not even "*" matches an array's entry, so an object inside an array is never strict.
        if (container.isEntry || (pattern[step] != "*" && pattern[step] != container.name)) {
          return false;
        }
      }
      return true;
    };
    return std::ranges::any_of(strict, fits);
  };
  std::optional<std::string> firstRepeated;
  std::size_t repeated = 0;
  const auto watch = [&](int, Step step, Json& parsed) {
    if (step == Step::object_start || step == Step::array_start) {
      Container container{.isArray = step == Step::array_start};
      if (!open.empty() && open.back().isArray) {
        // Objects and arrays are counted as entries here and plain values at their own event, so
        // the index stays right in a mixed array.
        container.name = fmt::format("[{}]", open.back().entries++);
        container.isEntry = true;
      } else if (!open.empty()) {
        container.name = *lastName;
      }
      open.push_back(std::move(container));
      // Comes after the push, because isStrict expects the new object to be the last one open.
      open.back().isStrict = !open.back().isArray && isStrict();
    } else if (step == Step::object_end || step == Step::array_end) {
      open.pop_back();
    } else if (step == Step::value) {
      if (!open.empty() && open.back().isArray) ++open.back().entries;
    } else if (step == Step::key) {
      const auto [name, isNew] = open.back().names.insert(parsed.get<std::string>());
      lastName = &*name;
      if (isNew) return;
      if (open.back().isStrict) throw DataError(file, wayTo(*name), "named twice");
      if (repeated++ == 0) firstRepeated = wayTo(*name);
    }
  };
  Json document;
  try {
    document = ParseJson(text, limits, watch);
  } catch (const DataError&) {
    // DataError is itself a runtime_error, so without this the next handler would wrap it and put
    // the file's name in twice.
    throw;
  } catch (const std::runtime_error& failure) {
    throw DataError(file, {}, failure.what());
  }
  if (!firstRepeated) return document;
  std::string warning =
      fmt::format("{}: {}: named twice, and only the last counts", file, *firstRepeated);
  // Only the first is named in full: three repeats add "(2 more names are repeated)".
  if (repeated > 1) warning += fmt::format(" ({} more names are repeated)", repeated - 1);
  Log::Warning(warning);
  return document;
}

DataNode::DataNode(const Json& value, std::string file, std::string path)
    : value_(&value), file_(std::move(file)), path_(std::move(path)) {}

DataNode DataNode::operator[](std::string_view name) const {
  // Null passes, so node["a"]["b"] can be formed even where "a" is missing, and the fault on
  // reading it names "a.b".
  if (!value_->is_null() && !value_->is_object()) FailAsNo("an object");
  return {Member(*value_, name), file_, MemberPath(path_, name)};
}

bool DataNode::IsMissing() const { return value_->is_null(); }

std::vector<DataNode> DataNode::Entries() const {
  if (!value_->is_array()) FailAsNo("an array");
  std::vector<DataNode> entries;
  for (const Json& entry : *value_) {
    // The size before each insertion is the entry's index, so the first under "huts" becomes
    // "huts[0]".
    entries.emplace_back(entry, file_, fmt::format("{}[{}]", path_, entries.size()));
  }
  return entries;
}

template <class T>
T DataNode::Finite() const {
  // A bare number is written back to text, so that it and a quoted one go through the same parser.
  const auto number = ParseNumber<T>(value_->is_string() ? Text() : WriteJson(*value_));
  if (!number || !std::isfinite(*number)) FailAsNo("a number");
  return *number;
}

float DataNode::Number() const { return Finite<float>(); }

float DataNode::NotNegative() const {
  const float number = Number();
  if (number < 0) Fail("cannot be negative");
  return number;
}

int DataNode::WholeNumber() const {
  if (value_->is_null()) return 0;
  // A double holds every 32-bit integer exactly, where a float would turn 16777217 into 16777216.
  // The checks below also keep the cast within range: 2.0 gives 2, while 2.5 fails.
  const auto number = Finite<double>();
  using Limits = std::numeric_limits<int>;
  if (number != std::trunc(number) || number < Limits::min() || number > Limits::max()) {
    FailAsNo("a whole number");
  }
  return static_cast<int>(number);
}

std::string DataNode::Text() const {
  if (!value_->is_string()) FailAsNo("a text");
  return value_->get<std::string>();
}

ResourceAmounts DataNode::Amounts() const {
  if (value_->is_null()) return {};
  if (!value_->is_object()) FailAsNo("an object of amounts");
  ResourceAmounts amounts;
  for (const auto& item : value_->items()) {
    // Not found by name, which would look through all the members for each of them.
    const DataNode member(item.value(), file_, MemberPath(path_, item.key()));
    // Looked up through the member rather than this node, so that an unknown key is reported with
    // its own path.
    const ResourceName resource = member.LookUp(ObjectKeys::GetResName, item.key());
    if (resource == ResourceName::nothing) member.Fail("there is no stock of it");
    // A negative amount is accepted here; NotNegativeAmounts adds that check.
    amounts.Add(resource, member.Number());
  }
  return amounts;
}

ResourceAmounts DataNode::NotNegativeAmounts() const {
  ResourceAmounts amounts = Amounts();
  for (const auto& [resource, amount] : amounts) {
    // Goes back to the member by its key, since the amounts themselves carry no path.
    if (amount < 0) (*this)[ObjectKeys::GetResString(resource)].Fail("cannot be negative");
  }
  return amounts;
}

void DataNode::Fail(std::string_view problem) const { throw DataError(file_, path_, problem); }

void DataNode::FailAsNo(std::string_view expected) const {
  if (value_->is_null()) Fail(fmt::format("{} is missing", expected));
  // Plain values are quoted in the message, but an object or array is given only by its kind,
  // which keeps the message short.
  Fail(fmt::format("expected {}, found {}", expected,
                   value_->is_primitive() ? WriteJson(*value_) : value_->type_name()));
}

}  // namespace yarl
