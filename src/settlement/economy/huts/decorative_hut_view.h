#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace yarl {

class Animator;
class Button;
class XUSound;

/// A hut's look and the two buttons over it. It is built as a hut that does not stand yet, with the
/// build button alone active: the tutorial begins without setting the huts up.
class DecorativeHutView : public Component {
 public:
  using BuildButtonClick = Event<>;
  using UpgradeButtonClick = Event<>;

  /// The look stands at this object's pivot.
  Ref<Object> hutPlace;
  /// A look for each stage. Its top object may carry an `Animator`, whose "isBuilt" is raised, and
  /// `AnimationSoundEffects`, which are allowed their sound only when the hut is newly built.
  std::vector<Template> stageTemplates;
  /// A still picture for each stage, for the windows. Its top object needs a size.
  std::vector<Template> previewTemplates;
  Ref<Button> buildButton;
  Ref<Button> infoButton;
  Ref<XUSound> buildSound;

  BuildButtonClick buildButtonClick;
  UpgradeButtonClick infoButtonClick;

  /// False until the hut has a look.
  Ref<Object> currentHut() const { return currentHut_; }
  Ref<Animator> currentAnimator() const { return currentAnimator_; }

  virtual void SetButtons(bool isBuilt);
  /// A stage that there is no template for means the nearest that there is, here and below.
  void BuildHut(int stageNumber, bool allowBuildSound);
  virtual void RebuildHut(int stageNumber);
  const Template& GetHutPreview(int stageNumber) const;

  static void PlayTapSound();
  static void PlayUpgradeSound();

 protected:
  void OnStart() override;

  /// Sets a parameter of the look's animator, if there is one.
  void Animate(std::string_view parameter, bool value) const;

  template <class T>
  static const T& OfStage(const std::vector<T>& byStage, int stageNumber) {
    const int last = static_cast<int>(byStage.size()) - 1;
    return byStage.at(static_cast<std::size_t>(std::max(0, std::min(stageNumber, last))));
  }

 private:
  void CreateHut(const Template& look, bool allowPlaySound);

  Ref<Object> currentHut_;
  Ref<Animator> currentAnimator_;
};

}  // namespace yarl
