/*
 * Carries a rename from the click to the stored player. The view turns the two buttons and the
 * Return key into events; the control answers them by opening the field, or by saving the text and
 * hiding it again. SetParent has to come before a save if the row is to show the new name at once.
 */
#include "screens/windows/rating/name_editor.h"

#include "engine/system/input.h"
#include "engine/ui/controls.h"
#include "settlement/neighbours/player.h"
#include "settlement/standing/player_data_control.h"

namespace yarl {

void NameEditorView::MoveFrameTo(Object& row) {
  frameRT->SetParent(row);
  frameRT->transform.anchoredPosition = Vec2(0);
  frameRT->transform.scale = Vec2(1);
}

void NameEditorView::SetCurrentName(const std::string& name) { shadowText->text = name; }

void NameEditorView::VisibilityAnimation(bool isVisible, float /*seconds*/) {
  editButton->object().transform.scale = Vec2(isVisible ? 0 : 1);
  nameInputField->object().transform.scale = Vec2(isVisible ? 1 : 0);
  // Stopped on every change, so at most one watch waits for Return, and none does once the field
  // is closed.
  keyWatch_.Stop();
  if (!isVisible) return nameInputField->Unfocus();
  nameInputField->SetText({});
  nameInputField->Focus();
  keyWatch_ = Start(AcceptOnReturn());
}

void NameEditorView::OnStart() {
  for (const auto& button : {editButton, fadeOnUser}) {
    if (button) WhileAlive(button->onClick.Subscribe([this] { editButtonClick.Raise(); }));
  }
}

void NameEditorView::OnDestroy() {
  // By now the frame may hang from a player's row, so it would not go down with the window's own
  // object.
  if (frameRT) frameRT->Destroy();
}

Routine NameEditorView::AcceptOnReturn() {
  co_await Until([] { return Input::WentDown(Key::enter); });
  acceptButtonClick.Raise(nameInputField->text());
}

void NameEditorControl::SetParent(PlayerDataControl& newParent) {
  currentParent_ = newParent;
  view().MoveFrameTo(newParent.object());
}

void NameEditorControl::ShowPanel() {
  view().SetCurrentName(Player::Instance().name);
  Show();
}

void NameEditorControl::SaveNewName(const std::string& newName) {
  if (CheckForEmptyName(newName)) {
    Player::Instance().name = newName;
    if (currentParent_) currentParent_->ChangeName(newName);
  }
  Hide();
}

bool NameEditorControl::CheckForEmptyName(std::string_view name) {
  // "   " is turned down, while " Al" passes and is saved with its leading blank.
  return name.find_first_not_of(' ') != std::string_view::npos;
}

void NameEditorControl::OnEnable() {
  PopupControl::OnEnable();
  WhileEnabled(view().editButtonClick.Subscribe([this] { ShowPanel(); }));
  WhileEnabled(
      view().acceptButtonClick.Subscribe([this](const std::string& name) { SaveNewName(name); }));
}

}  // namespace yarl
