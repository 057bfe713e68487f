/*
 * Sets up the opening scene: it registers the document kinds a content package may carry, adds the
 * resources manager with the name of the scene to go to next, and then adds the offers and the
 * alert.
 */
#include "scenes/host_scene.h"

#include <fmt/core.h>

#include "engine/storage/resources.h"
#include "plugins/host/custom_resources_manager.h"
#include "plugins/host/package_loader.h"
#include "scenes/offers.h"
#include "scenes/windows/window_templates.h"
#include "screens/localisation/language_parser.h"
#include "settlement/balance/game_balance_parser.h"
#include "settlement/neighbours/missions/reds_mission_parser.h"

namespace yarl {
namespace {

bool HasContentPackage() {
  using Loader = CustomCode::CustomResourcesManagerAssetBundles;
  // The info file alone stands for the package; its contents are not looked at here.
  return Resources::HasFile(fmt::format("{}/{}", Loader::PackageFolder(), Loader::INFO_FILE_NAME));
}

// The document list is filled in before the manager is added, so it is there from the manager's
// first moment.
void Build(Object& root) {
  *CustomCode::CustomResourcesManagerAssetBundles::gameDocuments = GameDocuments();
  auto& host = root.AddChild("CustomCode").Add<CustomCode::CustomResourcesManager>();
  host.enableAssetBundles = HasContentPackage();
  host.assetBundlesNextSceneName = "loading";
  AddOffers(root);
  AddAlert(root);
}

}  // namespace

std::vector<DocumentKind> GameDocuments() {
  using namespace LocalizeSpace;
  return {GameBalanceParser::kDocument, RedsMissionParser::kDocument, kLanguageList, kLanguageWords,
          kWordTable};
}

SceneDefinition HostScene() { return {"SceneCustomCode", Build}; }

}  // namespace yarl
