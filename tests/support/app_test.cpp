/*
 * Runs an application for a test, with its input and log in the fixture's hands. Launch builds the
 * ports, lets FillPorts change them and subscribes to the log before the application exists, so
 * that lines from its start are kept. Sent events wait in the queue port until Step runs a frame,
 * and both need a Launch first.
 */
#include "support/app_test.h"

#include "engine/core/per_run.h"
#include "engine/ui/inspection.h"

namespace yarl {

AppTest::AppTest() {
  settings.profile = profile.path();
  settings.dataFolders = {data.path(), DATA_DIR, ASSETS_DIR};
  settings.version = "1.0.0";
  settings.saveCodeword = "turf-roof-and-longoak";
}

AppTest::~AppTest() {
  // Quits before the check, so that exceptions logged on the way out count too.
  Quit();
  EXPECT_THAT(TakeLog(LogType::Exception), testing::IsEmpty());
}

void AppTest::Launch() {
  Quit();
  Ports ports;
  ports.clock = std::make_unique<SteppedClock>(Calendar::ToInstant(launchTime).value());
  FillPorts(ports);
  // Looked up after FillPorts, which may replace the port, and before the ports are moved away.
  // Null if the input is of another type.
  input_ = dynamic_cast<QueuedInput*>(ports.input.get());
  Log::OnLine()
      .Subscribe([this](const LogLine& line) { log_.emplace_back(line.type, line.text); })
      .Detach();
  application_.emplace(settings, std::move(ports));
}

void AppTest::Quit() {
  application_.reset();
  EndRun();  // For what a test touched with no application running.
}

void AppTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) application_.value().Step();
}

void AppTest::Wait(float seconds) {
  // Rounds up to whole frames: one tick more than a frame takes two.
  Step(static_cast<int>((ToTicks(seconds) + kTicksPerFrame - 1) / kTicksPerFrame));
}

void AppTest::Send(InputEvent event) { input_->Push(std::move(event)); }

void AppTest::Tap(const Object& object) {
  const auto [point, obstacle] = Inspection::FindTouchPoint(object);
  ASSERT_TRUE(point) << object.Path() << " is " << obstacle;
  TapAt(*point);
}

void AppTest::TapAt(Vec2 point) {
  for (const TouchPhase phase : {TouchPhase::began, TouchPhase::ended}) {
    Send(TouchEvent{0, phase, point});
    Step();
  }
}

Object& AppTest::AddObject(std::string name) { return Scenes::Root().AddChild(std::move(name)); }

std::vector<std::string> AppTest::TakeLog(LogType type) {
  std::vector<std::string> lines;
  for (const auto& [lineType, text] : log_) {
    if (lineType == type) lines.push_back(text);
  }
  std::erase_if(log_, [=](const auto& line) { return line.first == type; });
  return lines;
}

}  // namespace yarl
