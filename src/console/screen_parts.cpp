// The backdrop, key labels, loading box and save notice shared by the screens.
#include "console/screen_parts.h"

#include "console/draw.h"
#include "console/input.h"
#include "console/layouts/backdrop_layout.h"
#include "console/screen.h"

namespace tavrix {

namespace bl = backdrop_layout;

void DrawFrameAndLogo(Console& con) {
  con.SetColour(colour::kResting);
  DrawLogo(con, bl::kLogo.row, bl::kLogo.col);
  DrawBox(con, bl::kFrame, BoxStyle::kDouble);
}

void DrawBackdrop(Console& con) {
  con.SetColour(colour::kResting);
  con.ClearScreen();
  DrawFrameAndLogo(con);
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

void WriteKeyLabel(Console& con, Place at, std::string_view key, std::string_view rest) {
  WriteKeyLabel(con, at.row, at.col, key, rest);
}

void DrawLoadingBox(Console& con) {
  DrawBox(con, bl::kLoadingBox, BoxStyle::kDouble);
  ClearRegion(con, bl::kLoadingInside);
  con.MoveTo(bl::kLoadingText.row, bl::kLoadingText.col);
  con.Write("Loading..");
}

void ShowSaveError(Io& io, const std::string& message) {
  Console& con = io.screen;
  const Console below = con;
  con.SetColour(colour::kNotice);
  WriteClipped(con, bl::kNotice, " " + message + " - press a key ", bl::kNoticeLastColumn);
  WaitKeyOnceShown(io);  // so that a key typed before cannot hide it
  con.PutBack(below);    // the row as it was, with the cursor and colour
}

ScreenResult EndProgram(Console& con, const std::string& message, int status) {
  con.ClearScreen();
  if (!message.empty()) con.WriteLine(message);
  return ScreenResult{Go::kExit, ProgramExit{message, status}};
}

}  // namespace tavrix
