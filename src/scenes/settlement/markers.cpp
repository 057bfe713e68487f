/*
 * Builds a row of five mission markers, each a face with a hidden bubble that names a neighbour
 * and holds its goal. The manager, the countdown tween and the mission controls all sit on the
 * row's object, while each marker's pictures and button sit on a child of it. A press reaches the
 * other missions through the manager's list, which is read at that moment and so includes markers
 * added after the handler was set.
 */
#include "scenes/settlement/markers.h"

#include "engine/motion/ambient.h"
#include "engine/motion/tween.h"
#include "scenes/kit/kit.h"
#include "screens/widgets/indicator.h"
#include "settlement/neighbours/missions/missions_manager.h"

namespace yarl {
namespace {

using namespace kit;

constexpr float kLingerSeconds = 3;

void AddGoal(MissionControl& mission, Object& marker) {
  // Pinned by its bottom left corner, the bubble grows up and to the right as its text lengthens,
  // and so stays off the face.
  Transform above = At(kTopLeft, {-24, 18});
  above.pivot = kBottomLeft;
  Image& bubble = Panel(marker, "goal", "ui/bubble", above);
  bubble.catchesTouches = true;
  Object& goal = bubble.object();
  auto& lines = goal.Add<LayoutGroup>();
  lines.direction = LayoutGroup::Direction::column;
  lines.spacing = 4;
  lines.padding = {20, 12, 20, 18};
  goal.Add<ContentFitter>().minSize = {130, 60};
  // The tail is a child of the column but not one of its lines, so the layout has to pass over it.
  kit::Picture(goal, "ui/bubble_tail", At(kBottomLeft, {58, 0})).object().Add<IgnoreLayout>();

  Text& name = Caption(goal, ObjectKeys::GetSettlString(mission.settlementName),
                       theme::kHeading.Sized(22).In(theme::kBanner), {});
  Text& text = Label(goal, "text", theme::kLabel, {});
  text.style.iconFolder = "resourceIcons";
  text.style.markup = true;
  for (Text* line : {&name, &text}) {
    line->style.minSize = 0;
    line->object().Add<ContentFitter>();
  }
  goal.SetActive(false);
  mission.goalBack = goal;
  mission.goalText = text;
}

/// One goal shows at a time, so all markers share the countdown on the manager's object.
void ShowGoalOnPress(MissionsManager& manager, MissionControl& mission, Button& button) {
  mission.WhileAlive(button.onPress.Subscribe([&manager, &mission] {
    // A countdown left from an earlier release would otherwise cut this goal short when the same
    // marker is pressed again within three seconds.
    Tween::CancelAll(manager.object());
    for (const auto& other : manager.missionControls) other->HideGoal();
    mission.ShowGoal();
  }));
  mission.WhileAlive(button.onRelease.Subscribe([&manager, &mission] {
    // The countdown starts on release, so a goal held for 5 seconds shows for about 8, and a quick
    // tap still gives about 3.
    Tween::Delay(manager.object(), kLingerSeconds, [&mission] { mission.HideGoal(); }).InRealTime();
  }));
}

/// The face is dim until the goal is met, and then gets a tick as well.
void AddTick(const Image& face) {
  Image& tick = kit::Picture(face.object(), "icons/check", At(kBottomRight, {-10, 12}, {32, 32}));
  // The tick goes by the face's alpha alone: at 0.9 it is still hidden, at 1 it shows.
  tick.object().Add<Ambient>([&tick, &face](double) { tick.colour.a = face.colour.a < 1 ? 0 : 1; });
}

void AddMarker(MissionsManager& manager, SettlementName neighbour) {
  const std::string key = ObjectKeys::GetSettlString(neighbour);
  Object& marker = Box(manager.object(), key + "Marker", Sized({68, 68}));
  // A dark copy behind the face keeps the map from showing through it.
  auto& backing = marker.Add<Image>();
  auto& face = marker.Add<Image>();
  backing.sprite = face.sprite = Pictures::Get("markers/" + key);
  backing.colour = theme::kInk;
  auto& mission = manager.object().Add<MissionControl>();
  mission.settlementName = neighbour;
  mission.iconImage = face;
  AddTick(face);
  AddGoal(mission, marker);
  ShowGoalOnPress(manager, mission, marker.Add<CustomButton>());
  manager.missionControls.emplace_back(mission);
}

}  // namespace

void AddMissionMarkers(Object& parent, Indicator& attention) {
  using enum SettlementName;
  LayoutGroup& row = Row(parent, "missions", 8, Inside({118, 0, 0, 10}));
  row.alignment = kBottomLeft;
  auto& manager = row.object().Add<MissionsManager>();
  manager.notificationsIndicator = attention;
  for (const auto neighbour : {Oskirra, Tanuvek, Ilvoro, Norrup, Saqterin}) {
    AddMarker(manager, neighbour);
  }
}

}  // namespace yarl
