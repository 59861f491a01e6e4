// The two programs as authors run them: their output and exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "content/fixtures.h"
#include "support/testkit.h"
#include "support/unreadable_files.h"

namespace tavrix::testing {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(TAVRIX_SOURCE_DIR) / "assets";

struct Run {
  int status = -1;
  std::string out;  // standard output and standard error together
};

Run RunCommand(const std::string& command) {
  Run r;
  // The command's own redirections apply inside the braces; what is left of its
  // standard output and its standard error comes back here.
  FILE* p = popen(("{ " + command + "; } 2>&1").c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  std::size_t n = 0;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  const int raw = pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

TEST(CheckProgram, ShippedFilesPass) {
  const auto r = RunCommand(std::string(TAVRIX_CHECK_BIN) + " " + Quoted(kAssets / "TXPUZ.DAT") +
                            " " + Quoted(kAssets / "GRAPHICS.DAT"));
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, "no errors, no warnings\n");
}

TEST(CheckProgram, ReportsFaultsWithFileAndLineAndFailsOnErrors) {
  TempDir dir;
  dir.Write("TXPUZ.DAT",
            Join(Apply(kCatalogueLines, {Replace(21, "TEA|0,0|OU"), Replace(12, "#9")})));
  dir.Write("GRAPHICS.DAT", Join(kArtLines));
  // Without arguments the files of the current folder are checked.
  const auto r = RunCommand("cd " + Quoted(dir.Path()) + " && " + TAVRIX_CHECK_BIN);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("TXPUZ.DAT:21: error: TEA needs letters"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("TXPUZ.DAT:12: warning: the count line says 9"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\n1 error, 1 warning\n"), std::string::npos) << r.out;
}

TEST(CheckProgram, WarningsAloneStillPass) {
  TempDir dir;
  dir.Write("TXPUZ.DAT", Join(Apply(kCatalogueLines, {Replace(12, "#9")})));
  dir.Write("GRAPHICS.DAT", Join(kArtLines));
  // Given the catalogue alone, the art file beside it is taken.
  const auto r = RunCommand(std::string(TAVRIX_CHECK_BIN) + " " + Quoted(dir.Path() / "TXPUZ.DAT"));
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find(":12: warning:"), std::string::npos) << r.out;
}

// A file that cannot be read, or one the reader stops in (a line beyond its cap,
// here a file of 64 GiB without a line end, refused after its first 64 KiB).
TEST(CheckProgram, UnreadableFileIsExitStatusTwo) {
  TempDir dir;
  testing::MakeFileWithoutLineEnds(dir.Path() / "ENDLESS.DAT");
  const std::string endless = Quoted(dir.Path() / "ENDLESS.DAT");
  const std::string shipped = Quoted(kAssets / "TXPUZ.DAT");
  const std::string art = Quoted(kAssets / "GRAPHICS.DAT");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/nonexistent/TXPUZ.DAT " + art, "cannot read /nonexistent/TXPUZ.DAT"},
      {endless + " " + art, "ENDLESS.DAT: A line is longer than 64 KiB"},
      {shipped + " " + endless, "ENDLESS.DAT: A line is longer than 64 KiB"},
  };
  for (const auto& [args, message] : cases) {
    const auto r = RunCommand("timeout 60 " + std::string(TAVRIX_CHECK_BIN) + " " + args);
    EXPECT_EQ(r.status, 2) << args << "\n" << r.out;
    EXPECT_NE(r.out.find(message), std::string::npos) << args << "\n" << r.out;
  }
}

TEST(GenProgram, BadOptionsAreExitStatusTwo) {
  for (const char* args :
       {"--count", "--count x", "--count 0", "--collection-size 20", "--bogus 1"}) {
    const auto r = RunCommand(std::string(TAVRIX_GEN_BIN) + " " + args);
    EXPECT_EQ(r.status, 2) << args << "\n" << r.out;
    EXPECT_NE(r.out.find("usage:"), std::string::npos) << args;
  }
  const auto r = RunCommand(std::string(TAVRIX_GEN_BIN) + " --scowl /nonexistent --count 3");
  EXPECT_EQ(r.status, 2) << r.out;
  EXPECT_NE(r.out.find("cannot read /nonexistent/english-words.10"), std::string::npos) << r.out;
}

// An option given with an empty value (an unset variable in a script) is an error
// that names it, never the option left out: "--daily ''" once wrote the word file
// it was to read.
TEST(GenProgram, AnEmptyValueIsAnErrorNamingItsOption) {
  TempDir dir;
  dir.Write("w.dat", "the author's word file\r\n");
  const std::string gen = "cd " + Quoted(dir.Path()) + " && " + TAVRIX_GEN_BIN;
  for (const char* option :
       {"--daily", "--word-file", "--input", "--output", "--graphics", "--scowl", "--denylist"}) {
    const auto r = RunCommand(gen + " " + option + " '' --word-file w.dat --daily 2026-12-26");
    EXPECT_EQ(r.status, 2) << option << "\n" << r.out;
    EXPECT_EQ(
        r.out.rfind(std::string("tavrix-gen: ") + option + " needs a value, and it is empty\n", 0),
        0u)
        << option << "\n"
        << r.out;
    EXPECT_EQ(dir.Read("w.dat"), "the author's word file\r\n") << option;
  }
  for (const std::string& args : {std::string("''"), Quoted(kAssets / "TXPUZ.DAT") + " ''"}) {
    const auto r = RunCommand(std::string(TAVRIX_CHECK_BIN) + " " + args);
    EXPECT_EQ(r.status, 2) << args << "\n" << r.out;
    EXPECT_NE(r.out.find("tavrix-check: the name of the "), std::string::npos) << r.out;
  }
}

// The builder never writes over a file it reads, whether the file is named by an
// option or found in the current folder.
TEST(GenProgram, NeverWritesOverAnInput) {
  TempDir dir;
  const std::string words = "Tavrix word file, the author's\r\n";
  const std::string art = Join(kArtLines);
  dir.Write("w.dat", words);
  dir.Write("TXWORDS.DAT", words);
  dir.Write("GRAPHICS.DAT", art);
  dir.Write("deny.txt", "ZZZ\n");
  const struct {
    const char* args;
    const char* file;  // the input that must stay as it was
    const char* option;
  } cases[] = {
      {"--daily 2026-12-26 --word-file w.dat --output w.dat", "w.dat", "--word-file"},
      {"--daily 2026-12-26 --output ./TXWORDS.DAT", "TXWORDS.DAT", "--word-file"},
      {"--count 1 --output GRAPHICS.DAT", "GRAPHICS.DAT", "--graphics"},
      {"--count 1 --graphics w.dat --output ./w.dat", "w.dat", "--graphics"},
      {"--count 1 --denylist deny.txt --output deny.txt", "deny.txt", "--denylist"},
      {"--word-file deny.txt --denylist deny.txt", "deny.txt", "--denylist"},
  };
  for (const auto& c : cases) {
    const std::string before = dir.Read(c.file);
    const auto r = RunCommand("cd " + Quoted(dir.Path()) + " && " + TAVRIX_GEN_BIN + " " + c.args);
    EXPECT_EQ(r.status, 2) << c.args << "\n" << r.out;
    EXPECT_NE(
        r.out.find(std::string(" is the file ") + c.option + " reads; it is never written over"),
        std::string::npos)
        << c.args << "\n"
        << r.out;
    EXPECT_EQ(dir.Read(c.file), before) << c.args;
  }
}

// Both programs in a folder whose data file is a name they cannot look through (a
// link to itself, a link to a name too long for the system, a link into a folder
// that may not be read): a plain message naming the file and the reason, status 2,
// nothing written, never an abort.
TEST(Programs, AFileThatCannotBeLookedIntoIsNamedWithItsReason) {
  struct Link {
    const char* what;
    std::string target;  // "" for the link's own name
    const char* reason;
  };
  std::vector<Link> links = {
      {"a link to itself", "", "Too many levels of symbolic links"},
      {"a link to a name too long", std::string(300, 'a'), "File name too long"},
  };
  if (geteuid() != 0) {  // the superuser looks into every folder
    links.push_back({"a link into a locked folder", "locked/FILE.DAT", "Permission denied"});
  }
  const struct {
    const char* file;
    std::string command;
    const char* shown;  // the file as the message names it
  } runs[] = {
      {"TXWORDS.DAT", std::string(TAVRIX_GEN_BIN) + " --daily 2026-12-26", "TXWORDS.DAT"},
      {"GRAPHICS.DAT", std::string(TAVRIX_GEN_BIN) + " --count 1 --output o.DAT", "GRAPHICS.DAT"},
      {"TXPUZ.DAT", TAVRIX_CHECK_BIN, "TXPUZ.DAT"},
      {"GRAPHICS.DAT", TAVRIX_CHECK_BIN, "GRAPHICS.DAT"},
  };
  for (const auto& link : links) {
    for (const auto& run : runs) {
      TempDir dir;
      dir.Write("TXPUZ.DAT", Join(kCatalogueLines));
      dir.Write("GRAPHICS.DAT", Join(kArtLines));
      std::filesystem::create_directory(dir.Path() / "locked");
      dir.Write("locked/FILE.DAT", Join(kArtLines));
      std::filesystem::permissions(dir.Path() / "locked", std::filesystem::perms::none);
      std::filesystem::remove(dir.Path() / run.file);
      std::filesystem::create_symlink(link.target.empty() ? run.file : link.target,
                                      dir.Path() / run.file);
      const auto r = RunCommand("cd " + Quoted(dir.Path()) + " && " + run.command);
      std::filesystem::permissions(dir.Path() / "locked", std::filesystem::perms::owner_all);
      EXPECT_EQ(r.status, 2) << link.what << ": " << run.command << "\n" << r.out;
      EXPECT_NE(r.out.find(std::string("cannot read ") + run.shown + ": " + link.reason),
                std::string::npos)
          << link.what << ": " << run.command << "\n"
          << r.out;
      EXPECT_FALSE(dir.Exists("o.DAT")) << link.what << ": " << run.command;
    }
  }
}

TEST(GenProgram, SameOptionsSameBytesOnStandardOutput) {
  if (!std::filesystem::exists("/usr/share/dict/scowl/english-words.10")) {
    GTEST_SKIP() << "the SCOWL word lists (Debian package scowl) are not installed";
  }
  TempDir dir;
  const std::string gen =
      std::string(TAVRIX_GEN_BIN) + " --graphics " + Quoted(kAssets / "GRAPHICS.DAT");
  const auto a = RunCommand(gen + " --count 12 --seed 3 > " + Quoted(dir.Path() / "A.DAT"));
  const auto b = RunCommand(gen + " --count 12 --seed 3 > " + Quoted(dir.Path() / "B.DAT"));
  EXPECT_EQ(a.status, 0) << a.out;
  EXPECT_EQ(b.status, 0) << b.out;
  const std::string text = dir.Read("A.DAT");
  EXPECT_EQ(text, dir.Read("B.DAT"));
  EXPECT_NE(text.find("[FREEPLAY]\r\n"), std::string::npos);
  EXPECT_NE(text.find("#12\r\n"), std::string::npos);
  // Twelve free-play puzzles and no collection: the checker's one warning is shown,
  // and the catalogue is still written.
  EXPECT_NE(a.out.find("warning: the catalogue has no collections"), std::string::npos) << a.out;
  const auto c = RunCommand(gen + " --count 12 --seed 4 --output " + Quoted(dir.Path() / "C.DAT"));
  EXPECT_EQ(c.status, 0) << c.out;
  EXPECT_NE(dir.Read("C.DAT"), text);
}

TEST(GenProgram, BadInputFileNamesItsLine) {
  TempDir dir;
  dir.Write("plan.in", "seed 1\nfree\n  lengths 4\n  colour 7\nend\n");
  const auto r =
      RunCommand(std::string(TAVRIX_GEN_BIN) + " --input " + Quoted(dir.Path() / "plan.in"));
  EXPECT_EQ(r.status, 2) << r.out;
  EXPECT_NE(r.out.find("plan.in:4: unknown line in a section: colour"), std::string::npos) << r.out;
}

// Names from the catalogue reach the author's terminal quoted: an escape sequence
// in a name (a title change, a bell) is shown, not sent.
TEST(CheckProgram, ControlBytesFromTheCatalogueAreQuoted) {
  TempDir dir;
  dir.Write("TXPUZ.DAT", Join(Apply(kCatalogueLines, {Replace(8, "Far\x1b]0;owned\x07Row|1")})));
  dir.Write("GRAPHICS.DAT", Join(kArtLines));
  const auto r = RunCommand("cd " + Quoted(dir.Path()) + " && " + TAVRIX_CHECK_BIN);
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("Far\\x1b]0;owned\\x07Row"), std::string::npos) << r.out;
  for (const char c : r.out) {
    const auto u = static_cast<unsigned char>(c);
    EXPECT_TRUE(u == '\n' || (u >= 32 && u < 127)) << "raw byte " << int{u} << " in " << r.out;
  }
}

// Every byte the builder writes to the terminal is printable: control bytes from
// its command line or its input are quoted as the checker quotes them.
void ExpectNoRawControlBytes(const std::string& out) {
  for (const char c : out) {
    const auto u = static_cast<unsigned char>(c);
    EXPECT_TRUE(u == '\n' || (u >= 32 && u < 127)) << "raw byte " << int{u} << " in " << out;
  }
}

TEST(GenProgram, ControlBytesFromOptionsAndInputAreQuoted) {
  const auto option =
      RunCommand(std::string(TAVRIX_GEN_BIN) + " \"$(printf '%b' '--x\\033]0;owned\\007')\" 1");
  EXPECT_EQ(option.status, 2) << option.out;
  EXPECT_NE(option.out.find("unknown option --x\\x1b]0;owned\\x07"), std::string::npos)
      << option.out;
  ExpectNoRawControlBytes(option.out);
  TempDir dir;
  dir.Write("plan.in", "seed 1\nfr\x1b[2Jee\n");
  const auto input =
      RunCommand(std::string(TAVRIX_GEN_BIN) + " --input " + Quoted(dir.Path() / "plan.in"));
  EXPECT_EQ(input.status, 2) << input.out;
  EXPECT_NE(input.out.find("plan.in:2: unknown line: fr\\x1b[2Jee"), std::string::npos)
      << input.out;
  ExpectNoRawControlBytes(input.out);
}

// The builder reads regular files of a bounded size only, and says what is wrong
// with any other; it never grows without bound nor blocks.
TEST(GenProgram, InputsThatAreNoSmallRegularFilesAreRefusedPlainly) {
  TempDir dir;
  std::string big;
  while (big.size() <= std::size_t{1024} * 1024)
    big += "# a comment line in a plan that goes on and on\n";
  dir.Write("big.in", big);
  dir.Write("long.txt", std::string(70000, 'a') + "\n");
  testing::MakeFileWithoutLineEnds(dir.Path() / "endless.txt");
  const std::string endless = Quoted(dir.Path() / "endless.txt");
  const std::string gen = std::string(TAVRIX_GEN_BIN);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"--denylist /dev/zero --count 1", "/dev/zero is not a regular file"},
      {"--input /dev/zero", "/dev/zero is not a regular file"},
      {"--input " + Quoted(dir.Path()), dir.Path().string() + " is a folder, not a file"},
      {"--input " + Quoted(dir.Path() / "big.in"), "big.in is larger than 1 MiB"},
      {"--input " + Quoted(dir.Path() / "missing.in"), "missing.in: No such file or directory"},
      {"--denylist " + Quoted(dir.Path() / "long.txt") + " --count 1",
       "long.txt:1: a line longer than 64 KiB"},
      // Without WordNet's files no catalogue or word file is made, never one that
      // skipped their judgement.
      {"--count 1 --wordnet " + Quoted(dir.Path() / "none"),
       "cannot read " + (dir.Path() / "none" / "index.noun").string() +
           ": No such file or directory (Debian package wordnet-base; or give --wordnet DIR)"},
      {"--word-file " + Quoted(dir.Path() / "w.dat") + " --wordnet " + Quoted(dir.Path()),
       "cannot read " + (dir.Path() / "index.noun").string() + ": No such file or directory"},
      {"--input " + endless, "endless.txt:1: a line longer than 64 KiB"},
      {"--daily 2026-12-26 --word-file " + endless, "endless.txt:1: a line longer than 64 KiB"},
  };
  for (const auto& [args, message] : cases) {
    const auto r = RunCommand("timeout 60 " + gen + " " + args);
    EXPECT_EQ(r.status, 2) << args << "\n" << r.out;
    EXPECT_NE(r.out.find("tavrix-gen: "), std::string::npos) << args << "\n" << r.out;
    EXPECT_NE(r.out.find(message), std::string::npos) << args << "\n" << r.out;
  }
}

TEST(GenProgram, DailyPuzzleIsTheSameFromTheListsAndFromTheShippedWordFile) {
  const std::string gen = std::string(TAVRIX_GEN_BIN);
  const auto from_file = RunCommand(gen + " --daily 2026-12-26 --word-file " +
                                    Quoted(kAssets / "TXWORDS.DAT") + " 2>/dev/null");
  const auto from_lists = RunCommand(gen + " --daily 2026-12-26 --input " +
                                     Quoted(kAssets / "src" / "catalogue.in") + " 2>/dev/null");
  EXPECT_EQ(from_file.status, 0) << from_file.out;
  EXPECT_EQ(from_lists.status, 0) << from_lists.out;
  EXPECT_EQ(from_file.out.rfind("{Daily 2026-12-26|", 0), 0u) << from_file.out;
  EXPECT_EQ(from_file.out, from_lists.out);
  for (const char* bad : {"2027-02-29", "26-12-2026", "tomorrow"}) {
    const auto r = RunCommand(gen + " --daily " + bad);
    EXPECT_EQ(r.status, 2) << bad << "\n" << r.out;
    EXPECT_NE(r.out.find("--daily needs a date YYYY-MM-DD"), std::string::npos) << r.out;
  }
  const auto r = RunCommand(gen + " --daily 2026-12-26 --word-file /dev/zero");
  EXPECT_EQ(r.status, 2) << r.out;
  EXPECT_NE(r.out.find("/dev/zero is not a regular file"), std::string::npos) << r.out;
}

// Without --word-file the tool makes the puzzle the game would play that day,
// from whatever folder it runs in: the player's data folder's word file (found
// as the game finds its files, in any case), else the installed one, and says
// on standard error which file it used.
TEST(GenProgram, DailyPuzzleComesFromTheGamesWordFileInAnyFolder) {
  const std::string gen = std::string(TAVRIX_GEN_BIN);
  const std::string day = " --daily 2027-01-02";
  const auto shipped =
      RunCommand(gen + day + " --word-file " + Quoted(kAssets / "TXWORDS.DAT") + " 2>/dev/null");
  ASSERT_EQ(shipped.status, 0) << shipped.out;
  TempDir home, elsewhere;
  std::filesystem::create_directories(home.Path() / "data" / "tavrix");
  std::filesystem::copy_file(kAssets / "TXWORDS.DAT",
                             home.Path() / "data" / "tavrix" / "txwords.dat");
  const std::string in_elsewhere = "cd " + Quoted(elsewhere.Path()) + " && ";
  const std::string xdg = "XDG_DATA_HOME=" + Quoted(home.Path() / "data") + " ";
  const auto out = RunCommand(in_elsewhere + xdg + gen + day + " 2>/dev/null");
  EXPECT_EQ(out.status, 0) << out.out;
  EXPECT_EQ(out.out, shipped.out);
  const auto said = RunCommand(in_elsewhere + xdg + gen + day + " >/dev/null");
  EXPECT_EQ(said.out, "tavrix-gen: the puzzle of 2027-01-02 from " +
                          (home.Path() / "data" / "tavrix" / "txwords.dat").string() + "\n");
  // HOME stands in when XDG_DATA_HOME is no absolute path.
  std::filesystem::create_directories(home.Path() / ".local" / "share" / "tavrix");
  std::filesystem::copy_file(kAssets / "TXWORDS.DAT",
                             home.Path() / ".local" / "share" / "tavrix" / "TXWORDS.DAT");
  const auto by_home = RunCommand(in_elsewhere + "XDG_DATA_HOME=data HOME=" + Quoted(home.Path()) +
                                  " " + gen + day + " 2>&1 >/dev/null");
  EXPECT_NE(by_home.out.find(home.Path().string() + "/.local/share/tavrix"), std::string::npos)
      << by_home.out;
  // No word file in the data folder: the installed one, or a plain refusal.
  const auto none =
      RunCommand(in_elsewhere + "XDG_DATA_HOME=" + Quoted(elsewhere.Path()) + " " + gen + day);
  if (std::filesystem::exists(std::filesystem::path(TAVRIX_INSTALLED_DATA) / "TXWORDS.DAT")) {
    EXPECT_NE(none.out.find(TAVRIX_INSTALLED_DATA), std::string::npos) << none.out;
  } else {
    EXPECT_EQ(none.status, 2) << none.out;
    EXPECT_NE(none.out.find("give --word-file FILE, or --scowl DIR"), std::string::npos)
        << none.out;
  }
}

// The practice puzzle of a seed, as the game makes it; a seed out of its range is
// refused with the range.
TEST(GenProgram, PracticePuzzleOfASeedAndSeedsOutOfRange) {
  const std::string gen = std::string(TAVRIX_GEN_BIN);
  const std::string words = " --word-file " + Quoted(kAssets / "TXWORDS.DAT");
  const auto once = RunCommand(gen + " --practice 4242" + words);
  EXPECT_EQ(once.status, 0) << once.out;
  EXPECT_EQ(once.out.rfind("{Practice|", 0), 0u) << once.out;
  EXPECT_EQ(RunCommand(gen + " --practice 4242" + words).out, once.out);
  EXPECT_NE(RunCommand(gen + " --practice 4243" + words).out, once.out);
  for (const char* bad : {"0", "1000000", "-3", "12x", "'\x1b[2J'"}) {
    const auto r = RunCommand(gen + " --practice " + bad + words);
    EXPECT_EQ(r.status, 2) << bad << "\n" << r.out;
    EXPECT_NE(r.out.find("a practice seed is a number from 1 to 999999"), std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << r.out;
  }
}

}  // namespace
}  // namespace tavrix::testing
