/*
 * Turns the argument list into an Options, or into nullopt with a reason. parseOptions walks the
 * arguments once, left to right, and stops at the first bad one. Rules that join several options
 * are checked after the loop, so the order they are given in does not matter.
 */
#include "app/options.h"

#include <charconv>
#include <optional>

namespace app {

namespace {

/// Largest side of the headless window, in pixels.
constexpr int kMaxSide = 4096;

/// A window size written WIDTHxHEIGHT, each side 1 to kMaxSide pixels.
bool parseSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    // The number must fill its side completely: "800x480x2" fails because parsing stops at the
    // second x, and "800x" because nothing follows. A number too large for int fails through
    // error.
    auto side = [](const char* from, const char* to, int& into) {
        auto [end, error] = std::from_chars(from, to, into);
        return error == std::errc{} && end == to && into >= 1 && into <= kMaxSide;
    };
    const char* s = text.data();
    // "800x0" has already written both sides when it fails, so the caller must drop them.
    return side(s, s + x, width) && side(s + x + 1, s + text.size(), height);
}

}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    bool sized = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // A value comes as the next argument or after '=' ("--data-dir DIR", "--data-dir=DIR").
        std::optional<std::string> attached;
        // Cuts at the first '=', so "--data-dir=a=b" gives the value "a=b".
        if (size_t equals = a.find('='); a.starts_with("--") && equals != std::string::npos) {
            attached = a.substr(equals + 1);
            a.resize(equals);
        }
        bool taken = false;
        auto value = [&](std::string& into) {
            taken = true;
            // "--data-dir=" is refused, but an empty separate argument is accepted and leaves the
            // field empty, as if not given.
            if (attached ? attached->empty() : i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            into = attached ? *attached : argv[++i];
            return true;
        };
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--drive") o.drive = true;
        else if (a == "--data-dir") { if (!value(o.dataDir)) return std::nullopt; }
        else if (a == "--arch") { if (!value(o.architecture)) return std::nullopt; }
        else if (a == "--art-dir") { if (!value(o.artDir)) return std::nullopt; }
        else if (a == "--size") {
            std::string size;
            if (!value(size)) return std::nullopt;
            // Needed because "--size 800x480" may equal the defaults, so width and height cannot
            // show that the option was given.
            sized = true;
            if (!parseSize(size, o.width, o.height)) {
                error = "--size \"" + size + "\" is not WIDTHxHEIGHT with sides of 1 to " +
                        std::to_string(kMaxSide) + " pixels";
                return std::nullopt;
            }
        }
        else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
        // Options that never call value() end here when written like "--help=yes".
        if (attached && !taken) {
            error = a + " takes no value";
            return std::nullopt;
        }
    }
    if (o.help || o.version) return o;  // the other options need not fit together to be shown these
    if (o.headless != o.drive) {
        error = "--headless and --drive go together";
        return std::nullopt;
    }
    if (sized && !o.headless) {
        error = "--size goes with --headless";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
