/*
 * Swaps the visible look of a hut and passes clicks on its two buttons on as events. BuildHut and
 * RebuildHut both end in CreateHut, which places the look, decides whether it may sound, and then
 * starts its animation.
 */
#include "settlement/economy/huts/decorative_hut_view.h"

#include "engine/motion/animator.h"
#include "engine/ui/controls.h"
#include "screens/audio/xu_sound.h"

namespace yarl {

void DecorativeHutView::OnStart() {
  WhileAlive(buildButton->onClick.Subscribe([this] { buildButtonClick.Raise(); }));
  WhileAlive(infoButton->onClick.Subscribe([this] { infoButtonClick.Raise(); }));
}

void DecorativeHutView::SetButtons(bool isBuilt) {
  buildButton->object().SetActive(!isBuilt);
  infoButton->object().SetActive(isBuilt);
}

void DecorativeHutView::BuildHut(int stageNumber, bool allowBuildSound) {
  // With three templates, stage -1 takes the first and stage 5 the third. An empty list throws.
  CreateHut(OfStage(stageTemplates, stageNumber), allowBuildSound);
}

void DecorativeHutView::RebuildHut(int stageNumber) {
  if (currentHut_) {
    currentHut_->SetActive(false);  // It would be drawn once more before it goes.
    currentHut_->Destroy();
  }
  // The sound belongs to a new building, so a changed look stays silent.
  BuildHut(stageNumber, false);
}

void DecorativeHutView::CreateHut(const Template& look, bool allowPlaySound) {
  currentHut_ = Instantiate(look, *hutPlace);
  currentHut_->SetLocalPosition(Vec2(0));
  if (auto* effects = currentHut_->TryGet<AnimationSoundEffects>()) {
    effects->allowPlaySound = allowPlaySound;
    if (allowPlaySound) effects->buildSound = buildSound;
  }
  // Set afresh for each look, since the old animator belongs to the object being replaced. A look
  // without one leaves this empty, and Animate then does nothing.
  currentAnimator_ = currentHut_->TryGet<Animator>();
  Animate("isBuilt", true);
}

const Template& DecorativeHutView::GetHutPreview(int stageNumber) const {
  return OfStage(previewTemplates, stageNumber);
}

void DecorativeHutView::Animate(std::string_view parameter, bool value) const {
  if (currentAnimator_) currentAnimator_->SetBool(parameter, value);
}

void DecorativeHutView::PlayTapSound() { XUSound::Play("tap_building"); }
void DecorativeHutView::PlayUpgradeSound() { XUSound::Play("upgrade_building"); }

}  // namespace yarl
