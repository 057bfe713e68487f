#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace yarl {

/// The client of the leaderboard's database. It stores, reads and deletes records without knowing
/// what is in them. Requests run side by side, and are abandoned with the client's object.
class Firebase : public Component {
 public:
  /// Takes the body of the answer, or the error text. It may be absent.
  using Callback = std::function<void(const std::string&)>;

  static constexpr std::string_view BASE_BD = "users";
  static constexpr std::string_view PARAMS = "?orderBy=%22rating%22";
  /// The database root of the launch settings, ending in "/".
  static std::string BASE_URL();

  void PutProfileData(std::string_view uid, std::string data, Callback OnSuccess = {},
                      Callback OnFail = {});
  void GetProfilesData(Callback OnSuccess, Callback OnFail);
  /// Deletes what is stored under the key `uid`. The outcome is only logged; `OnFail` hears of a
  /// key that could not be sent. The handle runs until the answer is in.
  RoutineHandle DeleteProfileData(std::string_view uid, const Callback& OnSuccess = {},
                                  const Callback& OnFail = {});
};

}  // namespace yarl
