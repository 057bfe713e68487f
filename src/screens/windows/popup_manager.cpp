/*
 * Answers requests for a window by its type, first from the loaded ones and then from a template.
 * A new window reports itself through `PostOnAwakePopup`, which may unload a hidden one before
 * adding it to the list, and `PostOnDestroyPopup` takes it out again. The static calls turn to
 * whichever manager `instance` picks at that moment, so the holder of a window and the manager in
 * charge can differ.
 */
#include "screens/windows/popup_manager.h"

#include <fmt/core.h>

#include "engine/core/per_run.h"
#include "engine/core/strings.h"
#include "engine/core/symbols.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "screens/windows/popup.h"
#include "settlement/persistence/savable_object.h"

namespace yarl::PopupManagerSpace {
namespace {

/// Newest first.
PerRun<std::vector<Ref<PopupManager>>> managers;

// Climbs until the parent has no parent of its own, which gives the object just below the topmost
// one. The argument must have a parent itself.
const Object& RootOf(const Object& object) {
  return object.parent()->parent() ? RootOf(*object.parent()) : object;
}

Canvas* FindUiCanvas(const Object& within) {
  return Scenes::FindFirst<Canvas>([&](Canvas& canvas) {
    return EqualsIgnoreCase(canvas.object().tag, "UI") && within.Holds(canvas.object());
  });
}

}  // namespace

PopupManager* PopupManager::instance() {
  for (const auto& manager : *managers) {
    if (manager && !manager->object().IsDoomed()) return manager.Get();
  }
  return Scenes::FindFirst<PopupManager>();  // One that has yet to wake.
}

PopupControlBase* PopupManager::GetPanel(std::type_index type) {
  PopupControlBase* loaded = FindLoaded(type);
  return loaded ? loaded : LoadPopup(type);
}

PopupControlBase* PopupManager::FindLoaded(std::type_index type) {
  const PopupManager* manager = instance();
  return manager ? manager->Find(type) : nullptr;
}

PopupControlBase* PopupManager::LoadPopup(std::type_index type) {
  PopupManager* manager = instance();
  if (!manager) return nullptr;
  // If a type is listed twice, the first template is used.
  const auto found = std::ranges::find(manager->popupTemplates, type, &PopupTemplate::type);
  if (found == manager->popupTemplates.end()) {
    Log::Error(
        fmt::format("{} has no window template for {}", manager->object().Path(), TypeName(type)));
    return nullptr;
  }
  Object* canvas = manager->uiCanvasTransform();
  if (!canvas) {
    Log::Error("The scene has no canvas tagged \"UI\" to hold its windows");
    return nullptr;
  }
  const Object& window = Instantiate(found->build, *canvas);
  // A window may refuse to exist twice.
  return window.IsDoomed() ? manager->Find(type) : &window.Get<PopupControlBase>();
}

void PopupManager::UnloadAllPopup() {
  const PopupManager* manager = instance();
  if (!manager) return;
  // `loadedPopups` returns a list of its own, so the loop is not disturbed when unloading changes
  // the manager's list.
  for (PopupControlBase* popup : manager->loadedPopups()) popup->Unload();
}

void PopupManager::PostOnAwakePopup(PopupControlBase& thisPopup) {
  PopupManager* manager = instance();
  if (!manager) return;
  // The check comes before the new window joins. With 5 loaded, 5 > 5 is false and a sixth joins;
  // with 6 loaded, the hidden window that was loaded first makes room. If all are in use, none
  // goes and the list grows.
  if (manager->CheckOverflow()) {
    const auto loaded = manager->loadedPopups();
    const auto hidden = std::ranges::find(loaded, false, &PopupControlBase::IsInUse);
    if (hidden != loaded.end()) (*hidden)->Unload();
  }
  manager->loadedPopups_.emplace_back(thisPopup);
}

void PopupManager::PostOnDestroyPopup(PopupControlBase& thisPopup) {
  // The manager that holds the window need not be the one in charge by now.
  for (const auto& manager : *managers) {
    // `erase` returns how many entries it removed, so the search ends at the manager that held the
    // window.
    if (manager && std::erase(manager->loadedPopups_, Ref(thisPopup)) > 0) return;
  }
  // Nothing is amiss when the window outlasts its manager as the two go down together.
  const PopupManager* manager = instance();
  if (!manager || RootOf(thisPopup.object()).IsDoomed()) return;
  Log::Info(
      "Error! PopupManager.PostOnDestroyPopup(): Попытка удалить в списке загруженных панелей не "
      "загруженную панель!");
}

std::vector<PopupControlBase*> PopupManager::loadedPopups() const {
  std::vector<PopupControlBase*> staying;
  for (const auto& popup : loadedPopups_) {
    if (popup && !popup->object().IsDoomed()) staying.push_back(popup.Get());
  }
  return staying;
}

bool PopupManager::CheckOverflow() const {
  // Until `IsTutorCompleted` is true, no window is unloaded to make room, whatever the count.
  return std::ssize(loadedPopups()) > MAX_LOADED_POPUPS && SavableObject::IsTutorCompleted();
}

Object* PopupManager::uiCanvasTransform() {
  // A canvas once found is kept; a search that found none is repeated at the next call.
  if (!uiCanvasTransform_) {
    const Canvas* canvas = FindUiCanvas(RootOf(object()));
    if (!canvas) canvas = FindUiCanvas(Scenes::Root());
    if (canvas) uiCanvasTransform_ = canvas->object();
  }
  return uiCanvasTransform_.Get();
}

void PopupManager::OnCreate() {
  std::erase(*managers, nullptr);
  // Goes in front because `instance` takes the first manager that is not doomed.
  managers->emplace(managers->begin(), *this);
}

PopupControlBase* PopupManager::Find(std::type_index type) const {
  for (PopupControlBase* popup : loadedPopups()) {
    // This compares the object's actual class, so asking for a base class does not find a window
    // derived from it.
    if (type == typeid(*popup)) return popup;
  }
  return nullptr;
}

}  // namespace yarl::PopupManagerSpace
