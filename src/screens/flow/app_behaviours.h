#pragma once

#include <string_view>

#include "engine/scene/object.h"

// Small components that act on the application as a whole.
namespace yarl {

/// Quits on the back key, except on an iPhone. Its object must stay active under the region map.
class Escape : public Component {
 private:
  void OnCreate() override;
  void OnFrame() override;
};

/// Keeps the screen from going to sleep.
class NeverSleep : public Component {
 protected:
  void OnCreate() override;
};

/// Also keeps its object for the whole run.
class DontDestroy : public NeverSleep {
 private:
  void OnCreate() override;
};

/// Counts this run of the application, once, and destroys its object.
class SessionCounter : public Component {
 public:
  static constexpr std::string_view sessionCount = "SessionCount";

  static int SessionCount();
  static void SetSessionCount(int count);

 private:
  void OnCreate() override;
};

/// Marks the object that stands for a scene's touch handling, which the engine runs by itself.
class EventSystemManager : public Component {};

}  // namespace yarl
