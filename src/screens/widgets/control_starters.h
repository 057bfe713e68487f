#pragma once

#include "engine/scene/object.h"

// Small components that put a control or a layout into its opening state.
namespace yarl {

class ScrollView;

/// Scrolls a view back to the same place whenever it is enabled.
class ScrollFixer : public Component {
 public:
  /// 1 is the top.
  float defaultNormilizedPosition = 1;
  /// The one on this object unless set.
  Ref<ScrollView> scrollView;

 private:
  void OnEnable() override;
};

/// Lays an object out at the start, and again on demand.
class LayoutRebuild : public Component {
 public:
  Ref<Object> rectTransform;

  void Rebuild() const;

 private:
  void OnStart() override { Rebuild(); }
};

/// Flicks the `Toggle` on its object off and on at the start, so that its handlers hear it is on.
class ToggleActivator : public Component {
 private:
  void OnStart() override;
};

}  // namespace yarl
