#pragma once

#include <optional>

#include "engine/core/per_run.h"
#include "settlement/economy/purchases/hut_purchase_model.h"

namespace yarl {

class DecorativeHutModel;
class DecorativeHutView;
class InfoPopupControl;

/// A hut on the map. It opens the windows that sell the hut and its upgrades, and carries out what
/// they sell. Its object also carries the view of its kind.
class DecorativeHutControl : public Component {
 public:
  static inline PerRun<Event<>> hutBuilt;
  static inline PerRun<Event<>> hutUpgraded;

  HutName hutName = HutName::woodHut;

  DecorativeHutModel& modelDecor() const;
  DecorativeHutView& viewDecor() const;
  bool IsBuilt() const;
  bool isUpgradeLimitReached() const;

  /// The stage of the hut's look at that level; -1 below the first.
  int GetCurrentStage(int level) const;
  /// The stage that begins at exactly that level, if one does.
  std::optional<int> IsRebuildNeeded(int level) const;
  const Template& GetPreview(int level) const;

  /// Shows the hut as it was saved.
  virtual void SetHutInStart();
  void ShowBuildPopup();
  /// Does nothing until the hut is built.
  void ShowInfoPopup();

  virtual HutBuildPurchaseModel GetBuildPurchase();
  virtual UpgradePurchases GetUpgradePurchases();
  virtual void BuildResult();
  void UpgradeResult();

 protected:
  void OnEnable() override;

  /// The level that the look goes by.
  virtual int LookLevel() const;
  /// Opens the variant of the hut window that fits this kind of hut.
  virtual void Open(InfoPopupControl& window);
  /// The hut window, if it was last opened for this hut.
  Ref<InfoPopupControl> OwnWindow() const;

  /// An offer to raise a line from `level`, with its price and the look that it leads to.
  HutUpgradePurchaseModel MakeOffer(UpgradeType type, int level, HutPurchaseResult result) const;
  /// Takes the next look if `LookLevel` has just reached it.
  void UpdateLook() const;
  /// Puts the next offers on sale.
  void FinishUpgrade();

  /// A result that may run, harmlessly, after the hut's scene has gone.
  template <class Control>
  HutPurchaseResult ResultOf(void (Control::*result)()) {
    return [control = Ref(static_cast<Control&>(*this)), result] {
      if (control) ((*control).*result)();
    };
  }
};

}  // namespace yarl
