/*
 * Settles at creation, through one map shared by name, which object stays.
 */
#include "screens/widgets/undestroyable_light.h"

#include "engine/core/per_run.h"

namespace yarl {
namespace {

PerRun<KeptByName> Undestoyable;

}  // namespace

bool KeptByName::Admit(Object& object) {
  // A new name gets an empty reference here, which counts as free.
  Ref<Object>& holder = kept_[object.name];
  if (holder) {
    object.Destroy();
    return false;
  }
  holder = object;
  object.KeepAcrossScenes();
  return true;
}

void UndestroyableLight::OnCreate() { Undestoyable->Admit(object()); }

}  // namespace yarl
