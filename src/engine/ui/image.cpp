/*
 * Copies a sprite's pivot and size onto the image's object.
 */
#include "engine/ui/image.h"

namespace yarl {

void Image::SetNativeSize() {
  if (!sprite) return;
  object().transform.pivot = sprite->pivot;
  object().SetSize(sprite->size);
}

}  // namespace yarl
