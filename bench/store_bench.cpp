// One save of a record shaped like the game's, and one open of it. The save's
// goal is on its work: the processor time of the saving thread, which leaves
// out the time spent waiting for the disk's syncs (the wall time is printed
// beside it). That time includes what the kernel does on the thread for the
// save's file calls and syncs; its share is printed too.
#include <stdlib.h>
#include <sys/resource.h>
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

/// The calling thread's processor time so far in user space and in the kernel, in microseconds.
struct ThreadTimes {
    double user = 0, kernel = 0;
    static ThreadTimes now() {
        rusage use{};
        getrusage(RUSAGE_THREAD, &use);
        auto micros = [](timeval t) { return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_usec); };
        return {micros(use.ru_utime), micros(use.ru_stime)};
    }
};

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
    double kernelShare = 0;
    {
        rt::SaveStore store("tamblesave", dir);
        fillGameSizedRecord(store);
        double seconds = 0;
        std::vector<double> work;
        const ThreadTimes before = ThreadTimes::now();
        wall = bench::medianMicros(
            [&] {
                store.set("timerunss", ++seconds);
                double start = threadCpuMicros();
                failed |= !store.flush();
                work.push_back(threadCpuMicros() - start);
            },
            50, 9);
        const ThreadTimes after = ThreadTimes::now();
        const double user = after.user - before.user, kernel = after.kernel - before.kernel;
        kernelShare = user + kernel > 0 ? kernel / (user + kernel) : 0;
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
    std::printf("save: %.0f us of wall time with its syncs, %.0f us of work of which %.0f %% in the kernel; open: %.0f us\n",
                wall, cpu, 100 * kernelShare, open);
    bench::goal("save, work without the syncs", cpu / 1000, 0.3, "ms");
}
