#include "scenes/host_scene.h"

#include <fmt/core.h>

#include "engine/storage/resources.h"
#include "plugins/host/custom_resources_manager.h"
#include "plugins/host/package_loader.h"
#include "scenes/offers.h"
#include "scenes/windows/window_templates.h"

namespace yarl {
namespace {

bool HasContentPackage() {
  using Loader = CustomCode::CustomResourcesManagerAssetBundles;
  return Resources::HasFile(fmt::format("{}/{}", Loader::PackageFolder(), Loader::INFO_FILE_NAME));
}

void Build(Object& root) {
  auto& host = root.AddChild("CustomCode").Add<CustomCode::CustomResourcesManager>();
  host.enableAssetBundles = HasContentPackage();
  host.assetBundlesNextSceneName = "loading";
  AddOffers(root);
  AddAlert(root);
}

}  // namespace

SceneDefinition HostScene() { return {"SceneCustomCode", Build}; }

}  // namespace yarl
