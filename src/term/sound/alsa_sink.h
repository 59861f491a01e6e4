// The sound device through ALSA (which reaches PipeWire or PulseAudio on a desktop).
#pragma once

#include <memory>

#include "term/sound/pcm_sink.h"

namespace tavrix {

// True when the program was built with ALSA.
bool HaveAlsa();

// Opens the named ALSA playback device (the game uses "default") without blocking,
// 44100 Hz mono 16-bit, about 50 ms of latency; the first call loads the ALSA
// library. nullptr when the library cannot be loaded, there is no such device, it
// is busy, or the program was built without ALSA. Nothing ALSA prints reaches the
// terminal.
std::unique_ptr<PcmSink> OpenAlsaSink(const char* device);

}  // namespace tavrix
