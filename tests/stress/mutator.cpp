/*
 * Damages text on two levels: as raw bytes, or as a JSON document whose values and structure are
 * changed before it is written out again. Text chooses between the two, Values changes leaves
 * only, and Save takes the scrambling off first and puts it back afterwards. Revalue may call Text
 * on a string it finds, so the damage also reaches documents stored inside documents. The choices
 * are drawn from dice_, so the same draws give the same damage.
 */
#include "stress/mutator.h"

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "platform/desktop/build_settings.h"

namespace yarl::Stress {
namespace {

using namespace std::string_view_literals;

constexpr std::array kWholeNumbers{0, 1, -1, 2, 13, 99, 100, 101, 65'536, -5000, INT_MAX, INT_MIN};
// Chosen around the limits of number types: 4e9 is past a 32-bit int, 1e19 past a signed 64-bit
// one, 3.4e38 close to the largest float, and 1e300 fits only a double.
constexpr std::array kFractions{0., -0., 0.5, -1.5, 1e-45, 1e9, 4e9, 1e19, 3.4e38, -3.4e38, 1e300};
// The sv suffix keeps the length, so the text with a zero byte is one byte long and not empty.
constexpr std::array kTexts{""sv,          " "sv,
                            "\0"sv,        "NaN"sv,
                            "-Infinity"sv, "1e999"sv,
                            "-1"sv,        "true"sv,
                            "null"sv,      "{}"sv,
                            "{0}%s%n"sv,   "../../x"sv,
                            "<color=#"sv,  "Ярл🛶"sv,
                            "\r\n\t"sv,    "nothing"sv,
                            "place"sv,     "tower"sv,
                            "Our"sv,       "security"sv,
                            "31.2.0"sv,    "1.1.2147483647"sv};
// Pieces that break the text where they land: characters cut short, a surrogate on its own, quotes
// and brackets that nothing closes.
constexpr std::array kSplinters{"\0"sv,
                                "\xFF\xFF\xFF\xFF"sv,
                                "\xEF\xBB\xBF"sv,
                                "\xED\xA0\x80"sv,
                                "\xF0\x9F"sv,
                                "\""sv,
                                "'"sv,
                                "\\"sv,
                                "\\ud800"sv,
                                "\n"sv,
                                "\r"sv,
                                ":"sv,
                                ","sv,
                                "["sv,
                                "{\"a\":"sv,
                                "}"sv,
                                "-"sv,
                                "9"sv,
                                "e99"sv,
                                "<"sv};

/// Wide enough that a reader whose time grows as the square of the width takes seconds.
constexpr int kWidth = 20'000;

std::string Repeated(std::string_view piece, int times) {
  std::string repeated;
  repeated.reserve(piece.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) repeated += piece;
  return repeated;
}

// Lists a value before those inside it, so the whole document comes first. The pointers lead into
// the document and hold only until a container in it changes.
void Collect(Json& value, std::vector<Json*>& nodes) {
  nodes.push_back(&value);
  if (!value.is_structured()) return;
  for (Json& inner : value) Collect(inner, nodes);
}

std::vector<Json*> Nodes(Json& document) {
  std::vector<Json*> nodes;
  Collect(document, nodes);
  return nodes;
}

}  // namespace

std::string Mutator::Text(const std::string& text) {
  auto document = TryParseJson(text);
  // Text that is not JSON can only be damaged as bytes; a quarter of the JSON is too.
  if (!document || dice_.OneIn(4)) return Bytes(text);
  do {
    // The nodes are gathered anew for each change, since Reshape may have removed or moved those
    // found before. Another change follows half the time, which makes two on average.
    dice_.OneIn(2) ? Reshape(*document) : Revalue(*dice_.Pick(Nodes(*document)));
  } while (dice_.OneIn(2));
  return WriteJson(*document);
}

std::string Mutator::Bytes(std::string bytes) {
  do {
    DamageBytes(bytes);
  } while (dice_.OneIn(2));
  return bytes;
}

// The text must parse and hold at least one leaf. Revalue assigns in place, so the pointers stay
// good from one change to the next; a leaf may be drawn twice, so count is the most that change.
std::string Mutator::Values(const std::string& text, int count) {
  Json document = ParseJson(text);
  auto leaves = Nodes(document);
  std::erase_if(leaves, [](const Json* node) { return node->is_structured(); });
  for (; count > 0; --count) Revalue(*dice_.Pick(leaves));
  return WriteJson(document);
}

std::string Mutator::Save(const std::string& stored) {
  // Damage to the scrambled form itself, which unscrambles to text that is wrong in other ways.
  if (dice_.OneIn(8)) return Bytes(stored);
  const std::string text = Scrambled(stored);
  // The number of changed values is a power of two from 1 to 128, so lightly and heavily damaged
  // saves are equally likely.
  return Scrambled(dice_.OneIn(4) ? Text(text) : Values(text, 1 << dice_.Roll(8)));
}

void Mutator::DamageBytes(std::string& bytes) {
  // The place may be the very end, which the string calls below accept. An empty text thus works
  // as well: flipping a bit there reads the closing zero and appends one byte.
  const std::size_t at = dice_.Roll(bytes.size() + 1);
  const std::size_t length = 1 + dice_.Roll(dice_.OneIn(4) ? 400 : 8);
  const std::string_view splinter = dice_.Pick(kSplinters);
  switch (dice_.Roll(8)) {
    case 0: bytes.resize(at); break;
    case 1: bytes.erase(at, length); break;
    case 2: bytes.insert(dice_.Roll(bytes.size() + 1), bytes.substr(at, length)); break;
    case 3: bytes.replace(at, splinter.size(), splinter); break;
    case 4:
      for (std::size_t copy = 0; copy < length; ++copy) bytes.insert(at, splinter);
      break;
    case 5:
      // A line, an element or a member that comes back thousands of times.
      bytes.insert(at, Repeated(bytes.substr(at, std::min<std::size_t>(length, 40)), kWidth));
      break;
    // Rolls 6 and 7 both come here, so flipping a single bit is twice as likely as any other
    // damage.
    default: bytes.replace(at, 1, 1, static_cast<char>(bytes[at] ^ (1 << dice_.Roll(8))));
  }
}

void Mutator::Reshape(Json& document) {
  const auto nodes = Nodes(document);
  Json& node = *dice_.Pick(nodes);
  if (node.is_structured() && dice_.OneIn(8)) return Widen(node);
  // Rearrange draws one of the entries and so must not be given an empty container.
  if (node.is_structured() && !node.empty() && !dice_.OneIn(3)) return Rearrange(node);
  // The picked node is copied before it is assigned, since it may lie inside the one it replaces,
  // or hold it. In the latter case the document ends up nested in itself.
  node = dice_.OneIn(3) ? Json(*dice_.Pick(nodes)) : OddValue();
}

/// Drops, repeats or renames one entry.
void Mutator::Rearrange(Json& container) {
  const auto chosen = std::next(container.begin(), dice_.Roll(container.size()));
  // Copied first, because erasing leaves chosen pointing at nothing valid.
  const Json entry = *chosen;
  // Two throws give four outcomes: only erased, left as it was, erased and added again at the end
  // or under another name, or added a second time.
  if (dice_.OneIn(2)) container.erase(chosen);
  if (dice_.OneIn(2)) return;
  if (container.is_array()) return container.push_back(entry);
  container[std::string(dice_.Pick(kTexts))] = entry;
}

/// Adds many empty entries to an array, or many members that no reader knows to an object.
void Mutator::Widen(Json& container) {
  const Json entry = dice_.OneIn(2) ? Json::object() : Json(dice_.Pick(kWholeNumbers));
  if (container.is_array()) {
    for (int i = 0; i < kWidth; ++i) container.push_back(entry);
    return;
  }
  // Added as they come, since looking each name up first would take as long as the readers did.
  auto& members = container.get_ref<Json::object_t&>();
  // No lookup also means no check for duplicates: an object widened twice holds wide0 twice.
  for (int i = 0; i < kWidth; ++i) members.emplace_back(fmt::format("wide{}", i), entry);
}

// Booleans and numbers keep their type and strings stay strings, so that the new value gets past a
// check of the type and on to the code that uses it. Null and containers become something else
// altogether.
void Mutator::Revalue(Json& value) {
  if (value.is_boolean()) {
    value = !value.get<bool>();
  } else if (value.is_number_integer()) {
    value = dice_.Pick(kWholeNumbers);
  } else if (value.is_number()) {
    // Whole numbers were dealt with above, so only fractions come here.
    value = dice_.Pick(kFractions);
  } else if (!value.is_string()) {
    value = OddValue();
  } else if (const auto text = value.get<std::string>(); text.starts_with('{') || dice_.OneIn(3)) {
    value = Text(text);  // Missions and the configuration are documents within a document.
  } else {
    value = dice_.Pick(kTexts);
  }
}

Json Mutator::OddValue() {
  switch (dice_.Roll(9)) {
    case 0: return nullptr;
    case 1: return dice_.OneIn(2);
    case 2: return dice_.Pick(kWholeNumbers);
    case 3: return dice_.Pick(kFractions);
    case 4: return dice_.OneIn(2) ? Json(ULLONG_MAX) : Json(std::string(5000, 'W'));
    case 5: return dice_.OneIn(2) ? Json::object() : Json::array();
    // Nests with a chance of one in nine each time, so the depth stays small.
    case 6: return Json::array({OddValue()});
    default: return dice_.Pick(kTexts);
  }
}

// Combines each UTF-16 unit with the codeword, repeated as often as needed, by exclusive or. Doing
// so twice restores the unit: 0x41 with 0x05 gives 0x44, and 0x44 with 0x05 gives 0x41 again. The
// codeword must not be empty, as its length is divided by.
std::string Scrambled(std::string_view text) {
  const std::u16string codeword = ToUtf16(BuildSettings::kSaveCodeword);
  std::u16string units = ToUtf16(text);
  for (std::size_t i = 0; i < units.size(); ++i) units[i] ^= codeword[i % codeword.size()];
  return ToUtf8(units);
}

}  // namespace yarl::Stress
