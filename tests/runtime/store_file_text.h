// The text of a save store file around a record written by hand, with the checksum right: for
// tests that need a record no save would write (a value of no kind the store holds, deep nesting).
#pragma once

#include <cstdio>
#include <string>

#include <zlib.h>

/// `record` must be compact JSON with its keys sorted, as the store writes it.
inline std::string storeFileText(const std::string& record) {
    const auto crc = crc32_z(0, reinterpret_cast<const Bytef*>(record.data()), record.size());
    char checksum[9];
    std::snprintf(checksum, sizeof checksum, "%08lx", static_cast<unsigned long>(crc));
    return std::string(R"({"checksum":")") + checksum + R"(","format":"office-escape-store","record":)" + record +
           R"(,"version":1})" + "\n";
}
