// The help viewer: the quick help and the player's guide in the text viewer.
#pragma once

#include <string_view>

#include "console/io.h"
#include "console/screen.h"
#include "data/data_dir.h"

namespace tavrix {

inline constexpr std::string_view kQuickHelpFile = "QHELP.TXT";
inline constexpr std::string_view kReadmeFile = "README.TXT";

// Shows QHELP.TXT (and README.TXT on request) until Escape; returns
// Go::kPlayerSelect (the menu then redraws its whole screen).
ScreenResult HelpScreen(Io& io, const DataDir& dir);

}  // namespace tavrix
