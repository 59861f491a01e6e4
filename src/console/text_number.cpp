// Reading numbers from data-file text.
#include "console/text_number.h"

#include <cmath>

namespace tavrix {

double ReadNumber(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  bool negative = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
    negative = t[i] == '-';
    ++i;
  }
  double value = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
    if (value < 1e300) value = value * 10 + (t[i] - '0');
    ++i;
  }
  if (i < t.size() && t[i] == '.') {
    ++i;
    double scale = 0.1;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
      value += (t[i] - '0') * scale;
      scale /= 10;
      ++i;
    }
  }
  return negative ? -value : value;
}

long long ReadInt(std::string_view t) {
  constexpr double kLimit = 9007199254740992.0;  // 2^53
  double v = std::nearbyint(ReadNumber(t));      // the default rounding mode is half to even
  if (v > kLimit) v = kLimit;
  if (v < -kLimit) v = -kLimit;
  return static_cast<long long>(v);
}

}  // namespace tavrix
