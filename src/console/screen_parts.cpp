// The backdrop, key labels, loading box and save notice shared by the screens.
#include "console/screen_parts.h"

#include "console/draw.h"
#include "console/input.h"
#include "console/screen.h"

namespace tavrix {

void DrawBackdrop(Console& con) {
  con.SetColour(colour::kResting);
  con.ClearScreen();
  DrawLogo(con, 2, 19);
  DrawBox(con, 1, 1, 80, 25, BoxStyle::kDouble);
}

void WriteKeyLabel(Console& con, int row, int col, std::string_view key, std::string_view rest) {
  con.SetColour(colour::kResting);
  con.MoveTo(row, col);
  con.Write("[");
  con.SetColour(colour::kKeyName);
  con.Write(key);
  con.SetColour(colour::kResting);
  con.Write(rest);
}

void DrawLoadingBox(Console& con) {
  DrawBox(con, 30, 11, 50, 13, BoxStyle::kDouble);
  ClearRegion(con, 31, 12, 49, 12);
  con.MoveTo(12, 32);
  con.Write("Loading..");
}

void ShowSaveError(Io& io, const std::string& message) {
  Console& con = io.screen;
  const int fg = con.Foreground(), bg = con.Background();
  std::string text = " " + message + " - press a key ";
  if (text.size() > 78) text.resize(78);
  WriteAt(con, 24, 2, text, colour::kNotice);
  WaitKey(io);
  con.SetColour(colour::kResting);
  ClearRegion(con, 2, 24, 79, 24);
  con.SetColour(fg, bg);
}

ScreenResult EndProgram(Console& con, const std::string& message, int status) {
  con.ClearScreen();
  if (!message.empty()) con.WriteLine(message);
  return ScreenResult{Go::kExit, ProgramExit{message, status}};
}

}  // namespace tavrix
