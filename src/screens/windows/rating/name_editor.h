#pragma once

#include <string>
#include <string_view>

#include "screens/windows/popup.h"

namespace yarl {

class InputField;
class PlayerDataControl;
class Text;

using NameEditorModel = PopupModel;

/// At rest it shows the edit button; open, the input field. The window's own object shows nothing.
class NameEditorView : public PopupView {
 public:
  using EditButtonClick = Event<>;
  using AcceptButtonClick = Event<const std::string&>;

  /// A child of the window that holds all the controls below. It moves onto the player's row.
  Ref<Object> frameRT;
  Ref<InputField> nameInputField;
  Ref<Button> editButton;
  /// Covers the player's row, beneath the other two controls.
  Ref<Button> fadeOnUser;
  /// The field's placeholder, which shows the current name.
  Ref<Text> shadowText;
  EditButtonClick editButtonClick;
  /// Raised by the Return key, with what was typed.
  AcceptButtonClick acceptButtonClick;

  void MoveFrameTo(Object& row);
  void SetCurrentName(const std::string& name);
  /// Swaps the button and the field at once, without a fade.
  void VisibilityAnimation(bool isVisible, float seconds) override;

 private:
  void OnCreate() override { SetVisibility(false); }
  void OnStart() override;
  void OnDestroy() override;
  Routine AcceptOnReturn();

  RoutineHandle keyWatch_;
};

/// Renames the chief, on the player's own row of the leaderboard.
class NameEditorControl : public PopupControl<NameEditorControl> {
 public:
  void SetParent(PlayerDataControl& newParent);
  void ShowPanel();
  /// Closes the editor, whether or not the name is valid.
  void SaveNewName(const std::string& newName);
  /// True for a valid name: one with more in it than blanks.
  static bool CheckForEmptyName(std::string_view name);

  /// Its button is needed on the row even while the editor counts as hidden.
  bool IsInUse() const override { return static_cast<bool>(currentParent_); }

 private:
  void OnEnable() override;
  NameEditorView& view() const { return object().Get<NameEditorView>(); }

  Ref<PlayerDataControl> currentParent_;
};

}  // namespace yarl
