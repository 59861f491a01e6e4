// Reading, rewriting and deleting player blocks of the player database.
#include "data/player_db.h"

#include <cerrno>
#include <system_error>

#include "data/fields.h"
#include "data/records.h"

namespace tavrix {

namespace {

// The header of a block the rewrites replace or drop: "[P" and the tag as field 1.
bool IsBlockHeader(std::string_view line, std::string_view tag) {
  return line.size() > 2 && line.starts_with("[P") && PlayerTag(line) == tag;
}

// The id of a header: "P" and the number ("[P12|..." gives "P12").
std::string PlayerId(std::string_view header) {
  return TextBefore(header.empty() ? header : header.substr(1), '|');
}

bool ValidPlayer(const PlayerDb& db) {
  return db.current_player >= 1 && db.current_player <= db.player_index.Count();
}

void WriteBlock(const PlayerDb& db, std::string_view closer, const ByteSink& bytes) {
  const auto out = [&bytes](std::string_view line) {
    bytes(line);
    bytes("\r\n");
  };
  out(db.player_index[db.current_player]);
  out("{COLLECTIONS}");
  for (int i = 1; i <= db.player_collections.Count(); ++i) {
    if (!db.player_collections[i].empty()) out(db.player_collections[i]);
  }
  out("{/COLLECTIONS}");
  out("{PUZZLES}");
  for (int i = 1; i <= db.player_puzzles.Count(); ++i) {
    if (!db.player_puzzles[i].empty()) out(db.player_puzzles[i]);
  }
  out("{/PUZZLES}");
  out(closer);
}

// The old copy to read while saving: a missing file counts as empty; one that exists
// but cannot be read stops the save, so the other players' blocks are never lost.
SaveResult OpenOld(const LineReader& old, std::string_view name) {
  if (old.IsOpen() || old.Error() == ENOENT) return std::nullopt;
  return SaveError{std::string(name), ReadErrorText(old.Error())};
}

// Copies the old file into a safe writer through one of the rewrites and saves it.
// A copy that would not be whole (a read error) is not saved.
SaveResult Rewrite(const DataDir& dir, FileOps& ops,
                   const std::function<void(LineReader&, const ByteSink&)>& rewrite) {
  const auto target = dir.Find(kPlayerFile);
  LineReader old(target);
  if (auto err = OpenOld(old, kPlayerFile)) return err;
  SafeFileWriter out(ops, target, dir.Find(kPlayerTempFile));
  rewrite(old, [&out](std::string_view bytes) { out.Write(bytes); });
  if (old.IsOpen() && old.Error() != 0) out.Fail(ReadErrorText(old.Error()));
  return out.Commit();
}

}  // namespace

bool IsPlayerHeader(std::string_view line) {
  return line.size() > 1 && line[0] == '[' && !line.starts_with("[/");
}

std::string_view PlayerLine(std::string_view raw) {
  while (!raw.empty() && (raw.front() == ' ' || raw.front() == '\t')) raw.remove_prefix(1);
  while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t')) raw.remove_suffix(1);
  return raw;
}

void LoadPlayerIndex(PlayerDb& db, LineReader& file) {
  db.player_index.Clear();
  do {
    const std::string read = file.ReadLine();
    const std::string_view line = PlayerLine(read);
    if (IsPlayerHeader(line)) db.player_index.Append(std::string(line));
  } while (!file.AtEnd());
}

ReadResult PlayerFileFailure(const LineReader& file) {
  if (file.Error() == 0 || (!file.IsOpen() && file.Error() == ENOENT)) return std::nullopt;
  return "Cannot read " + std::string(kPlayerFile) + ": " + ReadErrorText(file.Error());
}

int TagOccurrence(const PlayerDb& db, int n) {
  const std::string tag = PlayerTag(db.player_index[n]);
  int occurrence = 1;
  for (int j = 1; j < n; ++j) occurrence += PlayerTag(db.player_index[j]) == tag ? 1 : 0;
  return occurrence;
}

// Field 1 without splitting the whole line: the text before the first bar, or all of it.
std::string PlayerTag(std::string_view header) { return RecordKey(header); }

std::string PlayerCloser(std::string_view tag) {
  return "[/" + std::string(tag.empty() ? tag : tag.substr(1)) + "]";
}

bool FindPlayerBlock(LineReader& file, std::string_view tag, int occurrence) {
  if (tag.empty()) return false;
  int headers_left = occurrence;  // headers with the tag up to the block's own
  while (!file.AtEnd()) {
    const std::string read = file.ReadLine();
    const std::string_view line = PlayerLine(read);
    if (IsPlayerHeader(line) && PlayerTag(line) == tag && --headers_left == 0) return true;
  }
  return false;
}

void ReadBlockLines(LineReader& file, std::string_view tag, SectionRule rule,
                    const BlockLine& each_line) {
  const std::string closer = PlayerCloser(tag);
  BlockSection section = BlockSection::kNone;
  while (!file.AtEnd()) {
    const std::string read = file.ReadLine();
    const std::string_view line = PlayerLine(read);
    if (line.empty()) continue;  // blank lines never belong to a player
    if (line == closer || IsPlayerHeader(line)) return;
    const bool opens_collections = line == "{COLLECTIONS}", opens_puzzles = line == "{PUZZLES}";
    const bool closes = line == "{/COLLECTIONS}" || line == "{/PUZZLES}";
    if (rule == SectionRule::kOwnCloser && section != BlockSection::kNone) {
      const bool own_closer =
          line == (section == BlockSection::kCollections ? "{/COLLECTIONS}" : "{/PUZZLES}");
      if (own_closer) {
        section = BlockSection::kNone;
      } else {
        each_line(section, line);
      }
    } else if (opens_collections) {
      section = BlockSection::kCollections;
    } else if (opens_puzzles) {
      section = BlockSection::kPuzzles;
    } else if (closes) {
      section = BlockSection::kNone;
    } else if (section != BlockSection::kNone) {
      each_line(section, line);
    }
  }
}

void ReadPlayerBlock(LineReader& file, std::string_view tag, CountedList& collections,
                     CountedList& puzzles, int occurrence) {
  collections.Clear();
  puzzles.Clear();
  if (!FindPlayerBlock(file, tag, occurrence)) return;
  ReadBlockLines(
      file, tag, SectionRule::kOwnCloser,
      [&collections, &puzzles](BlockSection section, std::string_view line) {
        (section == BlockSection::kCollections ? collections : puzzles).Append(std::string(line));
      });
}

ReadResult LoadPlayer(PlayerDb& db, const DataDir& dir, int n) {
  const bool listed = n >= 1 && n <= db.player_index.Count();
  const std::string tag = listed ? PlayerTag(db.player_index[n]) : std::string();
  LineReader file(dir.Find(kPlayerFile));
  ReadPlayerBlock(file, tag, db.player_collections, db.player_puzzles,
                  listed ? TagOccurrence(db, n) : 1);
  return PlayerFileFailure(file);
}

namespace {

// Passes old through byte for byte and gives the block of the given occurrence of
// tag to replace: it calls block at the header line met and drops that block's old
// lines up to its closer (or up to the next player, for a block never closed).
// Blocks of other players, and other blocks with the same tag, are copied. True
// when the block was met. An empty block means dropping; otherwise a block that
// was not met is written at the end.
bool CopyAround(LineReader& old, std::string_view tag, int occurrence, const ByteSink& out,
                const std::function<void()>& block) {
  const std::string closer = PlayerCloser(tag);
  bool skipping = false, met = false, open_line = false;
  int seen = 0;
  const auto write_block = [&] {
    if (open_line) out("\r\n");  // the last line copied had no line end
    open_line = false;
    block();
  };
  (void)old.AtEnd();  // looks past a byte-order mark, which the copy keeps
  if (old.HadMark()) out(kByteOrderMark);
  while (!old.AtEnd()) {
    const std::string head = old.ReadHead(kMaxLineLength);
    const std::string_view line = PlayerLine(head);
    if (skipping) {
      if (line == closer) skipping = false;
      if (!skipping || !IsPlayerHeader(line)) {
        old.PassRest({});
        continue;
      }
      skipping = false;  // the old block was never closed: it ends at the next player
    }
    if (!met && IsBlockHeader(line, tag) && ++seen == occurrence) {
      old.PassRest({});
      if (block) write_block();
      met = skipping = true;
      continue;
    }
    out(head);
    open_line = !old.PassRest(out);
  }
  if (!met && block) write_block();
  return met;
}

}  // namespace

void CopyWithPlayerBlock(LineReader& old, const PlayerDb& db, const ByteSink& out) {
  const std::string tag = PlayerTag(db.player_index[db.current_player]);
  const std::string closer = PlayerCloser(tag);
  CopyAround(old, tag, TagOccurrence(db, db.current_player), out,
             [&] { WriteBlock(db, closer, out); });
}

void CopyWithoutPlayer(LineReader& old, std::string_view tag, const ByteSink& out, int occurrence) {
  CopyAround(old, tag, occurrence, out, {});
}

SaveResult SavePlayer(PlayerDb& db, const DataDir& dir, FileOps& ops) {
  if (!ValidPlayer(db)) return SaveError{std::string(kPlayerFile), "no player is chosen"};
  // Lines the tables could not hold (a block past their size, a record added to a
  // full table) would be dropped by the new copy: the file is left as it was.
  if (db.player_collections.Overflowed() || db.player_puzzles.Overflowed()) {
    return SaveError{std::string(kPlayerFile),
                     "more records than the game holds (" + std::to_string(kMaxTableEntries) + ")"};
  }
  return Rewrite(
      dir, ops, [&db](LineReader& old, const ByteSink& out) { CopyWithPlayerBlock(old, db, out); });
}

SaveResult DeletePlayer(PlayerDb& db, const DataDir& dir, FileOps& ops) {
  if (!ValidPlayer(db)) return SaveError{std::string(kPlayerFile), "no player is chosen"};
  const std::string tag = PlayerTag(db.player_index[db.current_player]);
  const int occurrence = TagOccurrence(db, db.current_player);
  SaveResult result = Rewrite(dir, ops, [&](LineReader& old, const ByteSink& out) {
    CopyWithoutPlayer(old, tag, out, occurrence);
  });
  if (!result) db.player_index.Remove(db.current_player);
  return result;
}

void UpdatePlayerHeader(PlayerDb& db, const DateTime& now) {
  if (!ValidPlayer(db)) return;
  const PlayerHeader header(db.player_index[db.current_player]);
  db.player_index.Set(db.current_player, header.Played(MakeDateStamp(now), db.player_totals));
}

void UpdatePlayerHeader(PlayerDb& db, Clock& clock) { UpdatePlayerHeader(db, clock.Now()); }

void ReadPlayerTotals(PlayerDb& db) {
  db.player_totals = PlayerHeader(db.player_index[db.current_player]).Totals();
}

std::string NewPlayerHeader(int id, std::string_view name, std::string_view date) {
  std::string d(date);
  return "[P" + std::to_string(id) + "|" + std::string(name) + "|" + d + "|" + d + "|0|0|0|0]";
}

int FreePlayerId(const PlayerDb& db) {
  const int c = db.player_index.Count();
  for (int k = 1; k <= c; ++k) {
    const std::string id = "P" + std::to_string(k);
    bool used = false;
    for (int i = 1; i <= c && !used; ++i) used = PlayerId(db.player_index[i]) == id;
    if (!used) return k;
  }
  return c + 1;
}

std::string RenamedHeader(std::string_view header, std::string_view name) {
  return PlayerHeader(header).Renamed(name);
}

SaveResult WriteFirstPlayerFile(const DataDir& dir, FileOps& ops, std::string_view header) {
  SafeFileWriter out(ops, dir.Find(kPlayerFile), dir.Find(kPlayerTempFile));
  out.WriteLine(header);
  for (const char* line : {"{COLLECTIONS}", "{/COLLECTIONS}", "{PUZZLES}", "{/PUZZLES}"}) {
    out.WriteLine(line);
  }
  out.WriteLine(PlayerCloser(PlayerTag(header)));
  return out.Commit();
}

}  // namespace tavrix
