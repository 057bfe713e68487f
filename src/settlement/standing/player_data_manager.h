#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "settlement/standing/firebase.h"
#include "settlement/standing/player_data_model.h"

namespace yarl {

/// Uploads the player's own record, and downloads, cleans and ranks the others. Its object must
/// stay active, or the requests in flight are lost.
class PlayerDataManager : public Component {
 public:
  static constexpr std::string_view OS = "steam";
  /// The most stale records deleted in one showing, the first that the list holds. Anyone may
  /// write records, and each costs a request: every player's game deletes its share, so a board is
  /// kept clean by a few a showing, and a hundred end within seconds.
  static constexpr std::size_t kMostDeletions = 100;

  /// False while no scene holds a manager.
  static inline PerRun<Ref<PlayerDataManager>> instance;
  /// Best first. There is none until the run's first download, which is also its last.
  static inline PerRun<std::optional<std::vector<PlayerDataModel>>> m_ListProfiles;

  Ref<Firebase> firebase;

  static PlayerDataModel UsersData();
  void SendDataToServer();
  /// Brings `m_ListProfiles` up to date with the own record, downloading it first if need be.
  void GetDataFromServer(std::function<void()> OnSuccess, std::function<void()> OnFail);
  /// The own record's index, or 0 when it is not listed.
  static int FindUsersPlace();
  /// Negative when `x` ranks above `y`, positive when below, 0 for equal ratings.
  static int ProfileComparer(const PlayerDataModel& x, const PlayerDataModel& y);

 private:
  void OnCreate() override { *instance = this; }

  static void ParseData(std::string_view answer);
  void AddActualUsersData();
  void SortProfiles();
  Routine DeleteRecords(std::vector<std::string> keys);
};

}  // namespace yarl
