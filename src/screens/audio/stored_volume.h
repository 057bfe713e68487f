#pragma once

#include <algorithm>
#include <string_view>

#include "engine/storage/stores.h"

namespace yarl {

/// A volume from 0 to 1 that the preferences keep.
struct StoredVolume {
  static constexpr float kDefault = 0.5f;

  std::string_view key;

  float Get() const { return Preferences::GetFloat(key, kDefault); }
  void Set(float volume) const {
    Preferences::SetFloat(key, volume > 0 ? std::min(volume, 1.f) : 0);
  }
};

}  // namespace yarl
