/*
 * Lays out debug pages on a grid and walks between them. Building runs from the leaves up: Action
 * and Page make nodes, and each parent's constructor copies its children's names and clicks into
 * buttons. Menu keeps a stack of pointers into the finished tree; Show draws the top page, Open
 * pushes a child and Back pops.
 */
#include "plugins/utils/debug_menu.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/ports/gui.h"
#include "engine/system/screen.h"

namespace yarl::DebugUI {

Rect Cells(int column, int row, int columns, int rows) {
  // On a 1200 by 800 screen a cell is 200 by 100, so Cells(1, 2) starts at x 800, y 200.
  const int dx = Screen::Width() / (2 * gridX);
  const int dy = Screen::Height() / (gridY + 2);
  return {{Screen::Width() / 2 + column * dx, row * dy}, {columns * dx, rows * dy}};
}

int FontSize(Rect page) { return static_cast<int>(std::min(page.size.x, page.size.y) / 18); }

void DrawPage(Gui& gui, Rect page, std::string_view plugin, std::string_view position) {
  gui.Box(page,
          fmt::format("Custom Code Debug Menu\nPlugin: {}\nCurrent Position: {}", plugin, position),
          FontSize(page));
}

MenuFolder::MenuFolder(std::string folderName, std::vector<MenuFolder> children)
    : name(std::move(folderName)), menuFolders(std::move(children)) {
  for (int index = 0; const MenuFolder& child : menuFolders) {
    // Row 0 is left to the heading, so index 4 lands in column 1, row 2. The page's box has room
    // for twelve buttons, Back included.
    buttons.push_back({Cells(index % gridX, index / gridX + 1), child.name, child.click});
    ++index;
  }
}

void MenuFolder::Show(Gui& gui, std::string_view plugin) const {
  DrawPage(gui, MenuRect, plugin, name);
  for (const GUIButton& button : buttons) {
    // A click may push or pop pages, as this loop keeps to its own page, but it must not replace
    // the tree.
    if (gui.Button(button.rect, button.text) && button.click) button.click();
  }
}

void Menu::Show(Gui& gui) const { stackCalls_.back()->Show(gui, plugin_); }

void Menu::InitMenuFolder(std::vector<MenuFolder> entries) {
  mainMenuFolder_ = MenuFolder("Main", std::move(entries));
  // The old stack may point into pages that were just replaced.
  Reset();
}

MenuFolder Menu::Page(std::string name, std::vector<MenuFolder> entries) {
  // Inserted before the page is made, because the constructor lays out the buttons.
  entries.insert(entries.begin(), Action("Back", [this] { stackCalls_.pop_back(); }));
  MenuFolder page(std::move(name), std::move(entries));
  // Found by name, not by address, because the page still moves into its parent.
  page.click = [this, name = page.name] { Open(name); };
  return page;
}

MenuFolder Menu::Action(std::string name, std::function<void()> click) {
  MenuFolder action(std::move(name), {});
  action.click = std::move(click);
  return action;
}

void Menu::Open(const std::string& name) {
  // Only children of the current page are searched, and an unknown name does nothing.
  const auto& pages = stackCalls_.back()->menuFolders;
  const auto page = std::ranges::find(pages, name, &MenuFolder::name);
  if (page != pages.end()) stackCalls_.push_back(&*page);
}

}  // namespace yarl::DebugUI
