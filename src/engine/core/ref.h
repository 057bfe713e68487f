#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace yarl {

/// The base of whatever a `Ref` can point at.
class Referable {
 public:
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

 protected:
  Referable() = default;
  ~Referable() = default;
  /// Turns every `Ref` false ahead of the destructor.
  void Expire() { life_.reset(); }

 private:
  template <class T>
  friend class Ref;
  std::shared_ptr<const void> life_ = std::make_shared<char>();
};

/// Points at something that another owns. It turns false when its target is destroyed and never
/// comes to mean anything else. Following a false `Ref` throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : target_(&target), life_(static_cast<const Referable&>(target).life_) {}
  Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

  /// The target, or null.
  T* Get() const { return life_.expired() ? nullptr : target_; }
  explicit operator bool() const { return Get() != nullptr; }

  T& operator*() const {
    if (T* target = Get()) return *target;
    throw std::logic_error("use of an object that is unset or destroyed");
  }
  T* operator->() const { return &**this; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace yarl
