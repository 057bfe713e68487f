#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "engine/core/text_limits.h"

namespace yarl {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

std::string Zeros(int count) {
  std::string text = "[";
  for (int i = 0; i < count; ++i) text += "0,";
  text.back() = ']';
  return text;
}

TEST(TextLimits, AJsonDocumentIsRefusedAtItsFirstValuePastTheCountOrForItsSize) {
  constexpr TextLimits kLimits{.bytes = 64, .entries = 5};
  struct Case {
    std::string text;
    const char* refusal;
  };
  // Containers, names' values and scalars all count; a name alone does not.
  for (const auto& [text, refusal] : std::initializer_list<Case>{
           {Zeros(4), nullptr},
           {Zeros(5), "it holds more than 5 values"},
           {R"({"a": {"b": [null, "x"]}})", nullptr},
           {R"({"a": {"b": [null, "x", {}]}})", "it holds more than 5 values"},
           {R"([[[[[[]]]]]])", "it holds more than 5 values"},
           {std::string(64, ' ') + "1", "it is larger than 64 bytes"},
           // The size is checked first, however few the values.
           {'"' + std::string(70, 'x') + '"', "it is larger than 64 bytes"},
       }) {
    SCOPED_TRACE(text);
    if (!refusal) {
      EXPECT_EQ(ParseJson(text, kLimits), ParseJson(text));
    } else {
      EXPECT_THAT([&] { ParseJson(text, kLimits); }, ThrowsMessage<PastLimit>(refusal));
    }
  }
  // Millions of values in a document of a few megabytes are refused long before they are built.
  EXPECT_THROW(ParseJson(Zeros(2'000'000), {.bytes = 8U << 20U, .entries = 65'536}), PastLimit);
}

TEST(TextLimits, ALongListIsRefusedAtItsFirstLinePastTheCount) {
  constexpr TextLimits kLimits{.bytes = 16, .entries = 3};
  EXPECT_THAT(LinesWithin("a\n\nb", kLimits), ElementsAre("a", "", "b"));
  // A line end that closes the text opens no line of its own.
  EXPECT_THAT(LinesWithin("a\nb\nc\n", kLimits), ElementsAre("a", "b", "c"));
  EXPECT_THAT(LinesWithin("", kLimits), ElementsAre(""));
  EXPECT_THAT([&] { LinesWithin("a\nb\nc\nd", kLimits); },
              ThrowsMessage<PastLimit>("it has more than 3 lines"));
  EXPECT_THAT([&] { LinesWithin("\n\n\n\n", kLimits); },
              ThrowsMessage<PastLimit>("it has more than 3 lines"));
  EXPECT_THAT([&] { LinesWithin(std::string(17, 'a'), kLimits); },
              ThrowsMessage<PastLimit>("it is larger than 16 bytes"));
  EXPECT_EQ(SizeText(std::size_t{32} << 20U), "32 MiB");
  EXPECT_EQ(SizeText(std::size_t{64} << 10U), "64 KiB");
}

}  // namespace
}  // namespace yarl
