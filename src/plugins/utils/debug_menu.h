#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace yarl {

class Gui;

namespace DebugUI {

inline constexpr int gridX = 3;
inline constexpr int gridY = 6;
/// How many rows a page's box covers, the one of its heading included.
inline constexpr int kPageRows = 5;

/// A block of the grid that debug pages lay over the right half of the screen.
Rect Cells(int column, int row, int columns = 1, int rows = 1);
inline Rect PageArea() { return Cells(0, 0, gridX, kPageRows); }
int FontSize(Rect page);
/// The page's box, with a heading that says where the developer is.
void DrawPage(Gui& gui, Rect page, std::string_view plugin, std::string_view position);

struct GUIButton {
  Rect rect;
  std::string text;
  std::function<void()> click;
};

/// A node of a debug menu: a button on its parent's page and, if it has children, a page itself.
/// A page keeps the layout of the screen as it was when the page was made.
class MenuFolder {
 public:
  MenuFolder(std::string folderName, std::vector<MenuFolder> children);

  /// Draws the page, and runs the action of a button that is pressed.
  void Show(Gui& gui, std::string_view plugin) const;

  std::string name;
  /// Read once, when the parent is made.
  std::function<void()> click;
  std::vector<MenuFolder> menuFolders;
  std::vector<GUIButton> buttons;
  Rect MenuRect = PageArea();
};

/// A plug-in's tree of debug pages, walked with a stack. The plug-in's own menu describes the tree
/// in its constructor.
class Menu {
 public:
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  void Show(Gui& gui) const;
  /// Goes to the main page.
  void Reset() { stackCalls_ = {&mainMenuFolder_}; }

 protected:
  explicit Menu(std::string_view plugin) : plugin_(plugin) {}
  ~Menu() = default;

  void InitMenuFolder(std::vector<MenuFolder> entries);
  /// A page whose first button leads back. Its name must be unique among its siblings.
  MenuFolder Page(std::string name, std::vector<MenuFolder> entries);
  static MenuFolder Action(std::string name, std::function<void()> click);

 private:
  void Open(const std::string& name);

  std::string_view plugin_;
  MenuFolder mainMenuFolder_{"Main", {}};
  std::vector<const MenuFolder*> stackCalls_{&mainMenuFolder_};
};

}  // namespace DebugUI
}  // namespace yarl
