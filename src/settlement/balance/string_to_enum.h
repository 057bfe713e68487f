#pragma once

#include <span>
#include <string>
#include <string_view>

#include "settlement/balance/enumerations.h"

/// Forgiving look-ups, for names that a person typed.
namespace yarl::StringToEnum {

std::string UppercaseFirst(std::string_view text);

/// The place of the name that the text spells, case and underscores aside. When there is none, that
/// is logged and the first place is given.
int FindName(std::string_view text, std::span<const char* const> names, std::string_view type);

template <class T>
T GetEnumValue(std::string_view text) {
  return static_cast<T>(FindName(text, EnumNames<T>::kValues, EnumNames<T>::kType));
}

}  // namespace yarl::StringToEnum
