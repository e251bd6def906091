// One save of a record shaped like the game's, and one open of it. The save's
// goal is on its work: the processor time of the saving thread, which leaves
// out the time spent waiting for the disk's syncs (the wall time is printed
// beside it).
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <string>

#include "bench/bench_goal.h"
#include "runtime/save_store.h"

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

double threadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

}  // namespace

int main() {
    const std::string dir = makeTempDir();
    if (dir.empty()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    double cpu = 0;
    bool failed = false;
    double wall = 0;
    {
        rt::SaveStore store("tamblesave", dir);
        fillGameSizedRecord(store);
        double seconds = 0;
        std::vector<double> work;
        wall = bench::medianMicros(
            [&] {
                store.set("timerunss", ++seconds);
                double start = threadCpuMicros();
                failed |= !store.flush();
                work.push_back(threadCpuMicros() - start);
            },
            50, 9);
        std::sort(work.begin(), work.end());
        cpu = work[work.size() / 2];
    }
    double open = bench::medianMicros(
        [&] {
            rt::SaveStore store("tamblesave", dir);
            asm volatile("" : : "r"(store.record().size()) : "memory");
        },
        200, 9);
    std::filesystem::remove_all(dir);
    if (failed) {
        std::fprintf(stderr, "a save failed in %s\n", dir.c_str());
        return 1;
    }
    std::printf("save: %.0f us of wall time with its syncs; open: %.0f us\n", wall, open);
    bench::goal("save, work without the syncs", cpu / 1000, 0.3, "ms");
}
