#pragma once

#include "engine/scene/object.h"

namespace yarl {

class Text;

/// A badge with a count, which shows only while there is something to count.
class Indicator : public Component {
 public:
  /// Both may be left unset.
  Ref<Object> backRT;
  Ref<Text> numberText;

  void SetNumber(int number) const;
};

}  // namespace yarl
