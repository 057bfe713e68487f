#pragma once

#include <mutex>

#include "engine/core/event.h"

namespace yarl {

/// An event that any thread may subscribe to or leave. As a static it needs no `PerRun`, whose
/// first use belongs to the main loop: its handlers go when their subscriptions do.
template <class... Args>
class SharedEvent {
 public:
  Subscription Subscribe(typename Event<Args...>::Handler handler) {
    const std::scoped_lock lock(mutex_);
    return event_.Subscribe(std::move(handler));
  }

  void Raise(Args... args) {
    const std::scoped_lock lock(mutex_);
    event_.Raise(args...);
  }

 private:
  /// Recursive, since a handler may subscribe.
  std::recursive_mutex mutex_;
  Event<Args...> event_;
};

}  // namespace yarl
