#include "settlement/standing/player_data_control.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "screens/windows/rating/name_editor.h"
#include "settlement/balance/numbers_converter.h"

namespace yarl {
namespace {

/// One line, and no more of it than any row could show: a name from the server may be megabytes.
std::string RowName(std::string_view name) {
  constexpr std::size_t kMaxBytes = 512;
  std::u32string shown = ToCodePoints(name.substr(0, kMaxBytes));
  std::ranges::replace_if(
      shown, [](char32_t letter) { return letter < U' '; }, U' ');
  return ToUtf8(shown);
}

}  // namespace

void PlayerDataView::SetView(int placeNumber, const PlayerDataModel& model, bool isItUsers) {
  placeNumberText->text = std::to_string(placeNumber + 1);
  SetName(model.playerName);
  influenceValueText->text =
      NumbersConverter::ConvertNumberToString(static_cast<float>(model.rating), true);
  for (const auto& text : {placeNumberText, playerNameText, influenceValueText}) {
    text->colour = isItUsers ? usersColor : Colour();
  }
}

void PlayerDataView::SetName(const std::string& newName) {
  TextStyle& style = playerNameText->style;
  style.markup = false;
  style.iconFolder.clear();
  style.overflow = TextStyle::Overflow::cut;
  playerNameText->text = RowName(newName);
}

void PlayerDataControl::SetPlayerData(int placeNumber, PlayerDataModel record, bool isItUsers) {
  model = std::move(record);
  view().SetView(placeNumber, model, isItUsers);
  if (!isItUsers) return;
  if (const Ref editor = NameEditorControl::Instance()) editor->SetParent(*this);
}

void PlayerDataControl::ChangeName(const std::string& newName) {
  model.playerName = newName;
  view().SetName(newName);
}

PlayerDataView& PlayerDataControl::view() const { return object().Get<PlayerDataView>(); }

}  // namespace yarl
