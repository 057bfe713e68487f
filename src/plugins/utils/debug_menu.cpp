#include "plugins/utils/debug_menu.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/ports/gui.h"
#include "engine/system/screen.h"

namespace yarl::DebugUI {
namespace {

constexpr int kBoxRows = 5;
constexpr float kFontSizesPerBox = 18;

}  // namespace

MenuFolder::MenuFolder(std::string folderName, std::vector<MenuFolder> children)
    : name(std::move(folderName)), menuFolders(std::move(children)) {
  const Vec2 cell(Screen::Width() / (2 * gridX), Screen::Height() / (gridY + 2));
  MenuRect = {Vec2(Screen::Width() / 2, 0), cell * Vec2(gridX, kBoxRows)};
  for (int index = 0; const MenuFolder& child : menuFolders) {
    const Vec2 place(index % gridX, index / gridX + 1);
    buttons.push_back({{MenuRect.origin + cell * place, cell}, child.name, child.click});
    ++index;
  }
}

void MenuFolder::Show(Gui& gui, std::string_view plugin) const {
  gui.Box(MenuRect,
          fmt::format("Custom Code Debug Menu\nPlugin: {}\nCurrent Position: {}", plugin, name),
          static_cast<int>(std::min(MenuRect.size.x, MenuRect.size.y) / kFontSizesPerBox));
  for (const GUIButton& button : buttons) {
    if (gui.Button(button.rect, button.text) && button.click) button.click();
  }
}

void Menu::Show(Gui& gui) const { stackCalls_.back()->Show(gui, plugin_); }

void Menu::InitMenuFolder(std::vector<MenuFolder> entries) {
  mainMenuFolder_ = MenuFolder("Main", std::move(entries));
  Reset();
}

MenuFolder Menu::Page(std::string name, std::vector<MenuFolder> entries) {
  entries.insert(entries.begin(), Action("Back", [this] { stackCalls_.pop_back(); }));
  MenuFolder page(std::move(name), std::move(entries));
  page.click = [this, name = page.name] { Open(name); };
  return page;
}

MenuFolder Menu::Action(std::string name, std::function<void()> click) {
  MenuFolder action(std::move(name), {});
  action.click = std::move(click);
  return action;
}

void Menu::Open(const std::string& name) {
  const auto& pages = stackCalls_.back()->menuFolders;
  const auto page = std::ranges::find(pages, name, &MenuFolder::name);
  if (page != pages.end()) stackCalls_.push_back(&*page);
}

}  // namespace yarl::DebugUI
