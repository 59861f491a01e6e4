// The game's sound: a tune is parsed at once on the game's thread and its notes
// are queued for an audio thread that renders the square wave into the device.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <thread>

#include "console/io.h"
#include "console/tunes/music.h"
#include "console/tunes/square_wave.h"
#include "term/sound/pcm_sink.h"

namespace tavrix {

class Speaker : public Sound {
 public:
  // Notes that may wait to be played, like the PC speaker's note buffer.
  static constexpr std::size_t kQueueNotes = 32;

  // Keeps open_sink for the audio thread, which the first tune with notes starts
  // and which opens the output with it; when that gives nullptr (no device, or it
  // is busy) every tune is silently dropped. Until then nothing is opened.
  explicit Speaker(SinkOpener open_sink);
  // Stops the sound at once and joins the audio thread, if it was started.
  ~Speaker() override;
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // Parses music with the state the previous tunes left and queues its notes behind
  // those still waiting; returns at once. A tune that does not fit into the queue is
  // dropped rather than waited for (an empty queue takes any tune). One thread only.
  // The first tune also starts the audio thread.
  void Play(std::string_view music) override;

 private:
  void Run(const SinkOpener& open_sink);
  // Starts the next queued note on wave; waits for one first when may_wait. False
  // when the speaker is stopping.
  bool TakeNext(SquareWave& wave, bool may_wait);
  // Hands all samples to the device; false when stopping or the device failed.
  bool Feed(PcmSink& sink, std::span<const std::int16_t> samples);
  void GiveUp();  // no device: drop what is queued and all later tunes

  SinkOpener open_sink_;  // used by the audio thread only, once started
  MusicState state_;      // used by Play only, carried from tune to tune
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<NoteEvent> queue_;  // guarded by mutex_
  bool stopping_ = false;        // guarded by mutex_
  std::atomic<bool> stop_{false};
  std::atomic<bool> no_device_{false};
  std::thread thread_;  // last, so it starts after everything it uses
};

// No sound at all (the game's --no-sound, and tests).
class SilentSound : public Sound {
 public:
  void Play(std::string_view) override {}
};

// The game's sound: a Speaker on ALSA's "default" device, which loads ALSA when the
// first tune plays; a SilentSound when the program was built without ALSA.
std::unique_ptr<Sound> MakeSpeaker();

}  // namespace tavrix
