// The tune table, the play-site helpers and the F4 sound switch.
#include "console/tunes/tunes.h"

namespace tavrix {

void InitTunes(Tunes& tunes) {
  tunes.sound_on = 1;
  auto& t = tunes.tune_table;
  t[tune::kKeyword] = "T160L16EDEDBDC A";
  t[tune::kBagWord] = "L32D32D32E32";
  t[tune::kBoardWordP] = "L32D32D32E32";
  t[tune::kBoardWordX] = "T160O1L20GAAA";
  t[tune::kInvalid] = "L32MLGN1MLML";
  t[tune::kDuplicate] = "L32MLGN1MLML";
  t[tune::kProgress] = "T160O1L8CDEDCDL4ECC";
  t[tune::kCollectionDone] = "T180L8O4EF#G#ABAG#F#ED#BDC#DEBDC#DEF";
  t[tune::kUnlocked] = "T240 L8 O5 EDEDBDC";
  t[tune::kSoundSwitchedOn] = "T160O1L24CDA";
}

void PlayTuneRegardless(const Tunes& tunes, Sound& sound, int entry) {
  if (entry < 0 || entry > kTuneTableSize) return;
  sound.Play("MB" + tunes.tune_table[entry]);
}

void PlayTune(const Tunes& tunes, Sound& sound, int entry) {
  if (tunes.sound_on == 1) PlayTuneRegardless(tunes, sound, entry);
}

std::string_view ToggleSound(Tunes& tunes, Sound& sound) {
  if (tunes.sound_on == 0) {
    tunes.sound_on = 1;
    PlayTuneRegardless(tunes, sound, tune::kSoundSwitchedOn);
    return kMuteSoundLabel;
  }
  tunes.sound_on = 0;
  return kEnableSoundLabel;
}

}  // namespace tavrix
