#!/usr/bin/env python3
"""Writes table.h and table.cpp beside this script: code page 932 as glibc's iconv converts it
("CP932"), with this program's own additions, so that the programs need no converter at run
time. Run it on a glibc system and commit the two files; they change only when glibc's table
or the additions do.

    python3 common/codepage/generate_table.py
"""

import ctypes
import ctypes.util
import os
import platform

# Single bytes that files written on Windows hold but glibc does not decode: each reads as a
# character of its own and is written back as the same byte.
ADDITIONS = {0x80: 0x0080, 0xA0: 0xF8F0, 0xFD: 0xF8F1, 0xFE: 0xF8F2, 0xFF: 0xF8F3}

NONE = 0xFFFF  # not a character in the decode tables

libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
libc.iconv_open.restype = ctypes.c_void_p
libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
libc.iconv.restype = ctypes.c_size_t
libc.iconv.argtypes = [ctypes.c_void_p] + [ctypes.c_void_p] * 4
libc.gnu_get_libc_version.restype = ctypes.c_char_p


class Converter:
    def __init__(self, to, source):
        self.cd = libc.iconv_open(to.encode(), source.encode())
        if self.cd in (None, ctypes.c_void_p(-1).value):
            raise SystemExit(f"iconv cannot convert {source} to {to}")
        self.out = ctypes.create_string_buffer(64)

    def convert(self, data):
        """The whole of `data` converted, or None when iconv stops before its end."""
        libc.iconv(self.cd, None, None, None, None)
        inbuf = ctypes.create_string_buffer(data, len(data))
        inp = ctypes.c_char_p(ctypes.addressof(inbuf))
        inleft = ctypes.c_size_t(len(data))
        outp = ctypes.c_char_p(ctypes.addressof(self.out))
        outleft = ctypes.c_size_t(len(self.out))
        result = libc.iconv(self.cd, ctypes.byref(inp), ctypes.byref(inleft),
                            ctypes.byref(outp), ctypes.byref(outleft))
        if result == ctypes.c_size_t(-1).value or inleft.value != 0:
            return None
        return self.out.raw[:len(self.out) - outleft.value]


def one_character(utf8):
    if utf8 is None:
        return None
    text = utf8.decode("utf-8")
    assert len(text) == 1, (utf8, text)
    return ord(text)


def main():
    decoder = Converter("UTF-8", "CP932")
    encoder = Converter("CP932", "UTF-8")

    single = [one_character(decoder.convert(bytes([b]))) for b in range(256)]
    pairs = {}
    for lead in range(256):
        if single[lead] is not None:
            continue
        for trail in range(256):
            cp = one_character(decoder.convert(bytes([lead, trail])))
            if cp is not None:
                pairs[lead, trail] = cp

    encoding = {}
    dropped = []  # written as nothing at all
    for cp in range(0x110000):
        if 0xD800 <= cp <= 0xDFFF:
            continue
        out = encoder.convert(chr(cp).encode("utf-8"))
        if out == b"":
            dropped.append(cp)
        elif out is not None:
            assert len(out) <= 2, (cp, out)
            encoding[cp] = int.from_bytes(out, "big")
    assert dropped and dropped == list(range(dropped[0], dropped[-1] + 1)), dropped

    for byte, cp in ADDITIONS.items():
        assert single[byte] is None and not any(lead == byte for lead, _ in pairs)
        assert cp not in encoding
        single[byte] = cp
        encoding[cp] = byte

    # The decoder below reads a pair only after a byte that is not a character on its own.
    assert all(single[lead] is None for lead, _ in pairs)
    assert all(cp < NONE for cp in list(pairs.values()) + list(encoding))
    assert all(cp is None or cp < NONE for cp in single)
    # Every character that decodes is also written.
    decoded = {cp for cp in single if cp is not None} | set(pairs.values())
    assert decoded <= set(encoding), sorted(decoded - set(encoding))[:10]

    def decode_code(code):
        if code < 0x100:
            return single[code]
        return pairs.get((code >> 8, code & 0xFF))

    one_way = sorted((cp, code) for cp, code in encoding.items() if decode_code(code) != cp)

    leads = sorted({lead for lead, _ in pairs})
    first_trail = min(trail for _, trail in pairs)
    last_trail = max(trail for _, trail in pairs)
    rows = [[pairs.get((lead, trail), NONE) for trail in range(first_trail, last_trail + 1)]
            for lead in leads]
    row_of = [0] * 256
    for index, lead in enumerate(leads):
        row_of[lead] = index + 1

    here = os.path.dirname(os.path.abspath(__file__))
    source = f"glibc {libc.gnu_get_libc_version().decode()} ({platform.machine()})"
    write_header(os.path.join(here, "table.h"), len(leads), first_trail, last_trail,
                 len(encoding), dropped)
    write_source(os.path.join(here, "table.cpp"), source, single, row_of, rows,
                 sorted(encoding.items()), one_way)
    print(f"{len(decoded)} characters decode from {sum(c is not None for c in single)} single "
          f"bytes and {len(pairs)} pairs; {len(encoding)} are written, {len(one_way)} one way, "
          f"{len(dropped)} dropped")


def hex_lines(values, width, per_line):
    items = [f"0x{v:0{width}X}," for v in values]
    return ["    " + " ".join(items[i:i + per_line]) for i in range(0, len(items), per_line)]


def write_header(path, lead_count, first_trail, last_trail, encode_count, dropped):
    text = f"""#pragma once

// Generated by generate_table.py in this folder; do not edit.

#include <cstdint>

namespace cp932::table {{

// A decode table entry that is not a character.
inline constexpr char16_t kNone = 0x{NONE:04X};

// The character of each byte read on its own.
extern const char16_t kSingle[256];

// The character of each pair, by the lead byte's row and the trail byte. Row 0 is no lead
// byte; the rows of the lead bytes start at 1.
inline constexpr unsigned kLeadCount = {lead_count};
inline constexpr unsigned char kFirstTrail = 0x{first_trail:02X};
inline constexpr unsigned char kLastTrail = 0x{last_trail:02X};
extern const std::uint8_t kLeadRow[256];
extern const char16_t kPairs[kLeadCount][kLastTrail - kFirstTrail + 1];

// Every character that is written, in ascending order, and its byte or pair (a pair as
// lead * 256 + trail).
inline constexpr unsigned kEncodeCount = {encode_count};
extern const char16_t kEncodeFrom[kEncodeCount];
extern const std::uint16_t kEncodeTo[kEncodeCount];

// Characters that are written as nothing at all.
inline constexpr char32_t kDroppedFirst = 0x{dropped[0]:X};
inline constexpr char32_t kDroppedLast = 0x{dropped[-1]:X};

}}  // namespace cp932::table
"""
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def write_source(path, source, single, row_of, rows, encoding, one_way):
    lines = [
        '#include "common/codepage/table.h"',
        "",
        f"// Generated by generate_table.py in this folder from {source}; do not edit.",
        "//",
        "// Written one way only (they read back as another character):",
    ]
    for cp, code in one_way:
        lines.append(f"//   U+{cp:04X} as {code:X}")
    lines += ["", "namespace cp932::table {", "", "// clang-format off"]
    lines.append("constexpr char16_t kSingle[256] = {")
    lines += hex_lines([NONE if cp is None else cp for cp in single], 4, 12)
    lines += ["};", "", "constexpr std::uint8_t kLeadRow[256] = {"]
    lines += hex_lines(row_of, 2, 16)
    lines += ["};", "", "constexpr char16_t kPairs[kLeadCount][kLastTrail - kFirstTrail + 1] = {"]
    for row in rows:
        lines.append("  {")
        lines += hex_lines(row, 4, 12)
        lines.append("  },")
    lines += ["};", "", "constexpr char16_t kEncodeFrom[kEncodeCount] = {"]
    lines += hex_lines([cp for cp, _ in encoding], 4, 12)
    lines += ["};", "", "constexpr std::uint16_t kEncodeTo[kEncodeCount] = {"]
    lines += hex_lines([code for _, code in encoding], 4, 12)
    lines += ["};", "// clang-format on", "", "}  // namespace cp932::table", ""]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
