#include "settlement/balance/data_node.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "engine/core/json.h"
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

void RefuseRepeatedMembers(std::string_view file, std::string_view text) {
  struct OpenObject {
    std::string path;
    std::set<std::string> names = {};
  };
  std::vector<OpenObject> open;
  std::string path;
  const auto watch = [&](int, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::object_start)
      open.push_back({open.empty() ? "" : path + "."});
    if (event == Json::parse_event_t::object_end) open.pop_back();
    if (event == Json::parse_event_t::key) {
      const auto name = parsed.get<std::string>();
      path = open.back().path + name;
      if (!open.back().names.insert(name).second) throw DataError(file, path, "named twice");
    }
  };
  std::ignore = ParseJson(text, watch);
}

DataNode::DataNode(const Json& value, std::string file, std::string path)
    : value_(&value), file_(std::move(file)), path_(std::move(path)) {}

DataNode DataNode::operator[](std::string_view name) const {
  if (!value_->is_null() && !value_->is_object()) FailAsNo("an object");
  return {Member(*value_, name), file_, MemberPath(path_, name)};
}

bool DataNode::IsMissing() const { return value_->is_null(); }

std::vector<DataNode> DataNode::Entries() const {
  if (!value_->is_array()) FailAsNo("an array");
  std::vector<DataNode> entries;
  for (const Json& entry : *value_) {
    entries.emplace_back(entry, file_, fmt::format("{}[{}]", path_, entries.size()));
  }
  return entries;
}

template <class T>
T DataNode::Finite() const {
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

float DataNode::Positive() const {
  const float number = Number();
  if (!(number > 0)) Fail("must be above 0");
  return number;
}

int DataNode::WholeNumber() const { return value_->is_null() ? 0 : ToInt(Finite<double>()); }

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
    const ResourceName resource = member.LookUp(ObjectKeys::GetResName, item.key());
    if (resource == ResourceName::nothing) member.Fail("there is no stock of it");
    amounts.Add(resource, member.Number());
  }
  return amounts;
}

ResourceAmounts DataNode::NotNegativeAmounts() const {
  ResourceAmounts amounts = Amounts();
  for (const auto& [resource, amount] : amounts) {
    if (amount < 0) (*this)[ObjectKeys::GetResString(resource)].Fail("cannot be negative");
  }
  return amounts;
}

ResourceAmounts DataNode::Price() const {
  ResourceAmounts amounts = NotNegativeAmounts();
  const auto costs = [](const ResourceAmount& entry) { return entry.amount > 0; };
  if (std::ranges::none_of(amounts, costs)) Fail("a price must cost something");
  return amounts;
}

void DataNode::Fail(std::string_view problem) const { throw DataError(file_, path_, problem); }

void DataNode::FailAsNo(std::string_view expected) const {
  if (value_->is_null()) Fail(fmt::format("{} is missing", expected));
  Fail(fmt::format("expected {}, found {}", expected,
                   value_->is_primitive() ? WriteJson(*value_) : value_->type_name()));
}

}  // namespace yarl
