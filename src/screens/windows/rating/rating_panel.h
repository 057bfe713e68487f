#pragma once

#include <vector>

#include "screens/windows/popup.h"

namespace yarl {

class PlayerDataControl;

class RatingPanelModel : public PopupModel {
 public:
  int firstPlaces = 5;
  int placesBeforeUser = 2;
  int placesAfterUser = 2;

  /// The most rows that are ever shown.
  int ratingLength() const { return firstPlaces + placesBeforeUser + placesAfterUser + 1; }
  /// The table then runs from the top without a gap. Places count from 0.
  bool IsAmongFirst(int usersPlace) const { return usersPlace < ratingLength(); }
  std::vector<int> PlacesToShow(int recordCount, int usersPlace) const;
};

class RatingPanelView : public PopupView {
 public:
  Ref<Object> loader;
  /// Stands after the first `firstPlaces` rows.
  Ref<Object> separator;
  /// Holds the rows and the separator.
  Ref<CanvasGroup> leaderboardCG;
  Ref<Button> tryAgainButton;
  ButtonClick tryAgainButtonClick;

  void VisibilityAnimation(bool isVisible, float seconds) override;
  void ShowLoader();
  void ShowLeaderboard(bool isUserAmongFirst);
  void ShowError();

 private:
  void OnStart() override;
  void SetTableShown(bool shown);
};

/// The leaderboard: the best places, and those around the player's. It loads whenever it opens, by
/// `Show` as by `ShowPanel`, so a plain `ButtonForPopup` will do; and it opens as soon as it is
/// made. The game stands still meanwhile. The window manager also needs the name editor's template.
class RatingPanelControl : public PopupControl<RatingPanelControl> {
 public:
  /// At least `ratingLength` rows, top first.
  std::vector<Ref<PlayerDataControl>> playersDataControl;

  void Show() override;
  void ShowPanel();
  void LoadData();
  void TryAgain();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SetLeaderboard();
  void ShowError() { view().ShowError(); }
  RatingPanelView& view() const { return object().Get<RatingPanelView>(); }

  /// Only the answer to the latest load counts.
  int loads_ = 0;
};

}  // namespace yarl
