/*
 * Makes templates that build a hut's picture, either still or animated. HutLook's template gathers
 * clips and transitions in a Look: AddRising sets the lists, AddLife appends what suits the hut,
 * and Animate moves the finished controller into the Animator. That order matters, because
 * AddRising replaces both lists and Animate leaves the Look without its controller.
 */
#include "scenes/settlement/hut_looks.h"

#include <fmt/core.h>

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/motion.h"
#include "scenes/settlement/effects.h"
#include "scenes/settlement/raid.h"
#include "screens/audio/xu_sound.h"
#include "screens/tutorial/tutorial_panel.h"
#include "settlement/balance/object_keys.h"
#include "settlement/persistence/game_scene_manager.h"

namespace yarl {
namespace {

using namespace kit;

// The event that starts the building sound. Animate takes any other event's name as the name of a
// sound to play.
constexpr auto kBuilding = "building";

/// A look in the making. Whatever is put on `body` rises with the house.
struct Look {
  Object& top;
  Object& body;
  Sprite picture;
  AnimatorController controller = {};

  Vec2 Mark(const char* name) const { return picture->marks.at(name); }
};

/// False while the saved game is set up: its huts stand from the first frame.
bool IsBuiltInView() {
  return GameSceneManager::Instance()->IsInit || *TutorialPanelControl::IsTutorialShow;
}

/// Leads to the clip "rest", which each kind of hut adds.
void AddRising(Look& look) {
  // The dust hangs on top rather than on the body, so the stretching of the body does not distort
  // it.
  const effects::DustCloud dust(look.top, look.picture->size.x * 0.5f);
  // The body is captured as the scene object itself, because the Look is gone by the time the clip
  // runs. The copied dust cloud still refers to the same pictures.
  const auto rise = [dust, &body = look.body](Object&, float progress) {
    const float risen = Eased(Ease::outBack, Between(progress, 0, 0.6f));
    // The house starts at 0.7 of its width and no height. It is up after 0.6 of the clip, 0.66 of
    // 1.1 seconds, while the dust takes the whole clip to clear.
    body.transform.scale = {0.7f + 0.3f * risen, risen};
    dust.Pose(progress);
  };
  // Decided once, when the look is made; a later change of the condition does not alter this clip.
  const float seconds = IsBuiltInView() ? 1.1f : 0;
  look.controller.clips = {
      {"site"}, {.name = "rise", .seconds = seconds, .pose = rise, .events = {{0, kBuilding}}}};
  look.controller.transitions = {{"site", "rise", "isBuilt"},
                                 {.from = "rise", .to = "rest", .afterClip = true}};
}

Object& AddHearth(const Look& look) {
  Object& hearth = Box(look.body, "hearth");
  effects::Glow(hearth, look.Mark("glow"));
  effects::Smoke(hearth, look.Mark("smoke"));
  return hearth;
}

/// The fire is lit while the hut works, and dies down when its store is full.
void AddWork(Look& look) {
  auto& fire = AddHearth(look).Add<CanvasGroup>();
  fire.alpha = 0;
  // Taking the larger value here and the smaller one in douse avoids a jump when a clip is cut
  // short. A fire at 0.4 stays there until lit passes 0.4, and then brightens to 1.
  const auto light = [&fire](Object&, float lit) { fire.alpha = std::max(fire.alpha, lit); };
  const auto douse = [&fire](Object&, float out) { fire.alpha = std::min(fire.alpha, 1 - out); };
  // The names bind by position, so the controller must keep exactly these two members in this
  // order.
  auto& [clips, transitions] = look.controller;
  clips.push_back({.name = "rest", .seconds = 1.5f, .pose = douse});
  clips.push_back({.name = "work", .seconds = 0.6f, .pose = light});
  transitions.push_back({"rest", "work", "isProducing"});
  transitions.push_back({"work", "rest", "isProducing", false});
}

/// The archer comes out at the alarm, and holds his fire until the raiders are at the gate.
void AddArcher(Look& look) {
  const Vec2 feet = look.Mark("archer");
  Image& archer = kit::Picture(look.body, "defender/aim", At(kCentre, feet));
  archer.colour.a = 0;
  const Bowman bowman(archer, "defender/", look.body, feet + Vec2(30, 34), kTowerTarget);
  const auto leave = [&archer, bowman](Object&, float gone) {
    bowman.Pose(0);
    archer.colour.a = std::min(archer.colour.a, 1 - gone);
  };
  const auto watch = [&archer](Object&, float waited) {
    // He fades in over the first tenth of the clip, 0.27 seconds.
    archer.colour.a = Between(waited, 0, 0.1f);
  };
  auto& [clips, transitions] = look.controller;
  clips.push_back({.name = "rest", .seconds = 1, .pose = leave});
  clips.push_back({.name = "watch", .seconds = 2.7f, .pose = watch});
  clips.push_back(bowman.Shooting());
  transitions.push_back({"rest", "watch", "isAlive"});
  transitions.push_back({"watch", "rest", "isAlive", false});
  // The last value makes the change wait for the end of the watch clip, 2.7 seconds, even if
  // isShooting is set sooner.
  transitions.push_back({"watch", "shoot", "isShooting", true, true});
  // Shooting is left only when isShooting is cleared. If isAlive still holds then, rest leads
  // straight on to watch.
  transitions.push_back({"shoot", "rest", "isShooting", false});
}

// Each branch must add a clip named "rest", as the rising clip leads there. The marks a picture
// needs also depend on the branch: flag and archer for the tower, flag and glow for the stockade,
// glow and smoke for the others.
void AddLife(Look& look, HutName hut) {
  switch (hut) {
    case HutName::tower: effects::Pennant(look.body, look.Mark("flag")); return AddArcher(look);
    case HutName::stockade:
      effects::Pennant(look.body, look.Mark("flag"));
      effects::Glow(look.body, look.Mark("glow"));
      return look.controller.clips.push_back({"rest"});
    case HutName::yarlHut:
      AddHearth(look);  // The hall never rests.
      return look.controller.clips.push_back({"rest"});
    default: return AddWork(look);
  }
}

void Animate(Look& look) {
  auto& sounds = look.top.Add<AnimationSoundEffects>();
  auto& animator = look.top.Add<Animator>();
  animator.SetController(std::make_shared<AnimatorController>(std::move(look.controller)));
  // The subscription ends with the sounds component, so the captured reference cannot outlast it.
  sounds.WhileAlive(animator.onClipEvent.Subscribe([&sounds](const std::string& event) {
    event == kBuilding ? sounds.PlayBuildSound() : XUSound::Play(event);
  }));
}

}  // namespace

std::string HutPicture(HutName hut, int stage) {
  return fmt::format("huts/{}_{}", ObjectKeys::GetHutString(hut), stage);
}

Template HutLook(HutName hut, int stage) {
  // Hut and stage are copied into the template, so it can be kept and run repeatedly, and each run
  // builds its own objects and controller.
  return [=](Object& parent) -> Object& {
    Object& top = parent.AddChild("look");
    Object& body = top.AddChild("body");
    Look look{top, body, kit::Picture(body, HutPicture(hut, stage)).sprite};
    AddRising(look);
    AddLife(look, hut);
    Animate(look);
    return top;
  };
}

Template HutPreview(HutName hut, int stage) {
  return [=](Object& parent) -> Object& {
    Object& preview = kit::Picture(parent, HutPicture(hut, stage)).object();
    preview.transform.pivot = kCentre;
    return preview;
  };
}

}  // namespace yarl
