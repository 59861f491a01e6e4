// Escape sequences of xterm-like terminals, tmux/screen and the Linux console,
// UTF-8 typed characters and control keys, all mapped to key texts; mouse reports
// (SGR and X10 forms) mapped to mouse events, never to keys.
#include "term/key_parser.h"

#include "console/keys.h"
#include "term/cp437.h"

namespace tavrix {

namespace {
constexpr char kEsc = 0x1b;

// The keys of the letter that ends "ESC [ params x" (with and without the Ctrl
// modifier) and "ESC O x"; nullptr where that form gives no key for the letter.
struct FinalLetter {
  char letter;
  const std::string* csi;
  const std::string* csi_ctrl;
  const std::string* ss3;
};
constexpr FinalLetter kFinalLetters[] = {
    {'A', &Key::kUp, &Key::kUp, &Key::kUp},
    {'B', &Key::kDown, &Key::kDown, &Key::kDown},
    {'C', &Key::kRight, &Key::kCtrlRight, &Key::kRight},
    {'D', &Key::kLeft, &Key::kCtrlLeft, &Key::kLeft},
    {'H', &Key::kHome, &Key::kHome, &Key::kHome},
    {'F', &Key::kEnd, &Key::kEnd, &Key::kEnd},
    {'P', &Key::kF1, &Key::kF1, &Key::kF1},
    {'Q', &Key::kF2, &Key::kF2, &Key::kF2},
    {'R', &Key::kF3, &Key::kF3, &Key::kF3},
    {'S', &Key::kF4, &Key::kF4, &Key::kF4},
    {'M', nullptr, nullptr, &Key::kEnter},
    // rxvt: shifted arrows after "ESC [", Ctrl with Left and Right after "ESC O".
    {'a', &Key::kUp, &Key::kUp, nullptr},
    {'b', &Key::kDown, &Key::kDown, nullptr},
    {'c', &Key::kRight, &Key::kRight, &Key::kCtrlRight},
    {'d', &Key::kLeft, &Key::kLeft, &Key::kCtrlLeft},
};

const FinalLetter* FindFinalLetter(char c) {
  for (const FinalLetter& f : kFinalLetters) {
    if (f.letter == c) return &f;
  }
  return nullptr;
}

// The key for a CSI sequence "ESC [ params final", or "" for one the game does not use.
std::string CsiKey(std::string_view params, char final_byte) {
  if (const FinalLetter* f = FindFinalLetter(final_byte)) {
    // A modifier parameter "1;5" (Ctrl) turns Left and Right into their Ctrl forms.
    const bool ctrl = params.size() >= 2 && params.substr(params.size() - 2) == ";5";
    const std::string* key = ctrl ? f->csi_ctrl : f->csi;
    return key != nullptr ? *key : "";
  }
  if (final_byte != '~' && final_byte != '^' && final_byte != '$' && final_byte != '@') return "";
  // "ESC [ n ~" forms; the number is the first parameter.
  // Every number the game knows has two digits: a longer one is no key (and is
  // never added up beyond an int).
  int n = 0;
  for (char c : params) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
    if (n > 99) return "";
  }
  switch (n) {
    case 1:
    case 7:
      return Key::kHome;
    case 4:
    case 8:
      return Key::kEnd;
    case 3:
      return Key::kDelete;
    case 5:
      return Key::kPageUp;
    case 6:
      return Key::kPageDown;
    case 11:
      return Key::kF1;
    case 12:
      return Key::kF2;
    case 13:
      return Key::kF3;
    case 14:
      return Key::kF4;
    case 15:
      return Key::kF5;
    case 21:
      return Key::kF10;
    default:
      return "";
  }
}

// The mouse event of a report's button code (X10's less 32) at a terminal cell
// (column x, row y); none for motion, the sideways wheel, the extra buttons and
// cells before the first.
Event MouseEvent(int code, bool released, int x, int y) {
  if (x < 1 || y < 1 || (code & (32 | 128)) != 0) return {};
  const int low = code & 3;
  if ((code & 64) != 0) {
    if (released || low > 1) return {};
    return Event::OfMouse(low == 0 ? MouseAction::kWheelUp : MouseAction::kWheelDown,
                          MouseButton::kNone, y, x);
  }
  if (low == 3) return Event::OfMouse(MouseAction::kRelease, MouseButton::kNone, y, x);
  const MouseButton button = low == 0   ? MouseButton::kLeft
                             : low == 1 ? MouseButton::kMiddle
                                        : MouseButton::kRight;
  return Event::OfMouse(released ? MouseAction::kRelease : MouseAction::kPress, button, y, x);
}

// The event of an SGR report "ESC [ < code ; x ; y M" (m when released): exactly
// three numbers of at most four digits; anything else is no event.
Event SgrMouseEvent(std::string_view params, bool released) {
  int numbers[3] = {0, 0, 0};
  int count = 0;
  int digits = 0;
  for (std::size_t i = 1; i < params.size(); ++i) {
    const char c = params[i];
    if (c == ';') {
      if (digits == 0 || ++count == 3) return {};
      digits = 0;
    } else if (c >= '0' && c <= '9' && digits < 4) {
      numbers[count] = numbers[count] * 10 + (c - '0');
      ++digits;
    } else {
      return {};
    }
  }
  if (count != 2 || digits == 0) return {};
  return MouseEvent(numbers[0], released, numbers[1], numbers[2]);
}

// The key for "ESC O x" (application cursor and function keys).
std::string Ss3Key(char c) {
  if (const FinalLetter* f = FindFinalLetter(c)) return f->ss3 != nullptr ? *f->ss3 : "";
  if (c >= 'p' && c <= 'y')
    return std::string(1, static_cast<char>('0' + (c - 'p')));  // keypad digits
  return "";
}
}  // namespace

void KeyParser::Feed(std::string_view bytes, double now) {
  if (bytes.empty()) return;
  if (buf_.empty()) first_byte_at_ = now;
  buf_.append(bytes);
  Parse(now);
}

double KeyParser::Deadline() const {
  if (buf_.empty()) return std::numeric_limits<double>::infinity();
  return first_byte_at_ + kEscapeWait;
}

void KeyParser::Parse(double now) {
  while (!buf_.empty()) {
    const bool timed_out = now >= first_byte_at_ + kEscapeWait;
    if (!TakeOne(timed_out)) break;
    first_byte_at_ = now;  // the rest of the buffer arrived no earlier than this call
  }
}

bool KeyParser::Ready(double now) {
  Parse(now);
  return !keys_.empty();
}

Event KeyParser::NextEvent(double now) {
  Parse(now);
  if (keys_.empty()) return {};
  Event e = std::move(keys_.front().event);
  if (text_entry_ && keys_.front().interrupt != 0) e.key = std::string(1, keys_.front().interrupt);
  keys_.pop_front();
  return e;
}

std::string KeyParser::Next(double now) {
  for (Event e = NextEvent(now); e.kind != EventKind::kNone; e = NextEvent(now)) {
    if (e.IsKey()) return std::move(e.key);
  }
  return "";
}

Request KeyParser::TakeRequest() {
  if (requests_.empty()) return Request::kNone;
  const Request r = requests_.front();
  requests_.pop_front();
  return r;
}

double KeyParser::NextArrival() const {
  return keys_.empty() ? std::numeric_limits<double>::infinity() : keys_.front().arrived;
}

bool KeyParser::TakeOne(bool timed_out) {
  const auto b = static_cast<unsigned char>(buf_[0]);
  if (b == kEsc) return TakeEscape(timed_out);
  if (b >= 0x80) return TakeUtf8(timed_out);
  buf_.erase(0, 1);
  const auto is = [b](char c) { return c != 0 && b == static_cast<unsigned char>(c); };
  if (is(control_.interrupt)) {
    Emit(Event::OfKey(Key::kEscape), static_cast<char>(b));
  } else if (is(control_.suspend)) {
    requests_.push_back(Request::kSuspend);
  } else if (is(control_.quit)) {
    requests_.push_back(Request::kQuit);
  } else if (b == 0x7f || b == 0x08) {
    Emit(Key::kBackspace);
  } else if (b == '\r' || b == '\n') {
    Emit(Key::kEnter);
  } else if (b != 0) {  // a NUL byte would look like half an extended key: dropped
    Emit(std::string(1, static_cast<char>(b)));
  }
  return true;
}

bool KeyParser::TakeEscape(bool timed_out) {
  if (buf_.size() == 1) {
    if (!timed_out) return false;
    buf_.clear();
    Emit(Key::kEscape);
    return true;
  }
  const char kind = buf_[1];
  if (kind == '[') {
    if (TakeCsi(timed_out)) return true;
    if (!timed_out) return false;
  } else if (kind == 'O') {
    std::size_t i = 2;
    while (i < buf_.size() && ((buf_[i] >= '0' && buf_[i] <= '9') || buf_[i] == ';')) ++i;
    if (i < buf_.size()) {
      std::string key = Ss3Key(buf_[i]);
      buf_.erase(0, i + 1);
      if (!key.empty()) Emit(std::move(key));
      return true;
    }
    if (!timed_out) return false;
  }
  // Escape and a printable character at once is Alt and that character.
  if (kind != '[' && kind != 'O' && kind >= 0x20 && kind <= 0x7e) {
    buf_.erase(0, 2);
    Emit(AltKey(kind));
    return true;
  }
  // Escape followed by something else (or a sequence cut short): the Escape alone;
  // the bytes after it are read as keys of their own.
  buf_.erase(0, 1);
  Emit(Key::kEscape);
  return true;
}

// "ESC [ ..." (the two bytes are in the buffer): true when taken, false when the
// sequence is not complete (given up by the caller once timed out).
bool KeyParser::TakeCsi(bool timed_out) {
  // Linux console function keys: ESC [ [ A..E.
  if (buf_.size() >= 3 && buf_[2] == '[') {
    if (buf_.size() < 4) return false;
    const char c = buf_[3];
    buf_.erase(0, 4);
    if (c >= 'A' && c <= 'E') Emit(ExtendedKey(static_cast<char>(scan::kF1 + (c - 'A'))));
    return true;
  }
  if (buf_.size() >= 3 && buf_[2] == 'M') return TakeX10Mouse(timed_out);
  std::size_t i = 2;
  while (i < buf_.size() && static_cast<unsigned char>(buf_[i]) >= 0x20 &&
         static_cast<unsigned char>(buf_[i]) <= 0x3f) {
    ++i;
  }
  if (i >= buf_.size()) {
    // A mouse report cut short is dropped whole, so that none of its digits is typed.
    if (!timed_out || buf_.size() < 3 || buf_[2] != '<') return false;
    buf_.erase(0, i);
    return true;
  }
  const auto f = static_cast<unsigned char>(buf_[i]);
  if (f < 0x40 || f > 0x7e) {
    // A byte that cannot belong to the sequence: give the Escape alone.
    buf_.erase(0, 1);
    Emit(Key::kEscape);
    return true;
  }
  const std::string_view params = std::string_view(buf_).substr(2, i - 2);
  Event e;
  if (!params.empty() && params[0] == '<') {
    if (f == 'M' || f == 'm') e = SgrMouseEvent(params, f == 'm');
  } else {
    e = Event::OfKey(CsiKey(params, static_cast<char>(f)));
  }
  buf_.erase(0, i + 1);
  Emit(std::move(e));
  return true;
}

// "ESC [ M" and three bytes, each 32 more than its number: the button code, the
// column and the row. A report cut short is dropped whole once timed out, so that
// none of its bytes is read as a typed key.
bool KeyParser::TakeX10Mouse(bool timed_out) {
  constexpr std::size_t kLength = 6;
  if (buf_.size() < kLength) {
    if (!timed_out) return false;
    buf_.clear();
    return true;
  }
  const auto at = [this](std::size_t i) { return static_cast<unsigned char>(buf_[i]) - 32; };
  const int code = at(3);
  const int x = at(4);
  const int y = at(5);
  buf_.erase(0, kLength);
  if (code >= 0) Emit(MouseEvent(code, false, x, y));
  return true;
}

bool KeyParser::TakeUtf8(bool timed_out) {
  const auto b = static_cast<unsigned char>(buf_[0]);
  if (!utf8_) {
    // A terminal without UTF-8 sends Latin-1 for the characters above 127.
    buf_.erase(0, 1);
    const int code = UnicodeToCp437(b);
    if (code > 0) Emit(std::string(1, static_cast<char>(code)));
    return true;
  }
  std::size_t len = b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : b >= 0xc0 ? 2 : 1;
  if (len == 1 || b >= 0xf8) {  // a stray continuation or invalid lead byte
    buf_.erase(0, 1);
    return true;
  }
  if (buf_.size() < len) {
    if (!timed_out) return false;
    buf_.erase(0, 1);
    return true;
  }
  char32_t u = b & (0x7f >> len);
  for (std::size_t i = 1; i < len; ++i) {
    const auto c = static_cast<unsigned char>(buf_[i]);
    if ((c & 0xc0) != 0x80) {  // broken sequence: drop the lead byte only
      buf_.erase(0, 1);
      return true;
    }
    u = (u << 6) | (c & 0x3f);
  }
  buf_.erase(0, len);
  const int code = UnicodeToCp437(u);
  if (code > 0) Emit(std::string(1, static_cast<char>(code)));
  return true;
}

}  // namespace tavrix
