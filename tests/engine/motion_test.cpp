/*
 * Checks routines, tweens and the animator against a running app. A test starts something on the
 * host component, lets frames or seconds pass with Step and Wait, then looks at what changed,
 * often in the shared counter steps. Start runs a routine up to its first wait before it returns,
 * so a repeated step has already happened once when the waiting begins.
 */
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "support/app_test.h"

namespace yarl {
namespace {

using testing::ElementsAre;

// Both parameters are taken by value, so the coroutine holds copies that outlive the caller's
// statement.
Routine Repeat(Wait wait, std::function<void()> step) {
  for (;;) {
    step();
    co_await wait;
  }
}

Routine Idle() { co_await NextFrame(); }
void Fail() { throw std::runtime_error("inner"); }

// The counter is held by reference and has to outlive the routine.
Routine CallTwo(int& returns) {
  co_await Idle();
  ++returns;
  co_await Repeat(NextFrame(), Fail);
  ++returns;
}

class MotionTest : public AppTest {
 public:
  MotionTest() {
    Launch();
    host = AddObject().Add<Component>();
  }
  RoutineHandle Count(yarl::Wait wait) {
    return host->Start(Repeat(std::move(wait), [this] { ++steps; }));
  }

  Ref<Component> host;
  int steps = 0;
};

TEST_F(MotionTest, TimerStartsAtOnceAndDoesNotDrift) {
  Count(Seconds(0.51f));  // Not a whole number of frames.
  EXPECT_EQ(steps, 1);
  Wait(510);
  // One step at once and 510 / 0.51 = 1000 after it. Rounding each wait up to a whole frame would
  // lose some.
  EXPECT_EQ(steps, 1001);
}

TEST_F(MotionTest, OnlyRealWaitsRunWhileTimeStandsStill) {
  Time::SetScale(0);
  Count(Seconds(1));
  Wait(3);
  EXPECT_EQ(steps, 1);
  Count(RealSeconds(1));
  Wait(3);
  // The scaled routine stays at 1; the real one adds 1 at once and 3 later.
  EXPECT_EQ(steps, 5);
}

TEST_F(MotionTest, RoutineOutlivesDisablingButNotDeactivation) {
  const RoutineHandle routine = Count(NextFrame());
  host->SetEnabled(false);
  Step();
  EXPECT_EQ(steps, 2);
  host->object().SetActive(false);
  host->object().SetActive(true);
  Step();
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(MotionTest, RoutineMayStopItselfOrDestroyItsObject) {
  RoutineHandle self;
  self = host->Start(Repeat(NextFrame(), [&] {
    // During the first step Start has not returned, so self is still empty and stopping it does
    // nothing. The second step ends the routine.
    self.Stop();
    ++steps;
  }));
  Step(5);
  EXPECT_EQ(steps, 2);
  const RoutineHandle other = host->Start(Repeat(NextFrame(), [&] { host->object().Destroy(); }));
  Step(2);
  EXPECT_FALSE(other.IsRunning());
}

TEST_F(MotionTest, FailureOfAnInnerRoutineReachesItsCallerAndTheLog) {
  const RoutineHandle routine = host->Start(CallTwo(steps));
  Step(3);
  // The exception leaves CallTwo at its second co_await, which skips the second increment.
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_THAT(TakeLog(LogType::Exception), ElementsAre("inner"));
}

TEST_F(MotionTest, TweenEasesToItsEndAndDiesWithItsOwner) {
  float value = 0;
  Tween::Value(host->object(), 0.f, 8.f, 1, [&](float now) { value = now; })
      .With(Ease::outCubic)
      .Then([&] { ++steps; });
  Tween::Delay(host->object(), 2, [&] { ++steps; });
  Wait(0.5f);
  // Halfway through, 8 * (1 - 0.5^3) = 7.
  EXPECT_FLOAT_EQ(value, 7);
  Wait(0.5f);
  EXPECT_EQ(value, 8);
  host->object().Destroy();
  Wait(2);
  // Only Then has counted: the delay was due at 2 seconds, and its owner went at 1.
  EXPECT_EQ(steps, 1);
}

TEST_F(MotionTest, AnimatorFollowsParametersAndRaisesClipEvents) {
  auto& animator = host->object().Add<Animator>();
  animator.SetController(std::make_shared<AnimatorController>(AnimatorController{
      {{"idle"}, {"rise", 1}, {"work", 1, true, {}, {{0.5f, "knock"}}}},
      {{"idle", "rise", "isBuilt"}, {.from = "rise", .to = "work", .afterClip = true}}}));
  const Subscription knocks = animator.onClipEvent.Subscribe([&](auto&) { ++steps; });
  Wait(1);
  EXPECT_EQ(animator.CurrentClip(), "idle");
  animator.SetBool("isBuilt", true);
  Wait(0.9f);
  EXPECT_EQ(animator.CurrentClip(), "rise");
  Wait(3);
  EXPECT_EQ(animator.CurrentClip(), "work");
  // The clip starts about 1 second after the switch, so some 2.9 seconds of it pass the knocks at
  // 0.5, 1.5 and 2.5.
  EXPECT_EQ(steps, 3);
}

}  // namespace
}  // namespace yarl
