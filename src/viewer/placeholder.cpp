// The help viewer and the statistics screen. Not built yet: both lead straight
// back to the player select menu.
#include "viewer/help.h"
#include "viewer/statistics.h"

namespace tavrix {

ScreenResult HelpScreen(Io& /*io*/, const DataDir& /*dir*/) { return GoTo(Go::kPlayerSelect); }
ScreenResult StatisticsScreen(StatisticsContext& /*ctx*/) { return GoTo(Go::kPlayerSelect); }

}  // namespace tavrix
