// The play screen. Not built yet: it leads straight back to game select.
#include "play/play_screen.h"

namespace tavrix {

ScreenResult PlayPuzzle(PlayContext& /*ctx*/) { return GoTo(Go::kGameSelect); }

}  // namespace tavrix
