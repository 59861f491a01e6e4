// Reading, rewriting and deleting player blocks of the player database.
#include "data/player_db.h"

#include <cerrno>
#include <system_error>

#include "console/text_number.h"
#include "data/fields.h"

namespace tavrix {

namespace {

// The rule of the index: a line of two or more characters opening with "[" but not "[/".
bool IsPlayerHeader(std::string_view line) {
  return line.size() > 1 && line[0] == '[' && !line.starts_with("[/");
}

// The id of a header: "P" and the number ("[P12|..." gives "P12").
std::string PlayerId(std::string_view header) {
  return TextBefore(header.empty() ? header : header.substr(1), '|');
}

bool ValidPlayer(const PlayerDb& db) {
  return db.current_player >= 1 && db.current_player <= db.player_index.Count();
}

void WriteBlock(const PlayerDb& db, std::string_view closer, const LineSink& out) {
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
  return SaveError{std::string(name), std::generic_category().message(old.Error())};
}

// Copies the old file into a safe writer through one of the rewrites and saves it.
SaveResult Rewrite(const DataDir& dir, FileOps& ops,
                   const std::function<void(LineReader&, const LineSink&)>& rewrite) {
  const auto target = dir.Find(kPlayerFile);
  LineReader old(target);
  if (auto err = OpenOld(old, kPlayerFile)) return err;
  SafeFileWriter out(ops, target, dir.Find(kPlayerTempFile));
  rewrite(old, [&out](std::string_view line) { out.WriteLine(line); });
  if (old.IsOpen() && old.Error() != 0) out.Fail(std::generic_category().message(old.Error()));
  return out.Commit();
}

}  // namespace

void LoadPlayerIndex(PlayerDb& db, LineReader& file) {
  db.player_index.Clear();
  do {
    std::string line = file.ReadLine();
    if (IsPlayerHeader(line)) db.player_index.Append(std::move(line));
  } while (!file.AtEnd());
}

// Field 1 without splitting the whole line: the text before the first bar, or all of it.
std::string PlayerTag(std::string_view header) {
  return std::string(header.substr(0, header.find('|')));
}

std::string PlayerCloser(std::string_view tag) {
  return "[/" + std::string(tag.empty() ? tag : tag.substr(1)) + "]";
}

void ReadPlayerBlock(LineReader& file, std::string_view tag, CountedList& collections,
                     CountedList& puzzles) {
  collections.Clear();
  puzzles.Clear();
  if (tag.empty()) return;
  const std::string closer = PlayerCloser(tag);
  bool in_block = false;
  CountedList* table = nullptr;  // the list being collected
  std::string_view table_closer;
  do {
    std::string line = file.ReadLine();
    if (line.empty()) continue;
    if (!in_block) {
      in_block = PlayerTag(line) == tag;
    } else if (line == closer || IsPlayerHeader(line)) {
      return;
    } else if (table != nullptr) {
      if (line == table_closer) {
        table = nullptr;
      } else {
        table->Append(std::move(line));
      }
    } else if (line == "{COLLECTIONS}") {
      table = &collections;
      table_closer = "{/COLLECTIONS}";
    } else if (line == "{PUZZLES}") {
      table = &puzzles;
      table_closer = "{/PUZZLES}";
    }
  } while (!file.AtEnd());
}

void LoadPlayer(PlayerDb& db, const DataDir& dir, int n) {
  const std::string tag = n >= 1 ? PlayerTag(db.player_index[n]) : std::string();
  LineReader file(dir.Find(kPlayerFile));
  ReadPlayerBlock(file, tag, db.player_collections, db.player_puzzles);
}

void CopyWithPlayerBlock(LineReader& old, const PlayerDb& db, const LineSink& out) {
  const std::string tag = PlayerTag(db.player_index[db.current_player]);
  const std::string closer = PlayerCloser(tag);
  enum { kCopying, kWriting, kSkipping } state = kCopying;
  bool written = false;
  while (!old.AtEnd()) {
    const std::string read = old.ReadLine();
    const std::string_view line = TrimBlanks(read);
    if (line.size() > 2 && line.starts_with("[P") && PlayerTag(line) == tag) {
      state = kWriting;
    } else if (line.size() > 2 && line.starts_with("[/") && line == closer) {
      state = kCopying;
      continue;
    } else if (state == kSkipping && IsPlayerHeader(line)) {
      state = kCopying;  // the old block was never closed: it ends at the next player
    }
    if (state == kCopying) out(line);
    if (state == kWriting) {
      WriteBlock(db, closer, out);
      written = true;
      state = kSkipping;
    }
  }
  if (!written) WriteBlock(db, closer, out);
}

void CopyWithoutPlayer(LineReader& old, std::string_view tag, const LineSink& out) {
  const std::string closer = PlayerCloser(tag);
  bool copying = true;
  while (!old.AtEnd()) {
    const std::string read = old.ReadLine();
    const std::string_view line = TrimBlanks(read);
    if (line.size() > 2 && line.starts_with("[P") && PlayerTag(line) == tag) {
      copying = false;
    } else if (line.starts_with("[/") && line == closer) {
      copying = true;
      continue;
    } else if (!copying && IsPlayerHeader(line)) {
      copying = true;  // the deleted block was never closed: it ends at the next player
    }
    if (copying) out(line);
  }
}

SaveResult SavePlayer(PlayerDb& db, const DataDir& dir, FileOps& ops) {
  if (!ValidPlayer(db)) return SaveError{std::string(kPlayerFile), "no player is chosen"};
  return Rewrite(
      dir, ops, [&db](LineReader& old, const LineSink& out) { CopyWithPlayerBlock(old, db, out); });
}

SaveResult DeletePlayer(PlayerDb& db, const DataDir& dir, FileOps& ops) {
  if (!ValidPlayer(db)) return SaveError{std::string(kPlayerFile), "no player is chosen"};
  const std::string tag = PlayerTag(db.player_index[db.current_player]);
  SaveResult result = Rewrite(
      dir, ops, [&tag](LineReader& old, const LineSink& out) { CopyWithoutPlayer(old, tag, out); });
  if (!result) db.player_index.Remove(db.current_player);
  return result;
}

void UpdatePlayerHeader(PlayerDb& db, const DateTime& now) {
  if (!ValidPlayer(db)) return;
  FieldList f;
  SplitField(1, '|', db.player_index[db.current_player], f);
  std::string header = f[1] + "|" + f[2] + "|" + f[3] + "|" + MakeDateStamp(now);
  for (int k = 1; k <= 4; ++k) header += "|" + std::to_string(db.player_totals[k]);
  db.player_index.Set(db.current_player, header + "]");
}

void UpdatePlayerHeader(PlayerDb& db, Clock& clock) { UpdatePlayerHeader(db, clock.Now()); }

void ReadPlayerTotals(PlayerDb& db) {
  FieldList f;
  SplitField(1, '|', db.player_index[db.current_player], f);
  for (int k = 1; k <= 4; ++k) db.player_totals[k] = ReadInt(f[4 + k]);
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
  FieldList f;
  SplitField(1, '|', header, f);
  std::string line = f[1] + "|" + std::string(name);
  for (int k = 3; k <= 8; ++k) line += "|" + f[k];
  if (!line.ends_with("]")) line += "]";
  return line;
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
