#pragma once

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/resources.h"
#include "platform/sdl/drawing/painter.h"

namespace yarl {

/// Keeps each picture at about the resolution at which it is shown, so that filtering neither skips
/// pixels nor blurs: the full one, or a copy made smaller in steps, two to a halving. A copy is
/// read when it is first wanted, from the smallest of the picture's files that is no smaller, and
/// freed when it has not been for a while.
class PictureCache {
 public:
  /// While a very large picture changes copy, the rows above `split`, a fraction from its top, are
  /// already the new copy's, and `rest` holds what is left of the old one.
  struct Shown {
    const Sheet* sheet = nullptr;
    const Sheet* rest = nullptr;
    float split = 1;
  };

  /// With `gradual`, a picture that has some copy goes on showing that while a better one is read
  /// a little in each frame, so that zooming never stalls.
  explicit PictureCache(bool gradual);
  ~PictureCache();

  /// The copy for showing the whole picture at that many pixels; null if it cannot be read.
  Shown Get(Painter& painter, std::string_view name, Vec2 shownSize, bool atRest);
  /// Guesses that the picture is shown no larger than it takes to cover the output. It is
  /// kept for as long as the scene that draws it.
  void Preload(Painter& painter, std::string_view name, Vec2 outputSize);
  /// The same, read in what the frames after the next leave of their time for reading.
  void PreloadWhenIdle(Painter& painter, std::string_view name, Vec2 outputSize);

  void SetQuality(int level, int textureLimit);
  void NextFrame();
  void ReleaseDrawn();
  std::size_t Bytes() const;

 private:
  static constexpr int kMostSteps = 8;
  class Reading;

  struct Copy {
    std::unique_ptr<Sheet> sheet;
    std::int64_t lastWanted = 0;
  };
  struct Entry {
    /// Zero until the file has been opened.
    glm::ivec2 size;
    /// Which of the places that hold its file it is read from, and the one that this names.
    std::size_t fileAt = 0;
    Resources::Origin origin = 0;
    /// How many of its files made smaller by a step each there are.
    int smallerFiles = 0;
    /// By the number of steps.
    std::array<Copy, kMostSteps + 1> copies;
    std::unique_ptr<Reading> reading;
    std::int64_t lastWanted = 0;
    bool preloaded = false;
    bool drawn = false;
    bool unreadable = false;
  };
  enum class Purpose { drawingAtRest, drawingInMotion, preloading, preloadingWhenIdle };

  static void Open(Entry& entry, std::string_view name);
  /// Logs why, and reads the picture from the next place that holds it, or leaves it undrawn.
  void GiveUp(Entry& entry, std::string_view name, const std::runtime_error& failure) const;
  Shown Fetch(Painter& painter, std::string_view name, Vec2 size, Purpose purpose);
  int Steps(glm::ivec2 fullSize, Vec2 shownSize, Purpose purpose) const;
  Shown Supply(Painter& painter, Entry& entry, std::string_view name, int steps, Purpose purpose);
  void StartReading(Painter& painter, Entry& entry, std::string_view name, int steps);
  /// Until the copy is whole, or a gradual cache's time for reading is up.
  Shown ReadOn(Entry& entry, Copy& wanted, Copy& latest);
  Shown Show(Copy& copy) const;
  void ReadWhileIdle();
  static Copy& Latest(Entry& entry);
  bool IsInUse(const Copy& copy) const { return copy.lastWanted >= frame_ - 1; }

  bool gradual_;
  int level_ = 2;
  int fewestSteps_ = 0;
  std::int64_t frame_ = 0;
  std::chrono::steady_clock::duration timeToRead_{};
  std::map<std::string, Entry, std::less<>> entries_;
  struct Idle {
    std::string name;
    std::int64_t from = 0;
  };
  /// Preloads that go on in spare time, from the frame given.
  std::vector<Idle> idle_;
};

}  // namespace yarl
