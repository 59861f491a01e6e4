// Built without ALSA: there is never a sound device, and the game plays silently.
#include "term/sound/alsa_sink.h"

namespace tavrix {

bool HaveAlsa() { return false; }

std::unique_ptr<PcmSink> OpenAlsaSink(const char*) { return nullptr; }

}  // namespace tavrix
