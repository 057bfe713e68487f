/*
 * Walks a raider in from his start to his shooting place and switches his animation along the way.
 * `RedControl` takes the positions from the model and passes them to the view, which must be shown
 * before it moves and is hidden when the fight ends.
 */
#include "settlement/neighbours/raids/red.h"

#include "engine/core/random.h"
#include "engine/motion/tween.h"

namespace yarl {

void RedView::Show() {
  // With no looks to choose from, the animator keeps the controller it has.
  if (!controllers.empty()) {
    animator().SetController(controllers[Random::Range(0, static_cast<int>(controllers.size()))]);
  }
  animator().SetBool("isAlive", true);
}

void RedView::MoveOnPosition(Vec2 startPosition, Vec2 finishPosition, float time) {
  const auto place = [&figure = object()](Vec2 at) { figure.transform.anchoredPosition = at; };
  place(startPosition);
  Tween::Value(object(), startPosition, finishPosition, time, place).Then([view = Ref(*this)] {
    view->animator().SetBool("onPlace", true);
    view->animator().SetBool("isShooting", true);
  });
}

void RedView::Hide() {
  // The fight's prelude runs on through a pause, so a short fight can end before the walk does.
  Tween::CancelAll(object());
  // Cleared after the walk is cancelled, so that its ending cannot set "onPlace" and "isShooting"
  // again.
  for (const char* parameter : {"isShooting", "onPlace", "isAlive"}) {
    animator().SetBool(parameter, false);
  }
}

void RedControl::StartAttack(float time) {
  constexpr float kQuickest = 0.7f;
  const auto& model = object().Get<RedModel>();
  auto& view = object().Get<RedView>();
  view.Show();
  // For 3 seconds the walk takes between 2.1 and 3, so the figures do not arrive in step.
  view.MoveOnPosition(model.startPosition, model.finishPosition,
                      Random::Range(kQuickest * time, time));
}

void RedControl::FinishAttack() { object().Get<RedView>().Hide(); }

}  // namespace yarl
