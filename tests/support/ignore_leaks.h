#pragma once

#include <sanitizer/lsan_interface.h>

namespace yarl {

/// Starting SDL's video or sound leaks a few blocks inside it and D-Bus, which no call gives back.
struct IgnoreLeaks {
#ifdef __SANITIZE_ADDRESS__
  __lsan::ScopedDisabler whileAlive;
#endif
};

}  // namespace yarl
