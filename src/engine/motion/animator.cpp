/*
 * Plays one clip of a shared controller at a time. Each frame it follows transitions if something
 * may have changed, then advances the clock, poses the object and raises the events passed on the
 * way.
 */
#include "engine/motion/animator.h"

#include <fmt/core.h>

namespace yarl {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // The clip points into the former controller's list, which may now be gone.
  clip_ = nullptr;
}

void Animator::SetBool(std::string_view parameter, bool value) {
  if (value) {
    raised_.emplace(parameter);
  } else {
    raised_.erase(std::string(parameter));
  }
  mayTransit_ = true;
}

void Animator::Play(std::string_view clipName) {
  if (!controller_) return;
  const auto clip = std::ranges::find(controller_->clips, clipName, &Clip::name);
  if (clip == controller_->clips.end()) {
    throw std::out_of_range(fmt::format("{} has no clip \"{}\"", object().Path(), clipName));
  }
  clip_ = &*clip;
  elapsed_ = 0;
  // At least one tick, since the length is a divisor later.
  length_ = std::max<Ticks>(ToTicks(clip->seconds), 1);
  mayTransit_ = true;
  Pose();
}

void Animator::Stop() {
  elapsed_ = 0;
  // Returns the object to the clip's start, so it must come before the clip is dropped.
  Pose();
  clip_ = nullptr;
  playsAutomatically = false;
}

std::string_view Animator::CurrentClip() const {
  return clip_ ? std::string_view(clip_->name) : std::string_view();
}

void Animator::OnFrame() {
  if (!clip_) {
    if (!playsAutomatically || !controller_ || controller_->clips.empty()) return;
    Play(controller_->clips.front().name);
  }
  if (mayTransit_) FollowTransitions();
  // A finished clip that does not loop holds its last pose until a transition or a call to play.
  if (HasEnded() && !clip_->loops) return;
  const Ticks before = std::exchange(elapsed_, elapsed_ + Time::FrameLength(timeline));
  // True only on the frame that crosses the end, so transitions that wait for it are tried on the
  // next frame.
  if (before < length_ && HasEnded()) mayTransit_ = true;
  Pose();
  RaiseEvents(before, elapsed_);
}

bool Animator::HasEnded() const { return elapsed_ >= length_; }

void Animator::FollowTransitions() {
  const auto fits = [this](const Transition& way) {
    // An empty source fits every clip but the target itself, which would otherwise restart.
    return (way.from.empty() ? way.to != clip_->name : way.from == clip_->name) &&
           (way.parameter.empty() || GetBool(way.parameter) == way.value) &&
           (!way.afterClip || HasEnded());
  };
  // Bounded, so that a circle of transitions cannot hold up the frame.
  for (std::size_t hops = controller_->clips.size(); hops > 0; --hops) {
    const auto way = std::ranges::find_if(controller_->transitions, fits);
    if (way == controller_->transitions.end()) break;
    Play(way->to);
  }
  // Playing a clip raises this flag again, so it is cleared after the last hop.
  mayTransit_ = false;
}

void Animator::RaiseEvents(Ticks from, Ticks to) {
  if (clip_->events.empty()) return;
  const auto keepAlive = controller_;  // A handler may swap the controller.
  const Clip& clip = *clip_;
  // Copied, since a handler may also start another clip.
  const Ticks length = length_;
  for (const ClipEvent& event : clip.events) {
    // An event at the very end moves one tick back, to fall inside the clip.
    Ticks at = std::min(ToTicks(event.at * clip.seconds), length - 1);
    // Moves the event to its first pass at or after the start: with length 100, an event at 30 and
    // a start of 250, it adds 300 and gives 330.
    if (clip.loops && at < from) at += (from - at + length - 1) / length * length;
    if (at >= from && at < to) onClipEvent.Raise(event.name);
  }
}

void Animator::Pose() const {
  if (!clip_ || !clip_->pose) return;
  const Ticks position = clip_->loops ? elapsed_ % length_ : std::min(elapsed_, length_);
  clip_->pose(object(), static_cast<float>(position) / static_cast<float>(length_));
}

}  // namespace yarl
