#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>

// What the game and its yardstick are both measured with. Times are in milliseconds.
namespace yarl {

inline constexpr int kWarmUpFrames = 30;
inline constexpr int kTimedFrames = 120;

/// The same in every process of the machine.
inline double Now() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

inline double SecondsOf(const std::function<void()>& work) {
  const double start = Now();
  work();
  return (Now() - start) / 1000;
}

/// Of all the threads of this process, those of a software renderer too.
inline double ProcessorTime() { return static_cast<double>(std::clock()) * 1000 / CLOCKS_PER_SEC; }

/// "VmRSS:" is the memory that this process holds now, and "VmHWM:" the most that it has held.
inline double Megabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != field;) continue;
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes * 1024 / 1e6;
}

inline double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

/// Hands a figure to the process that started this one.
inline void Report(const std::string& name, double value) {
  std::printf("%s %f\n", name.c_str(), value);
}

/// A pixel cannot be read back before all the drawing that was asked for is done.
inline void FinishDrawing(SDL_Renderer& renderer) {
  const SDL_Rect corner{0, 0, 1, 1};
  std::uint32_t pixel = 0;
  SDL_RenderReadPixels(&renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof(pixel));
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

/// Reports the median length of a frame, and the mean processor time that one takes.
void TimeFrames(const auto& frame) {
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  std::vector<double> lengths;
  const double workBefore = ProcessorTime();
  for (int i = 0; i < kTimedFrames; ++i) {
    const double start = Now();
    frame();
    lengths.push_back(Now() - start);
  }
  Report("frame", Median(lengths));
  Report("frameWork", (ProcessorTime() - workBefore) / kTimedFrames);
}

/// To be called as the first frame that counts is finished.
inline void ReportLaunch() {
  Report("readyAt", Now());
  Report("launchWork", ProcessorTime());
}

}  // namespace yarl
