// How the screens are shown, as chosen when the program starts.
#pragma once

namespace tavrix {

struct DisplayOptions {
  bool mono = false;   // no colours: drawn as on a monochrome display
  bool plain = false;  // the play screen leaves the puzzle's background pattern or picture out
  bool mouse = true;   // the terminal reports clicks and the wheel while the game runs
};

}  // namespace tavrix
