/*
 * Scales the badge to nothing at zero or below; the number is still written.
 */
#include "screens/widgets/indicator.h"

#include "engine/ui/text.h"

namespace yarl {

void Indicator::SetNumber(int number) const {
  if (backRT) backRT->transform.scale = Vec2(number > 0 ? 1 : 0);
  if (numberText) numberText->text = std::to_string(number);
}

}  // namespace yarl
