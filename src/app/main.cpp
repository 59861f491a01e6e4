// tavrix: the game. Sets up the real terminal, clock and sound, runs the game in
// the current folder, and prints the closing message once the terminal is restored.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "app/program.h"
#include "console/console.h"
#include "console/quoted_bytes.h"
#include "data/calendar.h"
#include "gen/practice.h"
#include "term/display_choice.h"
#include "term/sound/speaker.h"
#include "term/system.h"
#include "term/terminal.h"

namespace {

// The program's texts go out through C's streams: the C++ ones would be set up at
// every start, before main, for these few lines.
void Say(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}
void Out(std::string_view text) { Say(stdout, text); }
void Err(std::string_view text) { Say(stderr, text); }

void PrintUsage() {
  Out("Usage: tavrix [--no-sound] [--mono] [--plain] [--no-mouse] [--practice SEED]\n"
      "              | --help | --version\n"
      "Plays Tavrix Text-Mode Edition in this terminal, with the data files\n"
      "(TXPUZ.DAT, GRAPHICS.DAT, PLAYER.DAT, ...) of the current folder.\n"
      "  --no-sound  play no tunes (they can also be muted with F4 while playing)\n"
      "  --mono      draw without colour (so does NO_COLOR, set and not empty)\n"
      "  --plain     leave the puzzles' background patterns and pictures out\n"
      "  --no-mouse  leave the mouse to the terminal (Shift selects text either way)\n"
      "  --practice SEED  the first practice puzzle (P in the game select menu) is\n"
      "              the one of SEED, 1 to 999999, as its status panel showed it\n"
      "  --help      show this text\n"
      "  --version   show the version\n");
}

// What the command line asks for.
struct Options {
  bool sound_wanted = true;
  bool mono = false;
  bool plain = false;
  bool mouse = true;
  long long practice_seed = 0;  // 0: none asked for
};

// Reads the options into o. An exit status when the program ends here: after the
// help or the version, or at an unknown option.
std::optional<int> ReadOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      PrintUsage();
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      Out("tavrix " TAVRIX_VERSION "\n");
      return 0;
    }
    if (std::strcmp(argv[i], "--no-sound") == 0) {
      o.sound_wanted = false;
    } else if (std::strcmp(argv[i], "--mono") == 0) {
      o.mono = true;
    } else if (std::strcmp(argv[i], "--plain") == 0) {
      o.plain = true;
    } else if (std::strcmp(argv[i], "--no-mouse") == 0) {
      o.mouse = false;
    } else if (std::strcmp(argv[i], "--practice") == 0) {
      std::string why = "it needs a seed";
      const auto seed = i + 1 < argc ? tavrix::gen::ParsePracticeSeed(argv[++i], &why)
                                     : std::optional<long long>{};
      if (!seed) {
        Err("tavrix: --practice: " + why + " (try --help)\n");
        return 2;
      }
      o.practice_seed = *seed;
    } else {
      Err("tavrix: unknown option " + tavrix::QuotedBytes(argv[i]) + " (try --help)\n");
      return 2;
    }
  }
  return std::nullopt;
}

// A testing aid: TAVRIX_TODAY=YYYY-MM-DD plays as if the calendar said that day.
// The days the clock's date moves by (0 when it is unset or empty; the time of day
// stays real); nothing when it is no such date.
std::optional<int> DayShift() {
  const char* today = std::getenv("TAVRIX_TODAY");
  if (today == nullptr || *today == '\0') return 0;
  const std::optional<tavrix::CalendarDate> wanted = tavrix::ParseIsoDate(today);
  if (!wanted) return std::nullopt;
  tavrix::SystemClock calendar;
  return static_cast<int>(tavrix::DaysSinceEpoch(*wanted) -
                          tavrix::DaysSinceEpoch(tavrix::DayOf(calendar.Now())));
}

// The exit status when the game cannot know its own folder.
constexpr int kNoFolderStatus = 4;

// The folder the game plays in; nothing, after saying why, when the system cannot
// name it (most often because it has been removed while a shell stood in it).
std::optional<std::filesystem::path> CurrentFolder() {
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::current_path(ec);
  if (!ec) return folder;
  if (ec == std::errc::no_such_file_or_directory) {
    Err("tavrix: the current folder has been removed; start the game in another folder\n");
  } else {
    Err("tavrix: cannot tell which folder this is (" + ec.message() +
        "); start the game in another folder\n");
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (const std::optional<int> status = ReadOptions(argc, argv, options)) return *status;
  const std::optional<int> day_shift = DayShift();
  if (!day_shift) {
    Err("tavrix: TAVRIX_TODAY must be a date YYYY-MM-DD of the years 0001 to 9999\n");
    return 2;
  }
  tavrix::DisplayOptions display =
      tavrix::ChooseDisplay(options.mono, options.plain, std::getenv("NO_COLOR"));
  display.mouse = options.mouse;
  // The character set (UTF-8 or not, wide characters for the terminal) and the
  // system's texts in messages (a file's error) follow the environment; nothing else
  // the game uses depends on the locale, so the other categories are not loaded.
  std::setlocale(LC_CTYPE, "");
  std::setlocale(LC_MESSAGES, "");
  const std::optional<std::filesystem::path> folder = CurrentFolder();
  if (!folder) return kNoFolderStatus;
  const tavrix::FolderLock lock(*folder);
  if (!lock.Held()) {
    Err("tavrix: another Tavrix is already playing in " + tavrix::QuotedBytes(folder->string()) +
        "; finish that game first (its saves would overwrite this one's)\n");
    return 1;
  }
  tavrix::IgnoreWriteSignals();
  tavrix::ProgramExit end;
  try {
    tavrix::Console console;
    tavrix::Terminal terminal(console, display);
    tavrix::SystemClock clock([&terminal] { return terminal.SecondsSuspended(); }, *day_shift);
    tavrix::SystemRandom random;
    random.Seed(static_cast<std::uint64_t>(clock.SecondsSinceMidnight() * 1000));
    // The speaker lives inside this block: its audio thread is joined before any
    // closing message is printed.
    std::unique_ptr<tavrix::Sound> sound =
        options.sound_wanted ? tavrix::MakeSpeaker() : std::make_unique<tavrix::SilentSound>();
    tavrix::Io io{console, terminal, clock, random, *sound, terminal};
    tavrix::ProgramState state;
    state.display = display;
    state.selection.asked_practice_seed = options.practice_seed;
    // A terminal without colours draws as --mono does, and the screens know it.
    state.display.mono = display.mono || terminal.Monochrome();
    tavrix::DataDir dir(*folder);
    tavrix::PosixFileOps files;
    end = tavrix::RunGame(io, state, dir, files);
    terminal.Close();
  } catch (const tavrix::NoTerminal& e) {
    Err(std::string("tavrix: ") + e.what() + "\n");
    return 1;
  } catch (const std::exception& e) {
    Err(std::string("tavrix: internal error: ") + e.what() + "\n");
    return 3;
  }
  if (!end.message.empty()) Out(end.message + "\n");
  return end.status;
}
