#pragma once

#include <string>

#include "screens/windows/popup.h"

namespace yarl {

class Image;

/// Reads the balance document and brings the game scene in behind a progress bar. If either cannot
/// be done, it logs why and ends the application with an error.
class LoadingScene : public Component {
 public:
  /// Its `fillAmount` shows the progress.
  Ref<Image> loadLineHandler;
  std::string nameScene;

 private:
  void OnStart() override { Start(LoadOrQuit()); }
  Routine LoadOrQuit();
  Routine Load();
};

using LoadingModel = PopupModel;
using LoadingView = PopupView;

/// A window that only asks the player to wait.
class LoadingController : public PopupControl<LoadingController> {
 public:
  static void ShowLoading() {}
};

}  // namespace yarl
