// Where the speaker's samples go: the sound device, or a stand-in in tests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace tavrix {

// A 44100 Hz mono 16-bit output used from one thread. No call may block for long.
class PcmSink {
 public:
  virtual ~PcmSink() = default;
  // Takes as many samples as fit now, without waiting; returns how many (0 when the
  // device is full), or -1 when the device has failed for good.
  virtual long Write(std::span<const std::int16_t> samples) = 0;
  // Waits until there is room for more samples, at most timeout_ms.
  virtual void WaitForRoom(int timeout_ms) = 0;
  // Stops at once, dropping whatever is still buffered.
  virtual void Stop() = 0;
};

// Opens the output on the audio thread; nullptr when there is none.
using SinkOpener = std::function<std::unique_ptr<PcmSink>()>;

}  // namespace tavrix
