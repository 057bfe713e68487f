#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace yarl {

namespace detail {
struct Listener {
  std::atomic<bool> listening = true;
};
}  // namespace detail

/// Keeps a handler on an event until it is destroyed, ended or assigned to. It may outlive the
/// event.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<detail::Listener> listener)
      : listener_(std::move(listener)) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept {
    End();
    listener_ = std::move(other.listener_);
    return *this;
  }
  ~Subscription() { End(); }

  void End() {
    if (const auto listener = listener_.lock()) listener->listening = false;
    listener_.reset();
  }
  /// Leaves the handler on the event for as long as the event lives.
  void Detach() && { listener_.reset(); }
  explicit operator bool() const { return !listener_.expired(); }

 private:
  std::weak_ptr<detail::Listener> listener_;
};

/// A list of handlers, run in subscription order. During a raise they may subscribe (the newcomer
/// hears the next raise), unsubscribe or destroy the event. One that throws is logged and passed.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { Clear(); }

  Subscription Subscribe(Handler handler) {
    std::erase_if(slots_, [](const auto& slot) { return !slot->listening; });
    return Subscription(slots_.emplace_back(std::make_shared<Slot>(std::move(handler))));
  }

  void Raise(Args... args) const {
    for (const auto snapshot = slots_; const auto& slot : snapshot) {
      if (slot->listening) Guarded([&] { slot->handler(args...); });
    }
  }

  bool HasSubscribers() const {
    return std::ranges::any_of(slots_, [](const auto& slot) { return slot->listening.load(); });
  }

  /// Ends every subscription.
  void Clear() {
    for (const auto& slot : std::exchange(slots_, {})) slot->listening = false;
  }

 private:
  struct Slot : detail::Listener {
    explicit Slot(Handler callback) : handler(std::move(callback)) {}
    Handler handler;
  };
  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace yarl
