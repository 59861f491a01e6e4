// ALSA playback: opened without blocking, never waited on, quiet on every error.
// The library is loaded when the first device is opened, so a game that plays no
// tune never maps it, and a system without it is a system without sound.
#include "term/sound/alsa_sink.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <type_traits>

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

// The library's calls the sink makes, looked up in the loaded library. The library
// stays loaded once loaded (its plugins may keep state of their own), so the
// pointers never go stale.
struct AlsaCalls {
  decltype(&snd_lib_error_set_handler) error_set_handler = nullptr;
  decltype(&snd_pcm_open) open = nullptr;
  decltype(&snd_pcm_set_params) set_params = nullptr;
  decltype(&snd_pcm_close) close = nullptr;
  decltype(&snd_pcm_writei) writei = nullptr;
  decltype(&snd_pcm_recover) recover = nullptr;
  decltype(&snd_pcm_wait) wait = nullptr;
  decltype(&snd_pcm_drop) drop = nullptr;

  // Loads the library (once per process; later calls find it loaded) and looks up
  // every call; false when the library or one of its calls is missing.
  bool Load() {
    void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (lib == nullptr) return false;
    const auto find = [lib](auto& call, const char* name) {
      call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(lib, name));
      return call != nullptr;
    };
    const bool all = find(error_set_handler, "snd_lib_error_set_handler") &&
                     find(open, "snd_pcm_open") && find(set_params, "snd_pcm_set_params") &&
                     find(close, "snd_pcm_close") && find(writei, "snd_pcm_writei") &&
                     find(recover, "snd_pcm_recover") && find(wait, "snd_pcm_wait") &&
                     find(drop, "snd_pcm_drop");
    dlclose(lib);  // the library stays (RTLD_NODELETE); only the handle goes
    return all;
  }
};

class AlsaSink : public PcmSink {
 public:
  AlsaSink(const AlsaCalls& alsa, snd_pcm_t* pcm) : alsa_(alsa), pcm_(pcm) {}
  ~AlsaSink() override {
    QuietStderr quiet;
    alsa_.close(pcm_);
  }
  AlsaSink(const AlsaSink&) = delete;
  AlsaSink& operator=(const AlsaSink&) = delete;

  long Write(std::span<const std::int16_t> samples) override {
    const snd_pcm_sframes_t n = alsa_.writei(pcm_, samples.data(), samples.size());
    if (n >= 0) return n;
    if (n == -EAGAIN) return 0;
    // An underrun (nothing was played for a while) or a suspend: prepare and go on.
    if (alsa_.recover(pcm_, static_cast<int>(n), 1) == 0) return 0;
    return -1;
  }
  void WaitForRoom(int timeout_ms) override { alsa_.wait(pcm_, timeout_ms); }
  void Stop() override { alsa_.drop(pcm_); }

 private:
  AlsaCalls alsa_;
  snd_pcm_t* pcm_;
};

}  // namespace

bool HaveAlsa() { return true; }

std::unique_ptr<PcmSink> OpenAlsaSink(const char* device) {
  AlsaCalls alsa;
  if (!alsa.Load()) return nullptr;
  alsa.error_set_handler(SwallowAlsaMessage);
  QuietStderr quiet;
  snd_pcm_t* pcm = nullptr;
  if (alsa.open(&pcm, device, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return nullptr;
  if (alsa.set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kSampleRate, 1,
                      kLatencyMicroseconds) < 0) {
    alsa.close(pcm);
    return nullptr;
  }
  return std::make_unique<AlsaSink>(alsa, pcm);
}

}  // namespace tavrix
