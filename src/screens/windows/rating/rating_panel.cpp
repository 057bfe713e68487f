/*
 * Fills the leaderboard from a server request, with a loader while it waits and a retry button if
 * it fails. Opening and retrying both lead to LoadData, whose answer ends in SetLeaderboard or
 * ShowError. The model picks the places, the control fills the rows and the view switches between
 * the three states. The name editor is hidden and unloaded along with the panel.
 */
#include "screens/windows/rating/rating_panel.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "screens/windows/rating/name_editor.h"
#include "settlement/standing/player_data_control.h"
#include "settlement/standing/player_data_manager.h"

namespace yarl {

std::vector<int> RatingPanelModel::PlacesToShow(int recordCount, int usersPlace) const {
  std::vector<int> places;
  const auto add = [&](int first, int end) {
    // Cut at recordCount, so each place can index the records. With the default sizes ratingLength
    // is 10: place 9 gives 0 to 9, while place 10 gives 0 to 4 and then 8 to 12, or 8 to 11 if
    // there are 12 records.
    for (int place = first; place < std::min(end, recordCount); ++place) places.push_back(place);
  };
  if (IsAmongFirst(usersPlace)) {
    add(0, ratingLength());
  } else {
    add(0, firstPlaces);
    add(usersPlace - placesBeforeUser, usersPlace + placesAfterUser + 1);
  }
  return places;
}

void RatingPanelView::VisibilityAnimation(bool isVisible, float seconds) {
  PopupView::VisibilityAnimation(isVisible, seconds);
  ShowLoader();
  // The rows of an earlier load stay out of sight until ShowLeaderboard; on closing, the table is
  // left as it is.
  if (isVisible) SetTableShown(false);
}

void RatingPanelView::ShowLoader() {
  loader->SetActive(true);
  tryAgainButton->object().SetActive(false);
}

void RatingPanelView::ShowLeaderboard(bool isUserAmongFirst) {
  loader->SetActive(false);
  separator->SetActive(!isUserAmongFirst);
  SetTableShown(true);
}

void RatingPanelView::ShowError() {
  loader->SetActive(false);
  tryAgainButton->object().SetActive(true);
}

void RatingPanelView::OnStart() {
  WhileAlive(tryAgainButton->onClick.Subscribe([this] { tryAgainButtonClick.Raise(); }));
}

void RatingPanelView::SetTableShown(bool shown) {
  leaderboardCG->alpha = shown ? 1 : 0;
  leaderboardCG->blocksRaycasts = shown;
}

void RatingPanelControl::Show() {
  if (!isVisible()) ShowPanel();
}

void RatingPanelControl::ShowPanel() {
  // Named with its base, since the override would come back here before the panel is visible,
  // without end.
  PopupControl::Show();
  LoadData();
}

void RatingPanelControl::LoadData() {
  const Ref playerDataManager = *PlayerDataManager::instance;
  if (!playerDataManager) return ShowError();
  // An answer may come after the panel is gone, closed or loading again. Each callback keeps the
  // number of its load, so after a retry has raised loads_ from 1 to 2, the answer to load 1 does
  // nothing.
  const auto ifStillWanted = [self = Ref(*this), load = ++loads_](auto step) {
    return [=] {
      if (self && self->IsLive() && self->isVisible() && self->loads_ == load) ((*self).*step)();
    };
  };
  playerDataManager->GetDataFromServer(ifStillWanted(&RatingPanelControl::SetLeaderboard),
                                       ifStillWanted(&RatingPanelControl::ShowError));
}

void RatingPanelControl::TryAgain() {
  view().ShowLoader();
  LoadData();
}

void RatingPanelControl::OnEnable() {
  PopupControl::OnEnable();
  StopTimeWhileVisible();
  WhileEnabled(view().tryAgainButtonClick.Subscribe([this] { TryAgain(); }));
  WhileEnabled(onVisibilityChanged.Subscribe([](bool visible) {
    if (const Ref editor = NameEditorControl::IfLoaded(); editor && !visible) editor->Hide();
  }));
  ShowPanel();
}

void RatingPanelControl::OnDisable() {
  PopupControl::OnDisable();
  // The editor's frame goes down with the rows, and the rest is of no use without it.
  if (const Ref editor = NameEditorControl::IfLoaded()) editor->Unload();
}

void RatingPanelControl::SetLeaderboard() {
  const auto& model = object().Get<RatingPanelModel>();
  const auto& records = PlayerDataManager::m_ListProfiles->value();
  const int usersPlace = PlayerDataManager::FindUsersPlace();
  const auto places = model.PlacesToShow(static_cast<int>(records.size()), usersPlace);
  for (std::size_t i = 0; i < playersDataControl.size(); ++i) {
    PlayerDataControl& row = *playersDataControl[i];
    // Rows beyond the chosen places are switched off, which also clears away those left from a
    // longer list.
    row.object().SetActive(i < places.size());
    if (i < places.size())
      row.SetPlayerData(places[i], records[places[i]], places[i] == usersPlace);
  }
  view().ShowLeaderboard(model.IsAmongFirst(usersPlace));
}

}  // namespace yarl
