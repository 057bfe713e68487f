/*
 * Builds one JSON snapshot of the running game out of its scene, its models and its static
 * counters. GameState asks one helper for each larger section. The helpers for stock, huts and
 * neighbours run only while a GameSceneManager exists, and so does the rating; windows, raids and
 * camera are answered at any time. Amounts go through BriefNumber before they are stored.
 */
#include "playtest/game_state.h"

#include "engine/core/json.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "screens/tutorial/tutorial_panel.h"
#include "settlement/economy/huts/hut_models_dictionary.h"
#include "settlement/economy/stock/resource_control.h"
#include "settlement/neighbours/raids/attack_manager.h"
#include "settlement/neighbours/settlement_model.h"
#include "settlement/persistence/game_scene_manager.h"
#include "settlement/standing/rating_calculator.h"

namespace yarl {
namespace {

Json Windows() {
  Json names = Json::array();
  // Answering false turns each window down, so the search goes on past it and every visible one is
  // collected. Answering true would end it at the first.
  Scenes::FindFirst<PopupControlBase>([&](const PopupControlBase& window) {
    if (window.isVisible()) names.push_back(window.object().name);
    return false;
  });
  // These cover the game as its own windows do, but come from the plug-ins and the platform.
  for (const char* name : {"OfferWindow", "AdInterstitial", "AdVideo"}) {
    // The cover may not exist at all, and then counts as not shown.
    const Object* cover = World::Current().kept().Find(name);
    if (cover && cover->IsActive()) names.push_back(name);
  }
  return names;
}

Json Stock() {
  Json stock;
  for (const ResourceName resource : kStocks) {
    stock[ObjectKeys::GetResString(resource)] =
        BriefNumber(ResourceControl::GetResourceNumber(resource));
  }
  return stock;
}

Json Hut(const DecorativeHutModel& model) {
  Json hut{{"built", model.isBuilt}, {"level", model.level}};
  // A hut that produces nothing fails this cast, and its answer holds just "built" and "level".
  if (const auto* producing = dynamic_cast<const ProducingHutModel*>(&model)) {
    hut["rateLevel"] = producing->RateLevel();
    hut["capacityLevel"] = producing->capacityLevel();
    hut["filling"] = BriefNumber(producing->storageFilling);
    hut["rate"] = BriefNumber(producing->CurrentRate());
    hut["capacity"] = BriefNumber(producing->CurrentCapacity());
  }
  return hut;
}

Json Huts() {
  Json huts;
  for (const HutName name : kHuts) {
    // Checked before the model is asked for, since asking could create it. A hut without an entry
    // is left out of the answer.
    if (!DecorativeHutModel::allHuts->contains(name)) continue;
    huts[ObjectKeys::GetHutString(name)] = Hut(HutModelsDictionary::GetDecorativeHutModel(name));
  }
  return huts;
}

Json Neighbours() {
  Json neighbours;
  for (const SettlementName name : redsSettlements) {
    const auto& model = SettlementModelsDictionary::GetRedsSettlementModel(name);
    neighbours[model.settlementNameString] = {
        {"trust", model.trust}, {"ours", model.IsOurs()}, {"missions", model.completedMissions}};
  }
  return neighbours;
}

Json CameraView() {
  const Camera* camera = Camera::Main();
  // Without a main camera the answer is null, so a reader must not count on three numbers.
  if (!camera) return nullptr;
  const Vec2 position = camera->object().LocalPosition();
  return {BriefNumber(position.x), BriefNumber(position.y), BriefNumber(camera->orthographicSize)};
}

}  // namespace

Json GameState() {
  // Read once, so that all the sections that depend on it agree within one answer.
  const bool inGame = GameSceneManager::Instance() != nullptr;
  // The keys are the same in and out of the game scene. Outside it the rating is null, while
  // stock, huts and neighbours are empty objects.
  return {
      {"scene", Scenes::ActiveName()},
      {"timeScale", BriefNumber(Time::Scale())},
      {"tutorial", *TutorialPanelControl::IsTutorialShow},
      {"windows", Windows()},
      {"stock", inGame ? Stock() : Json::object()},
      {"rating", inGame ? Json(RatingCalculator::Rating()) : Json()},
      {"raids",
       {{"count", *AttackManager::attacksCount},
        {"repelled", *AttackManager::reflectedAttacksCount}}},
      {"huts", inGame ? Huts() : Json::object()},
      {"neighbours", inGame ? Neighbours() : Json::object()},
      {"camera", CameraView()},
  };
}

}  // namespace yarl
