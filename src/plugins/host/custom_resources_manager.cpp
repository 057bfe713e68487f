#include "plugins/host/custom_resources_manager.h"

namespace yarl::CustomCode {

void CustomResourcesManager::isInitPlugin(std::function<void()> callback) {
  if (*isInit) return callback();
  EndInit->Subscribe(std::move(callback)).Detach();
}

}  // namespace yarl::CustomCode
