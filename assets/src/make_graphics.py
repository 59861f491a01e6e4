#!/usr/bin/env python3
"""Writes assets/GRAPHICS.DAT from assets/src/graphics.txt.

graphics.txt holds the pictures in UTF-8 so that they can be drawn in any editor;
the game reads code page 437 with CR LF line ends. Every character must exist in
code page 437, including the pictures the code page shows for codes 1 to 31 and
127 (such as the heart and the card suits). Codes 9, 10 and 13 (tab, line feed,
carriage return) cannot be used: they would end or break a line.

    python3 assets/src/make_graphics.py          write assets/GRAPHICS.DAT
    python3 assets/src/make_graphics.py --check  fail when GRAPHICS.DAT is stale
"""
import pathlib
import sys

# The pictures of codes 1 to 31 and 127, which the cp437 codec maps to controls.
GLYPHS = "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
FORBIDDEN = {0, 9, 10, 13}


def to_cp437(line, where):
    out = bytearray()
    for ch in line:
        if ch in GLYPHS:
            code = GLYPHS.index(ch) + 1
        elif ch == "⌂":
            code = 127
        else:
            try:
                code = ch.encode("cp437")[0]
            except UnicodeEncodeError:
                sys.exit(f"{where}: {ch!r} is not in code page 437")
        if code in FORBIDDEN:
            sys.exit(f"{where}: {ch!r} (code {code}) would break the line")
        out.append(code)
    return bytes(out)


def main():
    here = pathlib.Path(__file__).resolve().parent
    source = here / "graphics.txt"
    target = here.parent / "GRAPHICS.DAT"
    text = source.read_text(encoding="utf-8")
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    data = b"".join(to_cp437(l, f"{source.name}:{n}") + b"\r\n" for n, l in enumerate(lines, 1))
    if "--check" in sys.argv[1:]:
        if not target.exists() or target.read_bytes() != data:
            sys.exit(f"{target} is not made from {source.name}; run {pathlib.Path(__file__).name}")
        return
    target.write_bytes(data)


if __name__ == "__main__":
    main()
