#pragma once

#include <algorithm>
#include <map>

#include "engine/system/native.h"
#include "plugins/logging/zr_logger_console.h"
#include "support/app_test.h"
#include "support/fake_native.h"

namespace yarl {

/// Remembers the last debug page drawn, and presses the button that it is told to.
class ScriptedPage final : public Gui {
 public:
  void Box(Rect area, std::string_view text, int size) override {
    box = area;
    title = text;
    fontSize = size;
    buttons.clear();
  }
  bool Button(Rect area, std::string_view text) override {
    buttons.emplace(text, area);
    return text == press && !std::exchange(press, {}).empty();
  }

  Rect box;
  std::string title;
  int fontSize = 0;
  std::map<std::string, Rect> buttons;
  std::string press;
};

/// For the plug-ins that talk to the native side: three empty scenes and a `FakeNative`.
class NativePluginTest : public AppTest {
 protected:
  using Lines = std::vector<std::string>;

  void SetUp() override {
    for (const char* name : {"SceneCustomCode", "loading", "game"})
      settings.scenes.push_back({name, [](Object&) {}});
    Launch();
    // Plain lines of a plug-in go nowhere but to the console of a starting host.
    *ZRLogging::ZRLoggerConsole::customCodeEnable = true;
  }
  void FillPorts(Ports& ports) override {
    FakeNative::Install(ports);
    ports.gui = std::make_unique<ScriptedPage>();
  }

  static FakeNative& native() { return FakeNative::Current(); }
  static ScriptedPage& page() { return static_cast<ScriptedPage&>(*Ports::Current().gui); }

  void Open(std::string_view scene) {
    Scenes::Load(scene);
    Step(2);
  }

  void Press(const Lines& labels) {
    for (const std::string& label : labels) {
      page().press = label;
      Step(2);
      EXPECT_EQ(page().press, "") << "no such button on " << page().title;
    }
  }

  /// The plug-ins' plain lines so far, which are then forgotten.
  static Lines TakeLines() {
    Lines lines;
    for (const auto& entry : std::exchange(*ZRLogging::ZRLoggerConsole::logs, {})) {
      if (entry.type == LogType::Log) lines.push_back(entry.message);
    }
    return lines;
  }

  /// Notes each raise of the event in `heard`, as the name followed by the event's argument.
  void Hear(auto& event, const std::string& name) {
    listening_.push_back(event.Subscribe([this, name](const auto&... arguments) {
      heard.push_back((name + ... + (' ' + Native::Text(NativeValue(arguments)))));
    }));
  }
  Lines TakeHeard() { return std::exchange(heard, {}); }

  Lines heard;

 private:
  std::vector<Subscription> listening_;
};

}  // namespace yarl
