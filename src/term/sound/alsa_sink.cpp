// ALSA playback: opened without blocking, never waited on, quiet on every error.
#include "term/sound/alsa_sink.h"

#include <alsa/asoundlib.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "console/tunes/square_wave.h"

namespace tavrix {
namespace {

constexpr unsigned kLatencyMicroseconds = 50'000;

// ALSA's messages would garble the game's screen, so they go nowhere.
void SwallowAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// Points the standard error stream at /dev/null while it lives: the plugins behind
// a device (PulseAudio, PipeWire, JACK) may print while it is opened or closed,
// past ALSA's message handler. The game writes nothing there while its screen is up.
class QuietStderr {
 public:
  QuietStderr() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

class AlsaSink : public PcmSink {
 public:
  explicit AlsaSink(snd_pcm_t* pcm) : pcm_(pcm) {}
  ~AlsaSink() override {
    QuietStderr quiet;
    snd_pcm_close(pcm_);
  }
  AlsaSink(const AlsaSink&) = delete;
  AlsaSink& operator=(const AlsaSink&) = delete;

  long Write(std::span<const std::int16_t> samples) override {
    const snd_pcm_sframes_t n = snd_pcm_writei(pcm_, samples.data(), samples.size());
    if (n >= 0) return n;
    if (n == -EAGAIN) return 0;
    // An underrun (nothing was played for a while) or a suspend: prepare and go on.
    if (snd_pcm_recover(pcm_, static_cast<int>(n), 1) == 0) return 0;
    return -1;
  }
  void WaitForRoom(int timeout_ms) override { snd_pcm_wait(pcm_, timeout_ms); }
  void Stop() override { snd_pcm_drop(pcm_); }

 private:
  snd_pcm_t* pcm_;
};

}  // namespace

bool HaveAlsa() { return true; }

std::unique_ptr<PcmSink> OpenAlsaSink(const char* device) {
  snd_lib_error_set_handler(SwallowAlsaMessage);
  QuietStderr quiet;
  snd_pcm_t* pcm = nullptr;
  if (snd_pcm_open(&pcm, device, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return nullptr;
  if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kSampleRate, 1,
                         kLatencyMicroseconds) < 0) {
    snd_pcm_close(pcm);
    return nullptr;
  }
  return std::make_unique<AlsaSink>(pcm);
}

}  // namespace tavrix
