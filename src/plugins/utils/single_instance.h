#pragma once

#include "engine/scene/object.h"

namespace yarl {

/// The first component to ask becomes the instance and lives for the whole run. A later one is
/// refused, and its object destroyed.
template <class T>
bool ClaimInstance(Ref<T>& instance, T& candidate) {
  if (instance) {
    candidate.object().Destroy();
    return false;
  }
  instance = candidate;
  candidate.object().KeepAcrossScenes();
  return true;
}

}  // namespace yarl
