#pragma once

#include <cstdint>
#include <string>

namespace yarl {

/// Mono FLAC of silence, 16 bits to a sample, in frames as long as FLAC allows. Its header claims
/// `claimed` samples in all, which need not be true.
std::string SilentFlac(std::uint64_t samples, int rate, std::uint64_t claimed);
/// Mono WAV of silence, 16 bits to a sample, whose data chunk claims `claimedBytes`.
std::string SilentWave(std::uint64_t frames, int rate, std::uint32_t claimedBytes);
/// A PNG whose header gives that size, followed by a single row of pixels.
std::string PngOfSize(int width, int height);

}  // namespace yarl
