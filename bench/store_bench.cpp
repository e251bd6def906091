#include "runtime/save_store.h"

#include <stdlib.h>

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

namespace {

/// A record shaped like the game's, 170 keys: 160 flags, 9 counters and the inventory list.
void fillGameSizedRecord(rt::SaveStore& store) {
    for (int i = 0; i < 160; ++i) store.set("flag_" + std::to_string(i), i % 3 == 0);
    for (int i = 0; i < 8; ++i) store.set("counter_" + std::to_string(i), i * 7.0);
    store.set("timerunss", 0.0);
    store.set("array", std::vector<double>{12, 3, 45, 33, 34, 35, 7, 1, 20, 19});
}

std::string makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "store_bench_XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

void BM_FlushGameRecord(benchmark::State& state) {
    const std::string dir = makeTempDir();
    if (dir.empty()) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    rt::SaveStore store("tamblesave", dir);
    fillGameSizedRecord(store);
    double seconds = 0;
    for (auto _ : state) {
        store.set("timerunss", ++seconds);
        if (!store.flush()) {
            state.SkipWithError("flush failed");
            break;
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FlushGameRecord)->Unit(benchmark::kMicrosecond);

void BM_OpenGameRecord(benchmark::State& state) {
    const std::string dir = makeTempDir();
    if (dir.empty()) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    {
        rt::SaveStore store("tamblesave", dir);
        fillGameSizedRecord(store);
        store.flush();
    }
    for (auto _ : state) {
        rt::SaveStore store("tamblesave", dir);
        benchmark::DoNotOptimize(store.record().size());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_OpenGameRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
