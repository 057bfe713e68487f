/*
 * Writes a word into the `Text` of the component's own object at its start, first filling its
 * placeholders in the case of `FormatedLocalizeKey`.
 */
#include "screens/localisation/localized_texts.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "settlement/balance/words.h"

namespace yarl {
namespace {

void Write(const Object& element, const std::string& text, bool isUpper) {
  element.Get<Text>().text = isUpper ? ToUpper(text) : text;
}

}  // namespace

void TextRename::OnStart() { Write(object(), Words::Get(key), isUpper); }

std::string IngoingLocalize::Text() const { return Words::Get(text); }

void FormatedLocalizeKey::OnStart() {
  // Capitals come after the filling, so the inserted texts are capitalised too.
  Write(object(), Filled(Words::Get(key)), isUpper);
  onEndInit.Raise();
}

std::string FormatedLocalizeKey::Filled(const std::string& word) const {
  fmt::dynamic_format_arg_store<fmt::format_context> inputs;
  // The order of the list is the numbering: "3" and "9" turn "{0} of {1}" into "3 of 9". A spare
  // input is ignored, a missing one throws.
  for (const auto& input : formatInputs) inputs.push_back(input->Text());
  try {
    return fmt::vformat(word, inputs);
  } catch (const fmt::format_error& failure) {
    Log::Error(fmt::format("The word for \"{}\" cannot be filled in: {}", key, failure.what()));
    return word;
  }
}

}  // namespace yarl
