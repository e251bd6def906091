// One save of a record shaped like the game's, and one open of it. The save's
// goal is on its work apart from the syncs its write order needs: the
// processor time of the saving thread over the whole of flush(), less the
// processor time the kernel spends inside its syncs. Waiting for the disk is in
// neither; the wall time, the whole processor time and the syncs' share are
// printed beside it.
#include <stdlib.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/bench_goal.h"
#include "game/game.h"
#include "runtime/save_store.h"

namespace {

double threadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

/// Processor time spent inside fsync() so far, in microseconds.
double syncCpu = 0;

}  // namespace

// Stands in for the C library's fsync() in this program, the store's calls included, to time the syncs.
extern "C" int fsync(int fd) {
    const double start = threadCpuMicros();
    const int result = static_cast<int>(::syscall(SYS_fsync, fd));
    syncCpu += threadCpuMicros() - start;
    return result;
}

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

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main() {
    const std::string dir = makeTempDir();
    if (dir.empty()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    bool failed = false;
    double wall = 0;
    std::vector<double> whole, syncs, work;
    {
        rt::SaveStore store(game::kSaveStoreName, dir);
        fillGameSizedRecord(store);
        double seconds = 0;
        wall = bench::medianMicros(
            [&] {
                store.set("timerunss", ++seconds);
                const double syncsBefore = syncCpu, start = threadCpuMicros();
                failed |= !store.flush();
                whole.push_back(threadCpuMicros() - start);
                syncs.push_back(syncCpu - syncsBefore);
                work.push_back(whole.back() - syncs.back());
            },
            50, 9);
    }
    double open = bench::medianMicros(
        [&] {
            rt::SaveStore store(game::kSaveStoreName, dir);
            asm volatile("" : : "r"(store.record().size()) : "memory");
        },
        200, 9);
    std::filesystem::remove_all(dir);
    if (failed) {
        std::fprintf(stderr, "a save failed in %s\n", dir.c_str());
        return 1;
    }
    std::printf("save: %.0f us of wall time; %.0f us of processor time, %.0f us of it in the two syncs; open: %.0f us\n",
                wall, median(whole), median(syncs), open);
    bench::goal("save, work without the syncs", median(work) / 1000, 0.3, "ms");
}
