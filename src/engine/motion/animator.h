#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace yarl {

struct ClipEvent {
  /// Progress from 0 to 1.
  float at = 0;
  std::string name;
};

/// An animation, written as the pose of an object at each progress from 0 to 1.
struct Clip {
  std::string name;
  float seconds = 0;
  bool loops = false;
  std::function<void(Object& animated, float progress)> pose = {};
  std::vector<ClipEvent> events = {};
};

/// Leads from one clip (any, when empty) to another while a parameter has a value (always, when
/// empty).
struct Transition {
  std::string from;
  std::string to;
  std::string parameter = {};
  bool value = true;
  /// Lets the clip play to its end first.
  bool afterClip = false;
};

/// A state machine of clips. It starts in the first, and the first transition that fits wins.
struct AnimatorController {
  std::vector<Clip> clips;
  std::vector<Transition> transitions = {};
};

/// Plays clips on its object, by name or as its boolean parameters lead it.
class Animator : public Component {
 public:
  Timeline timeline = Timeline::game;
  /// When off, nothing plays until `Play`.
  bool playsAutomatically = true;
  Event<const std::string&> onClipEvent;

  void SetController(std::shared_ptr<const AnimatorController> controller);

  void SetBool(std::string_view parameter, bool value);
  bool GetBool(std::string_view parameter) const { return raised_.contains(parameter); }

  /// Throws for a name that the controller lacks.
  void Play(std::string_view clipName);
  /// Leaves the object in the first pose of the clip that was playing.
  void Stop();
  /// Empty when nothing plays.
  std::string_view CurrentClip() const;

 private:
  void OnFrame() override;
  bool HasEnded() const;
  void FollowTransitions();
  void RaiseEvents(Ticks from, Ticks to);
  void Pose() const;

  std::shared_ptr<const AnimatorController> controller_;
  std::set<std::string, std::less<>> raised_;
  const Clip* clip_ = nullptr;
  Ticks elapsed_ = 0;
  Ticks length_ = 0;
  bool mayTransit_ = true;
};

}  // namespace yarl
