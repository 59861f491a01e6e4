// The real terminal: shows the Console through ncursesw and reads the keyboard.
// It is the only code that knows a terminal exists.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "console/console.h"
#include "console/display_options.h"
#include "console/io.h"

namespace tavrix {

// Thrown when there is no terminal to run in (TERM unset, not a tty, unknown type).
class NoTerminal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Terminal : public Display, public Keyboard {
 public:
  // Takes over the terminal; throws NoTerminal when it cannot. Ctrl+Z (and a
  // SIGTSTP from outside) gives it back until the program is continued, Ctrl+C is
  // read as Escape and Ctrl+\ quits. Clicks and the wheel are reported while the
  // game runs (not with options.mouse off, nor on a terminal without a mouse).
  Terminal(const Console& screen, const DisplayOptions& options);
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  TerminalSize Size() override;
  std::string ReadKey() override;
  Event ReadEvent() override;
  bool WaitForInput(double timeout_seconds) override;
  bool DropStaleKey(double min_age_seconds) override;
  void SetTextEntry(bool on) override;
  void Show() override { Present(); }
  bool ShowsUnicode() const override;
  // Sends the text by OSC 52, after the screen as it stands.
  void OfferToClipboard(std::string_view text) override;

  // Sends what changed on the Console since the last frame.
  void Present();
  // Gives the terminal back as it was (also done by the destructor).
  void Close();
  // The seconds the program has spent stopped (Ctrl+Z, SIGTSTP) so far.
  double SecondsSuspended() const;
  // Whether it draws without colour: asked for, or a terminal that has none.
  bool Monochrome() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tavrix
