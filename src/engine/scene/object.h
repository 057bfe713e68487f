#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace yarl {

/// An object's rectangle within its parent's. Anchors and pivot are fractions of a rectangle, from
/// (0, 0) at the bottom left to (1, 1) at the top right.
struct Transform {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  /// From the anchors to the pivot.
  Vec2 anchoredPosition{0};
  /// Added to the span between the anchors; the size itself when they coincide.
  Vec2 sizeDelta{0};
  Vec2 scale{1};
  /// Degrees, anticlockwise.
  float rotation = 0;
};

/// A node of the scene tree. It owns its components and its children, and later children are drawn
/// over earlier ones.
class Object final : public Referable {
 public:
  explicit Object(std::string objectName) : name(std::move(objectName)) {}

  std::string name;
  std::string tag;
  Transform transform;

  Object& AddChild(std::string childName);
  /// Null for the root of a scene, which is no object of the game.
  Object* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  /// The first descendant on a path of names joined by "/"; names in between may be left out.
  Object* Find(std::string_view path) const;
  /// The names from the scene's root object down to this one, joined by "/".
  std::string Path() const;
  /// True for this object and for its descendants.
  bool Holds(const Object& other) const;

  enum class Keep { localPlacement, worldPlacement };
  void SetParent(Object& newParent, Keep keep = Keep::localPlacement);
  int SiblingIndex() const;
  /// An index past the end means the last place.
  void SetSiblingIndex(int index);

  /// Outside of a builder the component wakes before this returns.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// The first component of that kind, or null.
  template <class T>
  T* TryGet() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// Throws when the object has none.
  template <class T>
  T& Get() const {
    if (T* found = TryGet<T>()) return *found;
    ThrowMissing(typeid(T));
  }

  bool IsActiveSelf() const { return activeSelf_; }
  /// This object and all its ancestors are switched on.
  bool IsActive() const { return activeSelf_ && (!parent_ || parent_->IsActive()); }
  void SetActive(bool active);

  /// Takes effect at the end of the frame. Until then it is neither drawn nor touched, and nothing
  /// on it wakes or gets `OnFrame`; its routines and tweens still take their turn.
  void Destroy();
  bool IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }
  /// `Destroy` was called on this object itself, rather than on one above it.
  bool IsDoomedSelf() const { return doomed_; }
  /// Lifts the object out of its scene, so that it lives for the whole run.
  void KeepAcrossScenes();

  Vec2 Size() const;
  void SetSize(Vec2 size);
  /// The rectangle in the object's own space, whose origin is its pivot.
  Rect LocalRect() const;
  /// From the parent's pivot to this object's.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  Affine LocalToParent() const;
  Affine LocalToWorld() const;

 private:
  friend class World;

  Component& Attach(std::unique_ptr<Component> component);
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  std::unique_ptr<Object> Detach();
  /// Brings the hooks of this subtree up to date with its state.
  void Refresh();
  /// In tree order.
  void CollectComponents(std::vector<Component*>& found) const;

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool doomed_ = false;
};

/// Builds a thing under the given parent and returns its top object.
using Template = std::function<Object&(Object& parent)>;

/// Builds the whole template, settings included, and then wakes it: first every `OnCreate`, then
/// every `OnEnable`, each in tree order. If the builder throws, what it had made is destroyed.
Object& Instantiate(const Template& build, Object& parent);

}  // namespace yarl
