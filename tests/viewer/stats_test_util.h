// A small catalogue and player files for the statistics tests.
#pragma once

#include <string>

#include "data/catalogue.h"
#include "data/line_reader.h"
#include "data/player_db.h"

namespace tavrix::testing {

// Free play Alpha and Beta (Beta has no puzzle block); collection Garden of two
// puzzles; puzzles Alpha and Rose.
inline Catalogue SmallCatalogue() {
  Catalogue cat;
  cat.free_play_list.Append("Alpha");
  cat.free_play_list.Append("Beta");
  cat.collection_list.Append("{Garden|theme}");
  cat.collection_sizes.Append("2");
  cat.puzzle_headers.Append("{Alpha|10|0|0|0|0}");
  cat.puzzle_headers.Append("{Rose|40|0|0|0|0}");
  return cat;
}

// A player block with the given totals, collection lines and records (each line
// with CR LF).
inline std::string Block(int id, const std::string& name, const std::string& totals,
                         const std::string& collections, const std::string& records,
                         bool closed = true) {
  const std::string n = std::to_string(id);
  return "[P" + n + "|" + name + "|01012026|02012026|" + totals + "]\r\n{COLLECTIONS}\r\n" +
         collections + "{/COLLECTIONS}\r\n{PUZZLES}\r\n" + records + "{/PUZZLES}\r\n" +
         (closed ? "[/P" + n + "]\r\n" : "");
}

// The player index of a file, as start-up reads it.
inline PlayerDb IndexOf(const std::string& bytes) {
  PlayerDb db;
  auto reader = LineReader::FromText(bytes);
  LoadPlayerIndex(db, reader);
  return db;
}

// The two players of the report fixture two_players.txt.
inline std::string TwoPlayers() {
  return Block(1, "Ann", "3725|57|3|4", "Garden|#\r\n",
               "Alpha|2|211220260905|65|40|12|1|2\r\nRose|1|211220260905|130|45|14|0|3\r\n") +
         Block(2, "Bob", "0|0|0|0", "", "");
}

}  // namespace tavrix::testing
