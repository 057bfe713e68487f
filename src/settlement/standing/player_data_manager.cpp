#include "settlement/standing/player_data_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/ports/ports.h"
#include "settlement/balance/date_converter.h"
#include "settlement/neighbours/player.h"
#include "settlement/standing/rating_calculator.h"

namespace yarl {
namespace {

const std::string& OwnUid() { return Ports::Current().device->uniqueIdentifier; }

/// A record whose date cannot be read has no age, and is left alone.
bool IsStale(const PlayerDataModel& record) {
  const auto date = DateConverter::ParseDateString(record.date);
  const auto [day, month, year] = date;
  const bool readable = day >= 1 && day <= 31 && month >= 1 && month <= 12 && year >= 1;
  return readable && DateConverter::WasTwoWeeksPassed(date);
}

}  // namespace

PlayerDataModel PlayerDataManager::UsersData() {
  return {.uid = OwnUid(),
          .playerName = Player::Instance().name,
          .rating = RatingCalculator::Rating(),
          .date = DateConverter::CurrentDateString(),
          .os = std::string(OS)};
}

void PlayerDataManager::SendDataToServer() {
  firebase->PutProfileData(OwnUid(), UsersData().SaveToJson());
}

void PlayerDataManager::GetDataFromServer(std::function<void()> OnSuccess,
                                          std::function<void()> OnFail) {
  const auto rank = [self = Ref(*this), OnSuccess = std::move(OnSuccess)] {
    if (!self) return;
    self->AddActualUsersData();
    self->SortProfiles();
    if (OnSuccess) OnSuccess();
  };
  if (*m_ListProfiles) return rank();
  firebase->GetProfilesData(
      [rank](const std::string& answer) {
        ParseData(answer);
        rank();
      },
      [OnFail = std::move(OnFail)](const std::string& /*error*/) {
        if (OnFail) OnFail();
      });
}

int PlayerDataManager::FindUsersPlace() {
  if (const auto& list = *m_ListProfiles) {
    const auto own = std::ranges::find(*list, OwnUid(), &PlayerDataModel::uid);
    if (own != list->end()) return static_cast<int>(own - list->begin());
  }
  Log::Info("player not found in list of players on server");
  return 0;
}

int PlayerDataManager::ProfileComparer(const PlayerDataModel& x, const PlayerDataModel& y) {
  if (x.rating == y.rating) return 0;
  return x.rating > y.rating ? -1 : 1;
}

void PlayerDataManager::ParseData(std::string_view answer) {
  RecordsRead read = ReadRecords(answer);
  if (!read.error.empty()) Log::Error("The leaderboard could not be read: " + read.error);
  if (read.isCut) {
    Log::Warning(fmt::format("The leaderboard lists more than {} records; the first are ranked",
                             kMostRecords));
  }
  *m_ListProfiles = std::move(read.records);
}

void PlayerDataManager::AddActualUsersData() {
  auto& list = m_ListProfiles->value();
  // The fresh record takes the place of any that names the own identifier, and of whatever is
  // listed under it: once stale, that would have the upload deleted.
  std::erase_if(list, [&uid = OwnUid()](const auto& record) {
    return record.uid == uid || record.key == uid;
  });
  list.push_back(UsersData());
  SendDataToServer();
}

void PlayerDataManager::SortProfiles() {
  auto& list = m_ListProfiles->value();
  // By the key that lists it, never by the identifier that it names: anyone may write a record.
  std::vector<std::string> stale;
  for (const PlayerDataModel& record : list) {
    if (stale.size() == kMostDeletions) break;
    if (IsStale(record)) stale.push_back(record.key);
  }
  Start(DeleteRecords(std::move(stale)));
  std::erase_if(list, [](const auto& record) { return record.os != OS; });
  // Stable, so that equal ratings do not swap places from one showing to the next.
  std::ranges::stable_sort(list,
                           [](const auto& x, const auto& y) { return ProfileComparer(x, y) < 0; });
}

/// A neglected board holds thousands of stale records, too many to open a connection for each.
Routine PlayerDataManager::DeleteRecords(std::vector<std::string> keys) {
  constexpr std::size_t kMaxInFlight = 16;
  const Firebase::Callback logSuccess = [](const std::string& text) {
    Log::Info("success " + text);
  };
  const Firebase::Callback logFailure = [](const std::string& text) { Log::Info("fail " + text); };
  std::vector<RoutineHandle> inFlight;
  for (const std::string& key : keys) {
    while (inFlight.size() == kMaxInFlight) {
      co_await NextFrame();
      std::erase_if(inFlight, [](const RoutineHandle& request) { return !request.IsRunning(); });
    }
    inFlight.push_back(firebase->DeleteProfileData(key, logSuccess, logFailure));
  }
}

}  // namespace yarl
