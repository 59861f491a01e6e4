// The player database PLAYER.DAT: one block per player (a header line with name,
// dates and four running totals, the collection progress lines and the puzzle
// records). Every change is saved by writing a complete new copy safely.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/io.h"
#include "data/data_dir.h"
#include "data/line_reader.h"
#include "data/safe_file.h"
#include "data/text_table.h"

namespace tavrix {

inline constexpr std::string_view kPlayerFile = "PLAYER.DAT";
// The new copy during a rewrite; never read as the database, even when a crash left it.
inline constexpr std::string_view kPlayerTempFile = "PLAYER.TMP";
// The menus list and create at most this many players.
inline constexpr int kMaxPlayers = 9;

// The player tables. Each CountedList keeps its count as text in entry 0. The tables
// grow instead of overflowing, so a block with more than 32 collection lines or 64
// puzzle records loads and saves whole.
// The entries of PlayerTotals, by what they count.
namespace total {
inline constexpr std::size_t kPlaySeconds = 1;
inline constexpr std::size_t kWordsFound = 2;
inline constexpr std::size_t kPuzzlesCompleted = 3;
inline constexpr std::size_t kErrors = 4;
}  // namespace total

struct PlayerDb {
  CountedList player_index;        // PlayerIndex: every header line, in file order
  int current_player = 0;          // CurrentPlayer: index into player_index
  CountedList player_collections;  // PlayerCollections: of the player loaded last
  CountedList player_puzzles;      // PlayerPuzzles: of the player loaded last
  // PlayerTotals: entries 1 to 4 (total::kPlaySeconds to total::kErrors) are play
  // seconds, words found, puzzles completed and errors of the current player; entry 0
  // is unused.
  std::array<long long, 5> player_totals{};
};

// What a line of PLAYER.DAT is, for every reader and both rewrites alike: the line
// without blanks and tabs at either end.
std::string_view PlayerLine(std::string_view raw);

// A player's header, for the index, the loader, the rewrites and the statistics:
// a line (as PlayerLine gives it) of two or more characters opening with "[" but
// not with "[/".
bool IsPlayerHeader(std::string_view line);

// Fills player_index with the header lines of file (at its start), as PlayerLine
// gives them: every line longer than one character that begins with "[" but not
// with "[/".
void LoadPlayerIndex(PlayerDb& db, LineReader& file);

// Why PLAYER.DAT could not be read ("Cannot read PLAYER.DAT: " and the reason);
// nullopt when it was read whole.
using ReadResult = std::optional<std::string>;
// The failure of a reader of PLAYER.DAT: any failure to open it but a missing file
// (which the first-player form creates), or a read error. Nothing may be written
// from what such a reader gave.
ReadResult PlayerFileFailure(const LineReader& file);

// Which block with player n's tag is the player's own: 1 for the first header with
// that tag in the file, 2 for the second, and so on (two blocks of one tag, from a
// file changed by hand, are two players).
int TagOccurrence(const PlayerDb& db, int n);

// Reads the block of player n (index into player_index) into player_collections and
// player_puzzles; an unknown player or a missing file leaves both empty. A file
// that cannot be read gives its failure: the tables are then not the player's and
// must not be saved. The caller draws the backdrop that goes with loading (clear
// screen, logo, frame): that is a screen's business, not the data layer's.
ReadResult LoadPlayer(PlayerDb& db, const DataDir& dir, int n);
// The same, reading from file the occurrence-th block with the tag (through
// FindPlayerBlock and ReadBlockLines with SectionRule::kOwnCloser); a list whose
// closer is missing keeps the lines read into it.
void ReadPlayerBlock(LineReader& file, std::string_view tag, CountedList& collections,
                     CountedList& puzzles, int occurrence = 1);

// The one reader of a player's block, for the game and the statistics alike.
// Skips file past the occurrence-th header with tag (lines as PlayerLine gives
// them); false when the file has no such header.
bool FindPlayerBlock(LineReader& file, std::string_view tag, int occurrence = 1);
// The two sections of a block and the lines outside them.
enum class BlockSection { kNone, kCollections, kPuzzles };
// Where a section ends. The game's loader keeps every line up to the section's own
// closer ("{/COLLECTIONS}" or "{/PUZZLES}"); the statistics take each of the four
// section lines for a change of section wherever it stands.
enum class SectionRule { kOwnCloser, kAnySectionLine };
using BlockLine = std::function<void(BlockSection, std::string_view line)>;
// Reads the block of tag whose header was the last line read, up to its closer,
// the next player's header (so a block never closed does not take in the next
// player's lines) or the end of the file, giving each line of a section to
// each_line. Lines are taken as PlayerLine gives them; empty lines are skipped.
void ReadBlockLines(LineReader& file, std::string_view tag, SectionRule rule,
                    const BlockLine& each_line);

// Rewrites PLAYER.DAT with the current player's block taken from memory (appended
// at the end when the file has none yet); every other byte of the file, a
// byte-order mark at its start included, is copied as it stands, whatever its
// lines hold, up to the longest line the reader takes. A file that cannot be read
// whole is not rewritten, nor is a block whose tables overflowed (more lines than
// they hold, so some of the block is not in memory). On failure PLAYER.DAT stays as
// it was and the error names the file and the reason; memory is unchanged either
// way.
SaveResult SavePlayer(PlayerDb& db, const DataDir& dir, FileOps& ops);
// Rewrites PLAYER.DAT without the current player's block and, once that is saved,
// removes the player from player_index (later entries move up, tags stay). On
// failure nothing changes, in memory or on disk.
SaveResult DeletePlayer(PlayerDb& db, const DataDir& dir, FileOps& ops);

// The current player's header gets today as last played and player_totals as the
// four totals, each held within 32 bits (memory only; the caller saves).
void UpdatePlayerHeader(PlayerDb& db, const DateTime& now);
void UpdatePlayerHeader(PlayerDb& db, Clock& clock);
// Sets player_totals 1 to 4 from fields 5 to 8 of the current player's header,
// each read by the one number rule (FileNumber).
void ReadPlayerTotals(PlayerDb& db);

// "[P" id "|" name "|" date "|" date "|0|0|0|0]": the header of a new player.
std::string NewPlayerHeader(int id, std::string_view name, std::string_view date);
// The smallest id from 1 up that no listed player has.
int FreePlayerId(const PlayerDb& db);
// header with field 2 replaced by name, fields 1 to 8 joined, ending with "]".
std::string RenamedHeader(std::string_view header, std::string_view name);
// Field 1 of a header ("[P" and the number) and the block closer "[/P" number "]".
std::string PlayerTag(std::string_view header);
std::string PlayerCloser(std::string_view tag);

// Creates PLAYER.DAT (replacing any file of that name, safely) with the six lines
// of a first player's block: header, "{COLLECTIONS}", "{/COLLECTIONS}",
// "{PUZZLES}", "{/PUZZLES}", "[/P1]".
SaveResult WriteFirstPlayerFile(const DataDir& dir, FileOps& ops, std::string_view header);

// The two rewrites as byte streams, for the savers above, tests and fuzzers. An
// empty old copy gives no bytes. Only the player's own block (TagOccurrence) is
// replaced (its lines written with CR LF) or dropped; everything else, another
// block with the same tag too, is passed through byte for byte. Lines are told
// apart by their first kMaxLineLength bytes as PlayerLine gives them.
using LineSink = std::function<void(std::string_view)>;
using ByteSink = std::function<void(std::string_view)>;
void CopyWithPlayerBlock(LineReader& old, const PlayerDb& db, const ByteSink& out);
void CopyWithoutPlayer(LineReader& old, std::string_view tag, const ByteSink& out,
                       int occurrence = 1);

}  // namespace tavrix
