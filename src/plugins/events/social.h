#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace yarl::ZREvents {

/// What a social network says of its user, in one form for all networks. A field that was never
/// set is absent.
class ZRSocialAPI {
 public:
  std::optional<std::string> gender;
  /// As "2000:10:02", with the year "0000" when it is unknown; empty when it could not be read.
  std::optional<std::string> birthday;
  std::optional<std::string> maritalStatus;
  /// Whole years, or empty.
  std::optional<std::string> age;

  /// Logs the profile and turns the bridge's traces on.
  void SetNativeSDK() const;
  void ConfigureFinished() const { SetNativeSDK(); }

 protected:
  /// A date that no calendar has leaves birthday and age empty.
  void SetBirthDate(std::optional<int> year, std::optional<int> month, std::optional<int> day);
};

namespace SocialAPI {

class FB final : public ZRSocialAPI {
 public:
  FB& SetGender(const std::optional<std::string>& text);
  FB& SetMaritalStatus(const std::optional<std::string>& text);
  /// "month/day/year" or "month/day".
  FB& SetBirthday(std::string_view text);
};

class VK final : public ZRSocialAPI {
 public:
  /// 1 is female and 2 male; any other number changes nothing.
  VK& SetGender(int code);
  VK& SetMaritalStatus(int code);
  /// "day.month.year".
  VK& SetBirthday(std::string_view text);
};

}  // namespace SocialAPI
}  // namespace yarl::ZREvents
