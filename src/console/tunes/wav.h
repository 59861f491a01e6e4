// WAV files of 16-bit mono samples, for the tune tool and tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace tavrix {

// The whole file: RIFF header, format chunk (PCM, 1 channel, 16 bits) and data.
std::string WavBytes(std::span<const std::int16_t> samples, int sample_rate);
// Writes WavBytes to path; false when the file cannot be written completely.
bool WriteWav(const std::filesystem::path& path, std::span<const std::int16_t> samples,
              int sample_rate);

}  // namespace tavrix
