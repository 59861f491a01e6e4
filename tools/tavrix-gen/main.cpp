// tavrix-gen: builds puzzle catalogues for the game from the SCOWL word lists, the
// game's word file, and the daily puzzle of a date.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

#include "builder_words.h"
#include "builtin_lists.h"
#include "data/data_dir.h"
#include "gen/catalogue_builder.h"
#include "gen/daily.h"
#include "gen/plan.h"
#include "gen/text_file.h"
#include "gen/word_file.h"
#include "tavrix_check/check.h"
#include "validate.h"

namespace {

using namespace tavrix;

constexpr const char* kUsage =
    "usage: tavrix-gen [options]\n"
    "  --count N            free-play puzzles (default 40)\n"
    "  --collections C      collections after them (default 0)\n"
    "  --collection-size M  puzzles per collection, 8 to 12 (default 10)\n"
    "  --seed S             the same seed and options give the same file (default 1)\n"
    "  --input FILE         build the catalogue that FILE describes (the shipped one is\n"
    "                       assets/src/catalogue.in); --seed still overrides its seed\n"
    "  --output FILE        write the catalogue there (default: standard output)\n"
    "  --graphics FILE      the art file whose backgrounds the themes may name\n"
    "                       (default: the input's \"graphics\" line, else GRAPHICS.DAT\n"
    "                       in the current folder when there is one)\n"
    "  --scowl DIR          the SCOWL lists (default /usr/share/dict/scowl)\n"
    "  --wordnet DIR        WordNet's files, which judge the board words (default\n"
    "                       /usr/share/wordnet, Debian package wordnet-base)\n"
    "  --denylist FILE      more words never to use, one or more a line\n"
    "  --word-file FILE     write the game's word file (the shipped one is\n"
    "                       assets/TXWORDS.DAT) instead of a catalogue; with --input,\n"
    "                       that input's avoid, noboard and deny lines apply too\n"
    "  --daily YYYY-MM-DD   print that day's puzzle block instead, made from the word\n"
    "                       file the game uses: the one given with --word-file, else\n"
    "                       TXWORDS.DAT of the current folder, else of the player's\n"
    "                       data folder ($XDG_DATA_HOME/tavrix or\n"
    "                       ~/.local/share/tavrix), else the installed one; with\n"
    "                       --scowl or --input, the word file those lists make\n"
    "                       (standard error names the file used)\n"
    "  --help               this text\n"
    "The catalogue is checked as the game reads it before it is written: warnings are\n"
    "shown, and a catalogue with errors is not written. Exit status: 0 written, 1 not\n"
    "built or with errors, 2 bad options or unreadable input.\n";

// The builder's input file is small: a plan of a few hundred lines.
constexpr std::uint64_t kMaxInputBytes = gen::kMiB;

// A message on standard error. What it quotes from the command line or a file is
// shown as the checker shows it, so that no control byte reaches the terminal.
void Say(const std::string& msg) { std::cerr << "tavrix-gen: " << check::Printable(msg) << "\n"; }

int Usage(const std::string& msg) {
  Say(msg);
  std::cerr << kUsage;
  return 2;
}

bool ParseNumber(const char* s, long long& v) {
  const char* end = s + std::char_traits<char>::length(s);
  auto [p, ec] = std::from_chars(s, end, v);
  return ec == std::errc() && p == end;
}

struct Options {
  long long count = 40, collections = 0, collection_size = 10, seed = 1;
  bool seed_given = false;
  bool scowl_given = false;
  std::string input, output, graphics, scowl = "/usr/share/dict/scowl", denylist, word_file, daily;
  std::string wordnet = std::string(gen::kWordNetDir);
};

// Reads the builder's input file into plan; false when it says why it cannot.
bool ReadPlan(const std::string& input, gen::CataloguePlan& plan) {
  std::string text, error;
  if (!gen::ReadTextLines(
          input, kMaxInputBytes,
          [&](std::string_view line) {
            text.append(line);
            text += '\n';
          },
          error)) {
    Say(error);
    return false;
  }
  std::istringstream in(text);
  if (!gen::ParsePlan(in, input, plan, error)) {
    std::cerr << check::Printable(error) << "\n";
    return false;
  }
  return true;
}

// The SCOWL lists judged by WordNet, with the built-in lists and the author's
// denylist when given.
bool LoadWords(const Options& o, gen::BuilderWords& w) {
  std::string error;
  gen::BuilderInputs in;
  in.scowl = o.scowl;
  in.wordnet = o.wordnet;
  in.denylist = o.denylist;
  if (!gen::LoadBuilderWords(in, w, error)) {
    Say(error);
    return false;
  }
  return true;
}

int WriteText(const std::string& text, const std::string& output) {
  if (output.empty()) {
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cout.flush();
    return std::cout ? 0 : 1;
  }
  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  if (!out) {
    Say("cannot write " + output);
    return 1;
  }
  return 0;
}

// The file of the current folder the game would read as name (in any case), or ""
// when there is none. A name that is there but cannot be looked into (a link to
// itself, a link into a folder that may not be read) counts as there: reading it
// then says what is wrong with it.
std::string FolderFile(std::string_view name) {
  const std::filesystem::path found = DataDir(".").Find(name);
  std::error_code ec;
  const std::filesystem::file_status st = std::filesystem::symlink_status(found, ec);
  if (ec || !std::filesystem::exists(st)) return "";
  return found.filename().string();
}

// Status 2, after saying so, when target is one of the inputs (each an option
// and the file it names for reading, "" when none): the builder never writes over
// a file it reads. Nothing when target is none of them.
std::optional<int> WritesOverInput(
    const std::string& target, std::initializer_list<std::pair<const char*, std::string>> inputs) {
  for (const auto& [option, input] : inputs) {
    std::error_code ec;
    if (!target.empty() && !input.empty() && std::filesystem::equivalent(target, input, ec)) {
      Say(target + " is the file " + option + " reads; it is never written over (nothing written)");
      return 2;
    }
  }
  return std::nullopt;
}

// Status 2, after saying why, when the file at path cannot be opened for reading.
std::optional<int> Unreadable(const std::string& path) {
  std::string error;
  if (gen::CanOpenForReading(path, error)) return std::nullopt;
  Say(error);
  return 2;
}

// The word file the SCOWL lists make, with the built-in lists, --denylist and, with
// --input, that input's lists applied. False when it says why it cannot.
bool WordFileFromScowl(const Options& o, std::string& text) {
  gen::BuilderWords w;
  if (!LoadWords(o, w)) return false;
  if (!o.input.empty()) {
    gen::CataloguePlan plan;
    if (!ReadPlan(o.input, plan)) return false;
    gen::AddPlanWords(plan, w.deny, w.noboard);
  }
  text = gen::WordFileText(w.lexicon, w.deny, w.noboard);
  return true;
}

// --word-file without --daily: writes the word file.
int MakeWordFile(const Options& o) {
  if (auto refused =
          WritesOverInput(o.word_file, {{"--input", o.input}, {"--denylist", o.denylist}}))
    return *refused;
  std::string text;
  if (!WordFileFromScowl(o, text)) return 2;
  gen::Lexicon back;
  std::string error;
  if (!gen::ParseWordFile(text, "the word file", back, error)) {
    Say(error + "; nothing written");
    return 1;
  }
  return WriteText(text, o.word_file);
}

// The player's data folder, as the tavrix command finds it: $XDG_DATA_HOME/tavrix
// when that is an absolute path, else ~/.local/share/tavrix; "" when neither is.
std::filesystem::path PlayersDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / "tavrix";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') {
    return std::filesystem::path(home) / ".local" / "share" / "tavrix";
  }
  return {};
}

// The word file the game plays today's puzzle from: the current folder's (the
// game started here plays in it), else the player's data folder's (where the
// tavrix command starts it), else the installed one; "" when there is none. As
// with FolderFile, a name that is there but cannot be looked into counts as there.
std::string GamesWordFile() {
  if (std::string here = FolderFile(gen::kWordFileName); !here.empty()) return here;
  for (const std::filesystem::path& folder :
       {PlayersDataFolder(), std::filesystem::path(TAVRIX_INSTALLED_DATA)}) {
    if (folder.empty()) continue;
    const std::filesystem::path file = DataDir(folder).Find(gen::kWordFileName);
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::symlink_status(file, ec);
    if (!ec && std::filesystem::exists(st)) return file.string();
  }
  return "";
}

// --daily: that day's puzzle block.
int MakeDaily(const Options& o) {
  const auto date = gen::ParseIsoDate(o.daily);
  if (!date) return Usage("--daily needs a date YYYY-MM-DD of the years 0001 to 9999");
  gen::Lexicon words;
  std::string error;
  const bool from_lists = o.word_file.empty() && (o.scowl_given || !o.input.empty());
  const std::string file = !o.word_file.empty() ? o.word_file : from_lists ? "" : GamesWordFile();
  if (file.empty() && !from_lists) {
    Say("no word file to make the puzzle from: none in " + PlayersDataFolder().string() +
        " nor in " + TAVRIX_INSTALLED_DATA +
        "; give --word-file FILE, or --scowl DIR to make one from the lists");
    return 2;
  }
  if (auto refused = WritesOverInput(
          o.output, {{"--word-file", file}, {"--input", o.input}, {"--denylist", o.denylist}}))
    return *refused;
  if (!file.empty()) {
    Say("the puzzle of " + o.daily + " from " + file);
    if (!gen::ReadWordFile(file, words, error)) {
      Say(error);
      return 2;
    }
  } else {
    Say("the puzzle of " + o.daily + " from the word file " + o.scowl + " makes" +
        (o.input.empty() ? "" : " with " + o.input));
    std::string text;
    if (!WordFileFromScowl(o, text)) return 2;
    if (!gen::ParseWordFile(text, "the word file", words, error)) {
      Say(error);
      return 1;
    }
  }
  const gen::DailyPuzzle p = gen::MakeDailyPuzzle(words, *date);
  if (!p.Made()) {
    Say(p.error);
    return 1;
  }
  return WriteText(p.block, o.output);
}

// Reads the command line into o: an exit status when it ends the program here (the
// help, or a usage error).
std::optional<int> ReadOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") {
      std::cout << kUsage;
      return 0;
    }
    if (i + 1 >= argc) return Usage("option " + arg + " needs a value");
    const char* value = argv[++i];
    long long* number = arg == "--count"             ? &o.count
                        : arg == "--collections"     ? &o.collections
                        : arg == "--collection-size" ? &o.collection_size
                        : arg == "--seed"            ? &o.seed
                                                     : nullptr;
    std::string* text = arg == "--input"       ? &o.input
                        : arg == "--output"    ? &o.output
                        : arg == "--graphics"  ? &o.graphics
                        : arg == "--scowl"     ? &o.scowl
                        : arg == "--wordnet"   ? &o.wordnet
                        : arg == "--denylist"  ? &o.denylist
                        : arg == "--word-file" ? &o.word_file
                        : arg == "--daily"     ? &o.daily
                                               : nullptr;
    if (number) {
      if (!ParseNumber(value, *number) || *number < 0) return Usage(arg + " needs a whole number");
      o.seed_given = o.seed_given || arg == "--seed";
    } else if (text) {
      // An empty value (an unset variable in a script) is never taken for no option.
      if (*value == '\0') return Usage(arg + " needs a value, and it is empty");
      *text = value;
      o.scowl_given = o.scowl_given || arg == "--scowl";
    } else {
      return Usage("unknown option " + arg);
    }
  }
  if (o.count < 1 || o.count > 128) return Usage("--count is 1 to 128");
  if (o.collections > 127) return Usage("--collections is 0 to 127");
  if (o.collection_size < 8 || o.collection_size > 12) {
    return Usage("--collection-size is 8 to 12");
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tavrix::gen;
  Options o;
  if (const std::optional<int> status = ReadOptions(argc, argv, o)) return *status;
  if (!o.daily.empty()) return MakeDaily(o);
  if (!o.word_file.empty()) return MakeWordFile(o);

  CataloguePlan plan;
  std::string graphics = o.graphics;
  if (!o.input.empty()) {
    if (!ReadPlan(o.input, plan)) return 2;
    if (o.seed_given) plan.seed = static_cast<std::uint64_t>(o.seed);
    if (graphics.empty() && !plan.graphics.empty()) {
      graphics = (std::filesystem::path(o.input).parent_path() / plan.graphics).string();
    }
  } else {
    plan = DefaultPlan(static_cast<int>(o.count), static_cast<int>(o.collections),
                       static_cast<int>(o.collection_size), static_cast<std::uint64_t>(o.seed),
                       BuiltinNames());
  }
  if (graphics.empty()) graphics = FolderFile("GRAPHICS.DAT");
  if (auto refused = WritesOverInput(
          o.output, {{"--input", o.input}, {"--graphics", graphics}, {"--denylist", o.denylist}}))
    return *refused;
  if (!graphics.empty()) {
    if (auto unreadable = Unreadable(graphics)) return *unreadable;
  }

  BuilderWords w;
  if (!LoadWords(o, w)) return 2;
  BuiltCatalogue cat;
  std::string error;
  if (!BuildCatalogue(plan, w.Source(), cat, error)) {
    Say((o.input.empty() ? "" : o.input + ": ") + error);
    return 1;
  }
  const std::string text = CatalogueText(cat);
  if (graphics.empty()) {
    Say("note: no GRAPHICS.DAT given or found; background names not checked");
  }
  if (!ValidateCatalogueText(text, o.output.empty() ? "TXPUZ.DAT" : o.output, graphics,
                             std::cerr)) {
    return 1;
  }
  return WriteText(text, o.output);
}
