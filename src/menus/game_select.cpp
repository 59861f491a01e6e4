// The game select menu. Not built yet: it leads straight back to player select.
#include "menus/game_select.h"

namespace tavrix {

ScreenResult GameSelectMenu(GameSelectContext& ctx) {
  ctx.selection.selected_collection = 0;
  ctx.selection.selected_puzzle = 0;
  return GoTo(Go::kPlayerSelect);
}

}  // namespace tavrix
