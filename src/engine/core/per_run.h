#pragma once

#include <functional>
#include <memory>

namespace yarl {

/// Destroys every `PerRun` value, newest first. The application does this as it ends.
void EndRun();

namespace detail {
void AtEndOfRun(std::function<void()> release);
}

/// A process-wide value that is made on first use and dies with the application, so that one
/// process can launch the game again and find nothing left over.
template <class T>
class PerRun {
 public:
  PerRun() : make_([] { return std::make_unique<T>(); }) {}
  /// Each run's value is constructed from copies of `args`.
  template <class... Args>
  explicit PerRun(Args... args) : make_([args...] { return std::make_unique<T>(args...); }) {}
  PerRun(const PerRun&) = delete;
  PerRun& operator=(const PerRun&) = delete;

  T& operator*() {
    if (!value_) {
      value_ = make_();
      detail::AtEndOfRun([this] { value_.reset(); });
    }
    return *value_;
  }
  T* operator->() { return &**this; }

 private:
  std::function<std::unique_ptr<T>()> make_;
  std::unique_ptr<T> value_;
};

}  // namespace yarl
