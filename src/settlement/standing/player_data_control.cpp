/*
 * Fills one leaderboard row: the control keeps the record, the view on the same object draws it,
 * and the player's own row is also handed to the name editor.
 */
#include "settlement/standing/player_data_control.h"

#include "engine/ui/text.h"
#include "screens/windows/rating/name_editor.h"
#include "settlement/balance/numbers_converter.h"

namespace yarl {

void PlayerDataView::SetView(int placeNumber, const PlayerDataModel& model, bool isItUsers) {
  // Place 0 is shown as 1.
  placeNumberText->text = std::to_string(placeNumber + 1);
  SetName(model.playerName);
  influenceValueText->text =
      NumbersConverter::ConvertNumberToString(static_cast<float>(model.rating), true);
  for (const auto& text : {placeNumberText, playerNameText, influenceValueText}) {
    // Set in both cases, so that a row filled again for another player loses the own colour.
    text->colour = isItUsers ? usersColor : Colour();
  }
}

void PlayerDataView::SetName(const std::string& newName) {
  ShowOutsideText(*playerNameText, newName);
}

void PlayerDataControl::SetPlayerData(int placeNumber, PlayerDataModel record, bool isItUsers) {
  model = std::move(record);
  // Reads `model`, as `record` has been moved from.
  view().SetView(placeNumber, model, isItUsers);
  if (!isItUsers) return;
  if (const Ref editor = NameEditorControl::Instance()) editor->SetParent(*this);
}

void PlayerDataControl::ChangeName(const std::string& newName) {
  // Keeps the stored record and the drawn name alike; nothing is sent to the server from here.
  model.playerName = newName;
  view().SetName(newName);
}

PlayerDataView& PlayerDataControl::view() const { return object().Get<PlayerDataView>(); }

}  // namespace yarl
