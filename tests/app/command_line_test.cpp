// The executable's command line as a player meets it: --help and --version
// answer on stdout and stop, and anything it cannot use is refused on stderr
// with the usage and status 2, before any window or art is touched; a second
// game on a data folder in use says so and ends with status 1.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/runtime/test_scene.h"

namespace {

struct Outcome {
    int status = -1;
    std::string out, err;
};

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Runs the executable with `args` and no input, keeping stdout and stderr apart; `prefix` goes
/// before it on the shell's line (an environment, a time limit).
Outcome runGame(const std::string& args, const std::filesystem::path& dir, const std::string& prefix = "") {
    const std::filesystem::path out = dir / "out.txt", err = dir / "err.txt";
    std::string command = prefix + std::string(OE_BINARY) + " " + args + " </dev/null >'" + out.string() + "' 2>'" +
                          err.string() + "'";
    int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(out), readFile(err)};
}

TEST(CommandLine, AnswersOrRefusesEachOption) {
    struct Case {
        std::string args;
        int status;
        std::string out;  ///< a regular expression stdout must contain; empty: stdout stays empty
        std::string err;  ///< the same for stderr
    };
    const std::string usage = "usage: office-escape \\[--headless --drive\\]";
    const std::vector<Case> cases = {
        {"--help", 0, usage + "[\\s\\S]*--data-dir DIR[\\s\\S]*--art-dir DIR[\\s\\S]*--version[\\s\\S]*F11", ""},
        {"-h", 0, usage, ""},
        {"--help --headless", 0, usage, ""},  // shown even when the other options do not fit together
        {"--version", 0, "^office-escape [0-9]+\\.[0-9]+\\.[0-9]+\n$", ""},
        {"--frobnicate", 2, "", "unknown option \"--frobnicate\"\n" + usage},
        {"-x --help", 2, "", "unknown option \"-x\""},
        {"help", 2, "", "unknown option \"help\""},
        {"--data-dir", 2, "", "--data-dir needs a value\n" + usage},
        {"--data-dir= --headless --drive", 2, "", "--data-dir needs a value\n" + usage},
        {"--version=2", 2, "", "--version takes no value\n" + usage},
        {"--headless=yes --drive", 2, "", "--headless takes no value"},
        {"--size=960x720", 2, "", "--size goes with --headless"},
        {"--headless --drive --size=960x", 2, "", "--size \"960x\" is not WIDTHxHEIGHT"},
        {"--headless", 2, "", "--headless and --drive go together\n" + usage},
    };
    std::filesystem::path dir = makeTempDir("command-line");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        Outcome run = runGame(c.args, dir);
        EXPECT_EQ(run.status, c.status) << run.err;
        for (auto [stream, pattern] : {std::pair{&run.out, &c.out}, std::pair{&run.err, &c.err}}) {
            if (pattern->empty()) {
                EXPECT_EQ(*stream, "");
            } else {
                EXPECT_TRUE(std::regex_search(*stream, std::regex(*pattern))) << *stream;
            }
        }
    }
}

TEST(CommandLine, ArtThatCannotBeLoadedIsNamed) {
    std::filesystem::path dir = makeTempDir("command-line-art");
    // A value after '=' is the same as one in the next argument.
    for (const char* form : {" '", "='"}) {
        SCOPED_TRACE(form);
        Outcome run = runGame("--headless --drive --data-dir" + std::string(form) + (dir / "data").string() +
                                  "' --art-dir" + form + (dir / "no-art").string() + "'",
                              dir);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("broken art"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find((dir / "no-art").string()), std::string::npos) << run.err;
    }
}

TEST(CommandLine, DataDirAfterAnEqualsSignKeepsTheGameThere) {
    std::filesystem::path dir = makeTempDir("command-line-data");
    std::filesystem::path data = dir / "saved=here";  // only the first '=' splits
    std::ofstream(dir / "walk.txt") << "settle 20000\nwait 6000\nads close\ntap play_btn\ntap next_btn\nsettle\n"
                                       "tap menubtn\nsettle\ntap menubg.hm_btn\nsettle\nquit\n";
    std::string command = std::string(OE_BINARY) + " --headless --drive --data-dir='" + data.string() + "' < '" +
                          (dir / "walk.txt").string() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_FALSE(std::filesystem::is_empty(data));
}

TEST(CommandLine, AWindowThatCannotBeMadeEndsTheGameSayingWhy) {
    std::filesystem::path dir = makeTempDir("command-line-no-display");
    // A Wayland desktop that is not there, and no X display to fall back on.
    const std::string environment = "env -u DISPLAY SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY=office-escape-none "
                                    "XDG_RUNTIME_DIR='" + dir.string() + "' ";
    Outcome run = runGame("--data-dir '" + (dir / "data").string() + "'", dir, environment + "timeout 20 ");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("window: cannot reach a display"), std::string::npos) << run.err;
}

// While one game runs on a data folder a second one on it refuses to start; another folder, or
// the same one once the first game has ended, starts.
TEST(CommandLine, ASecondGameOnTheSameDataFolderSaysTheGameIsRunning) {
    std::filesystem::path dir = makeTempDir("command-line-twice");
    const std::string data = (dir / "data").string();
    const std::filesystem::path firstOut = dir / "first.txt";
    // The first game waits on its input, which this process holds open, and answers `state` once it runs.
    FILE* first = popen((std::string(OE_BINARY) + " --headless --drive --data-dir '" + data + "' >'" +
                         firstOut.string() + "' 2>/dev/null")
                            .c_str(),
                        "w");
    ASSERT_NE(first, nullptr);
    std::fputs("state\n", first);
    std::fflush(first);
    for (int i = 0; i < 200 && readFile(firstOut).find('\n') == std::string::npos; ++i) usleep(50'000);
    ASSERT_NE(readFile(firstOut).find("\"ok\":true"), std::string::npos) << "the first game did not start";

    Outcome second = runGame("--headless --drive --data-dir '" + data + "'", dir);
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.err.find("the game is already running"), std::string::npos) << second.err;
    EXPECT_EQ(second.out, "");
    EXPECT_EQ(runGame("--headless --drive --data-dir '" + (dir / "other").string() + "'", dir).status, 0);

    std::fputs("quit\n", first);
    EXPECT_EQ(WEXITSTATUS(pclose(first)), 0);
    EXPECT_EQ(runGame("--headless --drive --data-dir '" + data + "'", dir).status, 0) << "the lock ends with the game";
}

}  // namespace
