// The one zlib function the runtime uses (the save record's checksum), for the browser build alone:
// emscripten's zlib is a port it downloads, which this build does not use. The same CRC-32 as zlib's
// (reflected, polynomial 0xEDB88320, starting from and ending with all bits inverted), so that a
// record written by either build reads in the other.
#pragma once

#include <cstddef>

using Bytef = unsigned char;
using uLong = unsigned long;
using z_size_t = std::size_t;

/// `crc` carried on over `len` bytes at `buf`; a null `buf` gives the starting value, 0.
inline uLong crc32_z(uLong crc, const Bytef* buf, z_size_t len) {
    if (!buf) return 0;
    unsigned long c = ~crc & 0xFFFFFFFFul;
    for (z_size_t i = 0; i < len; ++i) {
        c ^= buf[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320ul & (0ul - (c & 1)));
    }
    return ~c & 0xFFFFFFFFul;
}
