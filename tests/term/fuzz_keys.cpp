// Fuzz target: any byte stream, split at any points and fed at any times, gives
// only well-formed key texts (a character, an extended key or an Alt key).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "term/key_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tavrix::KeyParser parser(size > 0 && (data[0] & 1));
  double now = 0;
  std::size_t i = 1;
  while (i < size) {
    // Each chunk: a length byte, a time step byte, then the bytes themselves.
    const std::size_t len = data[i] % 8;
    const double step = i + 1 < size ? data[i + 1] / 1000.0 : 0;
    i += 2;
    const std::size_t take = i < size ? std::min(len, size - i) : 0;
    parser.Feed(std::string_view(reinterpret_cast<const char*>(data + i), take), now);
    i += take;
    now += step;
    for (std::string k; !(k = parser.Next(now)).empty();) {
      const bool one = k.size() == 1 && k[0] != '\0';
      const bool extended = k.size() == 2 && k[0] == '\0';
      const bool alt = k.size() == 2 && k[0] == '\x1b' && k[1] >= 0x20 && k[1] <= 0x7e;
      if (!one && !extended && !alt) std::abort();
    }
  }
  parser.Next(now + 1);
  return 0;
}
