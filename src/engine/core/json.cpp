#include "engine/core/json.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace yarl {

namespace {

using Step = Json::parse_event_t;
using Members = Json::object_t;

std::runtime_error ReadableFailure(const Json::exception& failure) {
  // The library opens each message with a code in brackets that helps no reader.
  const std::string message = failure.what();
  return std::runtime_error(message.substr(message.find(' ') + 1));
}

/// Builds a value from the parser's steps. The library's own builder looks for a new member's name
/// among all those before it, and, given a callback, looks through a container for a dropped entry
/// each time one of its entries closes: a wide document would take time that grows as its square.
class Builder final : public Json::json_sax_t {
 public:
  Builder(const JsonWatch* watch, const TextLimits& limits)
      : watch_(watch), mostValues_(limits.entries), valuesLeft_(limits.entries) {}

  Json Take() { return std::move(root_); }

  bool null() override { return Put(nullptr); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(number_integer_t value) override { return Put(value); }
  bool number_unsigned(number_unsigned_t value) override { return Put(value); }
  bool number_float(number_float_t value, const string_t& /*text*/) override { return Put(value); }
  bool string(string_t& text) override { return Put(std::move(text)); }
  bool binary(binary_t& bytes) override { return Put(std::move(bytes)); }

  bool start_object(std::size_t /*size*/) override {
    return Open(Json::object(), Step::object_start);
  }
  bool end_object() override { return Close(Step::object_end); }
  bool start_array(std::size_t /*size*/) override { return Open(Json::array(), Step::array_start); }
  bool end_array() override { return Close(Step::array_end); }

  bool key(string_t& name) override {
    LimitDepth();
    if (watch_) {
      Json named = name;
      (*watch_)(Depth(), Step::key, named);
    }
    member_ = &MemberNamed(std::move(name));
    return true;
  }

  bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                   const Json::exception& failure) override {
    throw ReadableFailure(failure);
  }

 private:
  /// Members by name, for an object too wide to look through. It holds their places, so that the
  /// names are not copied.
  class Index {
   public:
    explicit Index(const Members& members)
        : places_(members.size(), ByName{&members}, SameName{&members}) {
      for (std::size_t place = 0; place < members.size(); ++place) places_.insert(place);
    }
    /// The place of the member that was there first with the name of the one at `place`.
    std::size_t Admit(std::size_t place) { return *places_.insert(place).first; }

   private:
    struct ByName {
      std::size_t operator()(std::size_t place) const {
        return std::hash<std::string>()(members->data()[place].first);
      }
      const Members* members;
    };
    struct SameName {
      bool operator()(std::size_t a, std::size_t b) const {
        return members->data()[a].first == members->data()[b].first;
      }
      const Members* members;
    };
    std::unordered_set<std::size_t, ByName, SameName> places_;
  };

  struct Container {
    Json* value;
    std::unique_ptr<Index> index = nullptr;
  };

  /// Room for the members of a small object, as most are.
  static constexpr std::size_t kFirstWidth = 4;
  /// Below this, looking through the members costs less than keeping an index.
  static constexpr std::size_t kIndexedWidth = 16;

  int Depth() const { return static_cast<int>(open_.size()); }

  void LimitDepth() const {
    if (Depth() > kMaxJsonDepth) throw std::runtime_error("the document is nested too deeply");
  }

  void CountValue() {
    if (valuesLeft_ == 0) {
      throw PastLimit(fmt::format("it holds more than {} values", mostValues_));
    }
    --valuesLeft_;
  }

  bool Put(Json value) {
    LimitDepth();
    CountValue();
    if (watch_) (*watch_)(Depth(), Step::value, value);
    Place(std::move(value));
    return true;
  }

  bool Open(Json container, Step step) {
    LimitDepth();
    CountValue();
    if (watch_) {
      Json discarded(Json::value_t::discarded);
      (*watch_)(Depth(), step, discarded);
    }
    open_.push_back({&Place(std::move(container))});
    return true;
  }

  bool Close(Step step) {
    if (watch_) (*watch_)(Depth() - 1, step, *open_.back().value);
    open_.pop_back();
    return true;
  }

  /// An entry of the innermost container is never moved while that container is open.
  Json& Place(Json value) {
    if (open_.empty()) return root_ = std::move(value);
    Json& container = *open_.back().value;
    if (container.is_object()) return *member_ = std::move(value);
    auto& entries = container.get_ref<Json::array_t&>();
    entries.push_back(std::move(value));
    return entries.back();
  }

  /// A repeated name keeps its first place, and its value is written over.
  Json& MemberNamed(std::string name) {
    Container& object = open_.back();
    auto& members = object.value->get_ref<Members&>();
    if (!object.index) {
      const auto same = std::ranges::find(members, name, &Members::value_type::first);
      if (same != members.end()) return same->second;
      // Growing one by one would copy the names, which cannot be moved.
      if (members.empty()) members.reserve(kFirstWidth);
      members.emplace_back(std::move(name), nullptr);
      if (members.size() == kIndexedWidth) object.index = std::make_unique<Index>(members);
      return members.back().second;
    }
    members.emplace_back(std::move(name), nullptr);
    const std::size_t place = object.index->Admit(members.size() - 1);
    if (place == members.size() - 1) return members.back().second;
    members.pop_back();
    return members.data()[place].second;
  }

  const JsonWatch* watch_;
  std::size_t mostValues_;
  std::size_t valuesLeft_;
  Json root_;
  std::vector<Container> open_;
  Json* member_ = nullptr;
};

constexpr TextLimits kUnlimited{.bytes = std::numeric_limits<std::size_t>::max(),
                                .entries = std::numeric_limits<std::size_t>::max()};

Json Build(std::string_view text, const JsonWatch* watch, const TextLimits& limits) {
  CheckSize(text, limits);
  Builder builder(watch, limits);
  try {
    Json::sax_parse(text, &builder);
  } catch (const Json::exception& failure) {
    throw ReadableFailure(failure);
  }
  return builder.Take();
}

}  // namespace

Json ParseJson(std::string_view text) { return Build(text, nullptr, kUnlimited); }

Json ParseJson(std::string_view text, const JsonWatch& watch) {
  return Build(text, &watch, kUnlimited);
}

Json ParseJson(std::string_view text, const TextLimits& limits) {
  return Build(text, nullptr, limits);
}

Json ParseJson(std::string_view text, const TextLimits& limits, const JsonWatch& watch) {
  return Build(text, &watch, limits);
}

std::optional<Json> TryParseJson(std::string_view text) {
  try {
    return ParseJson(text);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

std::size_t CountValues(const Json& value) {
  std::size_t count = 1;
  if (value.is_structured()) {
    for (const Json& entry : value) count += CountValues(entry);
  }
  return count;
}

std::string WriteJson(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json BriefNumber(float value) {
  const double brief = ParseNumber<double>(fmt::format("{}", value)).value_or(value);
  // For a very few floats, the way through a double ends at a neighbour.
  return static_cast<float>(brief) == value ? brief : value;
}

const Json& Member(const Json& value, std::string_view name) {
  static const Json kMissing;
  const auto found = value.find(std::string(name));
  return found == value.end() ? kMissing : *found;
}

}  // namespace yarl
