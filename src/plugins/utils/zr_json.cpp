/*
 * Reads JSON texts into values and writes values back as text. Decoding turns numbers into doubles
 * and encoding drops a trailing ".0", so a 30 that is read is written as 30 again. EncodeItems and
 * JsonEncode call each other to work down nested containers. FormatJson parses nothing and only
 * lays out characters, so it also takes a text that is not valid JSON.
 */
#include "plugins/utils/zr_json.h"

#include <limits>

#include "engine/core/json.h"
#include "plugins/utils/extensions.h"

namespace yarl::ZRUtils::ZRJSON {
namespace {

bool Opens(char c) { return c == '{' || c == '['; }
bool Closes(char c) { return c == '}' || c == ']'; }

/// Lays a text out one character at a time, knowing only the one before.
class Layout {
 public:
  void Put(char c) {
    if (quoted_) {
      text += c;
    } else {
      PutOutsideQuotes(c);
    }
    // The switch comes after the character is written, so an opening quote is laid out as outside
    // and a closing one is copied as inside. A quote behind an open escape switches nothing.
    if (c == '"' && !escaped_) quoted_ = !quoted_;
    escaped_ = c == '\\' && !escaped_;
    previous_ = c;
  }

  std::string text;

 private:
  void PutOutsideQuotes(char c) {
    // A comma brings its own blank.
    if (c == ' ' && previous_ == ',') return;
    // An empty pair such as {} meets neither this test nor the next, so it stays on one line and
    // the level does not move.
    if (Opens(previous_) && !Closes(c)) BreakLine(level_ + 1);
    if (Closes(c) && !Opens(previous_)) BreakLine(level_ - 1);
    text += c;
    if (c == ',') BreakLine(level_);
    if (c == ',' || c == ':') text += ' ';
  }

  void BreakLine(int level) {
    // Nothing checks that brackets match, so a surplus closing one must not take the level below
    // zero.
    level_ = std::max(level, 0);
    text += '\n';
    for (int i = 0; i < level_; ++i) text += INDENT_STRING;
  }

  int level_ = 0;
  char previous_ = 0;
  bool quoted_ = false;
  bool escaped_ = false;
};

std::string EncodeItems(const Json& container) {
  std::string text;
  for (const auto& item : container.items()) {
    if (!text.empty()) text += ", ";
    if (container.is_object()) text += WriteJson(item.key()) + ':';
    text += JsonEncode(item.value());
  }
  return text;
}

}  // namespace

Json JsonDecode(std::string_view text) {
  return JsonDecode(text,
                    {.bytes = text.size(), .entries = std::numeric_limits<std::size_t>::max()});
}

Json JsonDecode(std::string_view text, const TextLimits& limits) {
  using Step = Json::parse_event_t;
  Json first;
  const auto keepFirstValue = [&first](int depth, Step step, Json& value) {
    if (value.is_number()) value = value.get<double>();
    // A container is not filled yet at its start event, so it is taken at its end. With "[1] x"
    // the array is kept before the fault is met, while "[1," never ends its array and leaves null.
    if (depth == 0 && step != Step::object_start && step != Step::array_start) first = value;
  };
  try {
    return ParseJson(text, limits, keepFirstValue);
  } catch (const PastLimit&) {
    // Handlers are tried in order, so this one stands before the general one, which would turn a
    // passed limit into an ordinary result.
    throw;
  } catch (const std::exception&) {
    // Whole, if the fault lies behind it.
    return first;
  }
}

std::string JsonEncode(const Json& value) {
  if (value.is_object()) return '{' + EncodeItems(value) + '}';
  if (value.is_array()) return '[' + EncodeItems(value) + ']';
  std::string text = WriteJson(value);
  if (value.is_number_float() && text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

std::string JsonEncode(const StringMap& map) {
  // A default value would be null, and an empty map has to give {}.
  Json object = Json::object();
  for (const auto& [key, value] : map) object[key] = value;
  return JsonEncode(object);
}

std::string FormatJson(std::string_view text) {
  Layout layout;
  Extensions::ForEach(text, [&](char c) { layout.Put(c); });
  return std::move(layout.text);
}

std::string TextForm(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return std::string(BoolText(value.get<bool>()));
  return JsonEncode(value);
}

}  // namespace yarl::ZRUtils::ZRJSON
