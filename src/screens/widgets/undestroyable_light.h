#pragma once

#include <map>
#include <string>

#include "engine/scene/object.h"

namespace yarl {

/// The objects kept for the whole run, one under each name.
class KeptByName {
 public:
  /// Keeps the object across scenes, or destroys it if its name is taken. True when it stays.
  bool Admit(Object& object);

 private:
  std::map<std::string, Ref<Object>> kept_;
};

/// Keeps its object for the whole run. A later object of the same name destroys itself.
class UndestroyableLight : public Component {
 private:
  void OnCreate() override;
};

}  // namespace yarl
