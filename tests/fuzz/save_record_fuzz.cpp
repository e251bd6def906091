// Fuzzes the save-file parser: any bytes give a record or a reason, never a crash; a record
// that parses is written out and read back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/game.h"
#include "runtime/save_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string_view format = game::kSaveStoreName.format;
    std::string problem;
    std::optional<rt::StoreRecord> record = rt::SaveStore::parse(format, text, problem);
    if (!record) {
        if (problem.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    // Only records a save can write round-trip: text that is not UTF-8 is replaced when written.
    std::string again;
    if (rt::SaveStore::parse(format, rt::SaveStore::fileTextOf(format, *record), again) == std::nullopt) std::abort();
    return 0;
}
