/*
 * Checks the life of objects and components: the order of their hooks, when destruction takes
 * effect, how scenes replace each other, and what events and templates do when they are disturbed
 * halfway. Tracer writes each hook it receives into the fixture's trace, and Scripted lets a test
 * act from inside a hook. Destroy and scene changes take effect during a frame, so a test calls
 * Step before it looks at the outcome.
 */
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "support/app_test.h"

namespace yarl {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

class Tracer : public Component {
 public:
  explicit Tracer(Trace& trace) : trace_(trace) {}

 private:
  void Note(const std::string& hook) { trace_.push_back(object().name + " " + hook); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnQuit() override { Note("quit"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  Trace& trace_;
};

/// Does what a test gives it in two of its hooks.
class Scripted : public Component {
 public:
  // The empty lambdas let a test set just one hook; calling an unset std::function would throw.
  std::function<void()> inFrame = [] {};
  std::function<void()> atEnd = [] {};

 private:
  void OnFrame() override { inFrame(); }
  void OnDestroy() override { atEnd(); }
};

// Runs secondStep once, a frame after the start, and then stays alive until it is stopped. The
// token is unused in the body, but the coroutine frame holds a copy, so its use count tells
// whether the frame still exists.
Routine Hold(std::shared_ptr<int> /*token*/, std::function<void()> secondStep) {
  co_await NextFrame();
  secondStep();
  for (;;) co_await NextFrame();
}

class SceneTest : public AppTest {
 public:
  SceneTest() {
    // The scenes have to be in the settings before Launch.
    settings.scenes = {{"first", [](Object&) {}}, {"second", [](Object&) {}}};
    Launch();
  }

  // Leaves the trace empty, so the next expectation sees only the hooks that came after this call.
  Trace Taken() { return std::exchange(trace, {}); }

  Trace trace;
};

TEST_F(SceneTest, TemplateWakesWholeAndHooksRunInOrder) {
  Instantiate(
      [&](Object& parent) -> Object& {
        Object& a = parent.AddChild("a");
        a.AddChild("b").Add<Tracer>(trace);
        a.AddChild("off").Add<Tracer>(trace).SetEnabled(false);
        Object& hidden = a.AddChild("hidden");
        hidden.Add<Tracer>(trace);
        hidden.SetActive(false);
        a.Add<Tracer>(trace);
        // No hook may run while the template is still building.
        EXPECT_THAT(trace, IsEmpty());
        return a;
      },
      Scenes::Root());
  // The whole tree is created before any of it is enabled, parents first, though a got its Tracer
  // last. The disabled component is created but not enabled; the one on the inactive object gets
  // neither hook.
  EXPECT_THAT(Taken(), ElementsAre("a create", "b create", "off create", "a enable", "b enable"));
  Step();
  EXPECT_THAT(Taken(), ElementsAre("a start", "b start", "a frame", "b frame"));
  Quit();
  // A disabled component still hears quit and destroy, since it was created; hidden was not, so it
  // stays silent to the end.
  EXPECT_THAT(Taken(), ElementsAre("a quit", "b quit", "off quit", "a disable", "b disable",
                                   "a destroy", "b destroy", "off destroy"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrame) {
  const Ref<Tracer> tracer = AddObject("a").Add<Tracer>(trace);
  tracer->object().Destroy();
  EXPECT_TRUE(tracer);
  Step();
  EXPECT_FALSE(tracer);
  EXPECT_THROW(tracer->IsLive(), std::logic_error);
  // There is no start and no frame: the object was already marked for destruction when its first
  // frame came.
  EXPECT_THAT(Taken(), ElementsAre("a create", "a enable", "a disable", "a destroy"));
}

TEST_F(SceneTest, AHookThatThrowsCostsALogLineAndNotTheFrame) {
  AddObject().Add<Scripted>().inFrame = [] { throw std::runtime_error("hook failed"); };
  AddObject("next").Add<Tracer>(trace);
  Step();
  EXPECT_THAT(Taken(), Contains("next frame"));
  EXPECT_THAT(TakeLog(LogType::Exception), ElementsAre("hook failed"));
}

TEST_F(SceneTest, ATemplateThatFailsLeavesNothingBehind) {
  const Ref<Object> older = AddObject("older");
  const Template broken = [](Object& parent) -> Object& {
    // At the front of its siblings, the half-built child cannot be found by taking the last one;
    // such a clean-up would remove older instead.
    parent.AddChild("half").SetSiblingIndex(0);
    throw std::runtime_error("no such word");
  };
  EXPECT_THROW(Instantiate(broken, Scenes::Root()), std::runtime_error);
  Step();
  EXPECT_EQ(Scenes::Find("half"), nullptr);
  EXPECT_TRUE(older);
}

TEST_F(SceneTest, ALastHookMayMoveObjectsOutOfOrIntoWhatIsDying) {
  Object& window = AddObject("window");
  const Ref<Tracer> saved = window.AddChild("saved").Add<Tracer>(trace);
  const Ref<Tracer> lost = AddObject("lost").Add<Tracer>(trace);
  const RoutineHandle routine = lost->Start(Hold({}, [] {}));
  // This runs while window is being destroyed: saved has to escape, and lost has to be destroyed
  // along with it, its routine included.
  window.Add<Scripted>().atEnd = [&] {
    saved->object().SetParent(Scenes::Root());
    lost->object().SetParent(window);
  };
  window.Destroy();
  Step();
  EXPECT_TRUE(saved->IsLive());
  EXPECT_THAT(Taken(), Contains("lost destroy"));
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, AnObjectMayBeSwitchedOffOrDestroyedInTheMiddleOfARaiseInARoutine) {
  Event<> event;
  auto& raiser = AddObject().Add<Component>();
  const Ref<Component> victim = AddObject().Add<Component>();
  // Subscribed first, so it is heard first. It switches off the object whose routine is raising
  // the event, and ends the victim before the victim's own handler has its turn.
  raiser.WhileEnabled(event.Subscribe([&] {
    raiser.object().SetActive(false);
    victim->object().SetActive(false);
    victim->object().Destroy();
  }));
  victim->WhileEnabled(event.Subscribe([&] { trace.emplace_back("handler"); }));
  const auto token = std::make_shared<int>();
  raiser.Start(Hold(token, [&] {
    event.Raise();
    // The count was 3: the test's own token and one for each routine. The victim's frame is freed
    // at once, while the raiser's has to last until the code running in it returns.
    EXPECT_EQ(token.use_count(), 2) << "only the running routine keeps its frame";
  }));
  victim->Start(Hold(token, [&] { trace.emplace_back("routine"); }));
  Step();
  EXPECT_THAT(trace, IsEmpty());
  EXPECT_FALSE(event.HasSubscribers());
  EXPECT_FALSE(victim);
  EXPECT_EQ(token.use_count(), 1);
}

TEST_F(SceneTest, BackgroundLoadHoldsAndKeptObjectsStay) {
  const Ref<Object> kept = AddObject("kept");
  const Ref<Object> lost = AddObject("lost");
  kept->KeepAcrossScenes();
  const auto load = Scenes::LoadInBackground("second");
  load->allowActivation = false;
  Step(10);
  // A load that may not activate waits at 0.9, however many frames pass, and the old scene stays.
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_TRUE(lost);
  load->allowActivation = true;
  Step();
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(Scenes::ActiveName(), "second");
  EXPECT_TRUE(kept);
  EXPECT_FALSE(lost);
  EXPECT_THROW(Scenes::Load("third"), std::out_of_range);
}

TEST_F(SceneTest, ReparentingCanKeepTheWorldPlacement) {
  Object& frame = AddObject();
  frame.transform = {.pivot{0, 0}, .anchoredPosition{100, 50}, .sizeDelta{40, 20}, .scale{2, 2}};
  Object& moved = AddObject();
  moved.SetLocalPosition({10, 10});
  moved.SetParent(frame, Object::Keep::worldPlacement);
  EXPECT_EQ(moved.LocalToWorld().offset, Vec2(10, 10));
  // The parent's scale of 2 is made up for by 0.5, so the object keeps its size in the world.
  EXPECT_EQ(moved.transform.scale, Vec2(0.5f));
  // By now moved is a child of frame, so this would close a circle.
  EXPECT_THROW(frame.SetParent(moved), std::logic_error);
}

TEST_F(SceneTest, RelaunchStartsFromNothingAndTheSeedReplays) {
  // Being static, it outlives the relaunch, so the 7 below comes from Launch resetting it and not
  // from a new variable.
  static PerRun<int> value{7};
  *value = 8;
  const int roll = Random::Range(0, 1'000'000);
  AddObject("left").KeepAcrossScenes();
  Time::SetScale(0);
  Launch();
  EXPECT_EQ(*value, 7);
  EXPECT_EQ(Random::Range(0, 1'000'000), roll);
  EXPECT_EQ(Scenes::Find("left"), nullptr);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SceneTest, HandlersMayChangeOrDestroyTheEventTheyHear) {
  auto event = std::make_unique<Event<>>();
  Subscription second;
  Subscription late;
  const Subscription first = event->Subscribe([&] {
    trace.emplace_back("first");
    second.End();
    late = event->Subscribe([&] { trace.emplace_back("late"); });
    throw std::runtime_error("handler failed");
  });
  second = event->Subscribe([&] { trace.emplace_back("second"); });
  const Subscription third = event->Subscribe([&] {
    trace.emplace_back("third");
    event.reset();
  });
  const Subscription fourth = event->Subscribe([&] { trace.emplace_back("fourth"); });
  event->Raise();
  // The first handler ends second before its turn, and its exception does not stop the raise. The
  // third destroys the event, so neither fourth nor late is heard, and the subscriptions left over
  // outlive their event.
  EXPECT_THAT(Taken(), ElementsAre("first", "third"));
  EXPECT_THAT(TakeLog(LogType::Exception), ElementsAre("handler failed"));
}

}  // namespace
}  // namespace yarl
