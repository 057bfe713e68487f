/*
 * Holds the game's own JSON parser against the library's: for the same text both must give equal
 * documents and report the same steps in the same order. Further tests cover what becomes of
 * repeated names, how deep a document may go, what a failure says, and documents so large that a
 * search for each name would take too long.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/json.h"

namespace yarl {
namespace {

using testing::ElementsAreArray;
using testing::StartsWith;
using Step = Json::parse_event_t;

/// Each step as text, so that two parses can be compared step by step.
std::vector<std::string> StepsOf(std::string_view text, bool ownParser) {
  std::vector<std::string> steps;
  const auto note = [&](int depth, Step step, const Json& value) {
    steps.push_back(fmt::format("{} {} {}", depth, static_cast<int>(step),
                                value.is_discarded() ? "-" : WriteJson(value)));
    return true;
  };
  if (ownParser) {
    std::ignore =
        ParseJson(text, [&](int depth, Step step, Json& value) { note(depth, step, value); });
  } else {
    // The library's callback decides by its result whether a value is kept, so it has to return
    // true. The own parser's callback returns nothing.
    std::ignore = Json::parse(
        text, [&](int depth, Step step, Json& value) { return note(depth, step, value); });
  }
  return steps;
}

/// Wider than an object that is looked through member by member.
std::string WideObject() {
  std::string text = "{";
  for (int i = 0; i < 40; ++i) text += fmt::format(R"("m{}": {},)", i, i);
  // "m3" and "m39" repeat names from the loop and "last" is new, so the object ends up with 41
  // members, not 43.
  return text + R"("m3": "again", "m39": [1], "last": {}})";
}

TEST(Json, ReadsEveryDocumentAsTheLibraryDoes) {
  const std::string documents[] = {"null",
                                   "[]",
                                   "{}",
                                   R"("Ярл🛶\u00e9")",
                                   "-0",
                                   "18446744073709551615",
                                   "-9223372036854775808",
                                   "2.5e-3",
                                   R"({"a": 1, "b": 2, "a": {"c": [true, false, null]}})",
                                   R"([{"a": {}}, [], [[{"x": 1}]], "\"\\"])",
                                   WideObject()};
  for (const std::string& text : documents) {
    SCOPED_TRACE(text);
    const Json own = ParseJson(text);
    EXPECT_EQ(WriteJson(own), WriteJson(Json::parse(text)));
    EXPECT_EQ(own, Json::parse(text));
    EXPECT_THAT(StepsOf(text, true), ElementsAreArray(StepsOf(text, false)));
  }
}

TEST(Json, KeepsTheFirstPlaceAndTheLastValueOfARepeatedName) {
  const Json wide = ParseJson(WideObject());
  EXPECT_EQ(wide.size(), 41U);
  // The repeated "m3" stands last but one in the text's repeats, yet must be found at index 3,
  // where the name first appeared.
  EXPECT_EQ(std::next(wide.begin(), 3).key(), "m3");
  EXPECT_EQ(wide["m3"], "again");
  EXPECT_EQ(wide["m39"], Json::array({1}));
  EXPECT_EQ(wide.back(), Json::object());
}

TEST(Json, RefusesDeepDocumentsAndSaysWhereTheTextGoesWrong) {
  const auto nested = [](int depth, std::string_view inner) {
    return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
  };
  // The limit counts the arrays around a value. The innermost empty array here lies within
  // `kMaxJsonDepth` others, as does the 1 in the next line.
  EXPECT_NO_THROW(ParseJson(nested(kMaxJsonDepth + 1, "")));
  EXPECT_NO_THROW(ParseJson(nested(kMaxJsonDepth, "1")));
  // Each is just one level too deep: the object in the third text still fits, but the 1 inside it
  // does not. The last is far beyond the limit.
  for (const std::string& deep : {nested(kMaxJsonDepth + 2, ""), nested(kMaxJsonDepth + 1, "1"),
                                  nested(kMaxJsonDepth, R"({"a": 1})"), nested(100'000, "")}) {
    EXPECT_THROW(
        {
          try {
            ParseJson(deep);
          } catch (const std::runtime_error& failure) {
            EXPECT_STREQ(failure.what(), "the document is nested too deeply");
            // Thrown on so that `EXPECT_THROW` still sees the exception once its message has been
            // checked.
            throw;
          }
        },
        std::runtime_error);
  }
  for (const std::string_view broken : {"", "[1,", R"({"a" 1})", "[1] 2", "\"\xff\""}) {
    try {
      ParseJson(broken);
      // Reached only when the broken text was accepted.
      ADD_FAILURE() << broken;
    } catch (const std::runtime_error& failure) {
      EXPECT_THAT(failure.what(), StartsWith("parse error at line 1, column ")) << broken;
    }
  }
}

TEST(Json, ReadsMillionsOfElementsOrMembersInOnePass) {
  constexpr int kElements = 2'000'000;
  std::string elements = "[";
  for (int i = 0; i < kElements; ++i) elements += "{},";
  // The last comma gives way to the closing bracket.
  elements.back() = ']';
  int closed = 0;
  const Json array =
      ParseJson(elements, [&](int, Step step, Json&) { closed += step == Step::object_end; });
  EXPECT_EQ(array.size(), static_cast<std::size_t>(kElements));
  EXPECT_EQ(closed, kElements);

  constexpr int kMembers = 1'000'000;
  std::string members = "{";
  for (int i = 0; i < kMembers; ++i) members += fmt::format(R"("{}":{},)", i, i);
  // Repeats the very first name after a million others. Comparing each name with all those before
  // it would take some 500 billion comparisons, so only a quicker lookup finishes in reasonable
  // time.
  members += R"("0": "last"})";
  const Json object = ParseJson(members);
  ASSERT_EQ(object.size(), static_cast<std::size_t>(kMembers));
  EXPECT_EQ(object.begin().key(), "0");
  EXPECT_EQ(object.front(), "last");
  EXPECT_EQ(object.back(), kMembers - 1);
}

}  // namespace
}  // namespace yarl
