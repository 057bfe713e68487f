#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "settlement/standing/player_data_model.h"

namespace yarl {

class Text;

/// The three texts of a leaderboard row. Whatever their style was, the name is drawn as plain text
/// and cut to its rectangle.
class PlayerDataView : public Component {
 public:
  Ref<Text> placeNumberText;
  Ref<Text> playerNameText;
  Ref<Text> influenceValueText;
  Colour usersColor{1, 0.5882353f, 0, 1};

  /// `placeNumber` counts from 0.
  void SetView(int placeNumber, const PlayerDataModel& model, bool isItUsers);
  void SetName(const std::string& newName);
};

/// One row of the leaderboard, on the same object as its `PlayerDataView`.
class PlayerDataControl : public Component {
 public:
  PlayerDataModel model;

  /// The player's own row takes the name editor.
  void SetPlayerData(int placeNumber, PlayerDataModel record, bool isItUsers);
  void ChangeName(const std::string& newName);

 private:
  PlayerDataView& view() const;
};

}  // namespace yarl
