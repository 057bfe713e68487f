/*
 * Gets the bytes of sound files in two ways: by running a shell command and reading back what it
 * wrote, or by joining chunks in memory. A container takes finished chunks, so a body is built
 * first, then wrapped as a chunk, then passed to `Riff` or `Aiff`. Sizes go lowest byte first in
 * RIFF and highest first in AIFF.
 */
#include "support/sound_files.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/storage/files.h"
#include "support/child_process.h"

namespace yarl {

// The folder goes away on return, so the file is read into memory before that. `command` is a
// format string, so braces meant for the shell must be doubled.
std::string MadeSound(std::string_view command, std::string_view extension) {
  const TempFolder folder;
  const auto made = folder.path() / fmt::format("made{}", extension);
  std::string script;
  if (extension == ".opus") {
    const auto wave = folder.path() / "made.wav";
    script = fmt::format("{} && opusenc --quiet '{}' '{}'",
                         fmt::format(fmt::runtime(command), "'" + wave.native() + "'"),
                         wave.native(), made.native());
  } else {
    script = fmt::format(fmt::runtime(command), "'" + made.native() + "'");
  }
  ChildProcess tool({"bash", "-c", script});
  if (tool.Wait() != 0) throw std::runtime_error(script + ": " + tool.Errors());
  return ReadFile(made);
}

std::string Little(std::uint64_t number, int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += static_cast<char>(number >> (8 * i) & 255U);
  return bytes;
}

std::string Big(std::uint64_t number, int count) {
  std::string bytes;
  for (int i = count - 1; i >= 0; --i) bytes += static_cast<char>(number >> (8 * i) & 255U);
  return bytes;
}

std::string RiffChunk(std::string_view type, std::string_view body) {
  std::string chunk = std::string(type) + Little(body.size(), 4) + std::string(body);
  // The pad byte keeps the next chunk at an even offset and is not counted in the size: a body of
  // 3 bytes states 3 and takes 4.
  if (body.size() % 2 != 0) chunk += '\0';
  return chunk;
}

std::string Riff(std::string_view kind, std::string_view chunks) {
  return "RIFF" + Little(4 + chunks.size(), 4) + std::string(kind) + std::string(chunks);
}

std::string AiffChunk(std::string_view type, std::string_view body) {
  std::string chunk = std::string(type) + Big(body.size(), 4) + std::string(body);
  if (body.size() % 2 != 0) chunk += '\0';
  return chunk;
}

std::string Aiff(std::string_view chunks) {
  return "FORM" + Big(4 + chunks.size(), 4) + "AIFF" + std::string(chunks);
}

std::string WaveFormat(int format, int channels, std::uint32_t rate, int bits) {
  const int frameBytes = channels * bits / 8;
  return Little(format, 2) + Little(channels, 2) + Little(rate, 4) +
         Little(std::uint64_t{rate} * frameBytes, 4) + Little(frameBytes, 2) + Little(bits, 2);
}

std::string AiffCommon(int channels, std::uint32_t frames, double rate) {
  int exponent = 0;
  // AIFF wants an 80-bit float whose leading 1 is stored, so the rate must be above zero. 44,100
  // is about 0.673 times 2 to the 16th, which gives the exponent 16383 + 15 and a mantissa that
  // begins with 0xAC44.
  const double fraction = std::frexp(rate, &exponent);
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  return Big(channels, 2) + Big(frames, 4) + Big(16, 2) + Big(16383 + exponent - 1, 2) +
         Big(mantissa, 8);
}

}  // namespace yarl
