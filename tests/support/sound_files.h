#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace yarl {

/// A sound file made by the tools that people make them with. `command` is run by the shell with
/// `{}` in place of the file to write, whose name ends in `extension`, as sox tells kinds apart;
/// for ".opus" it names a WAV that opusenc then encodes.
std::string MadeSound(std::string_view command, std::string_view extension);

/// WAV and AIFF files that hold any chunks, given whole.
std::string Riff(std::string_view kind, std::string_view chunks);
std::string RiffChunk(std::string_view type, std::string_view body);
std::string Aiff(std::string_view chunks);
std::string AiffChunk(std::string_view type, std::string_view body);
/// A WAV `fmt ` chunk's body.
std::string WaveFormat(int format, int channels, std::uint32_t rate, int bits);
/// An AIFF `COMM` chunk's body: 16-bit samples.
std::string AiffCommon(int channels, std::uint32_t frames, double rate);
/// Numbers as files spell them, lowest byte first or highest first.
std::string Little(std::uint64_t number, int count);
std::string Big(std::uint64_t number, int count);

}  // namespace yarl
