/*
 * Turns a picture address into a local file's path, size and kind, and reports the outcome through
 * one of two callbacks. load() only schedules a zero-delay call on the clock; in it localPathOf()
 * resolves the address and readImage() checks the file and hands it to readPictureSize(). Errors
 * travel as message strings up to the failed callback. A loader keeps one pending request, so each
 * load() cancels the one before.
 */
#include "runtime/image_loader.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace rt {

namespace fs = std::filesystem;

namespace {

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

std::string lowerCase(std::string s) {
    // The cast matters because tolower is undefined for negative char values, which bytes above
    // 127 can be.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// "%20" and the like in a file address stand for the byte they encode.
std::string percentDecoded(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // An incomplete or non-hex escape is kept as written: "a%20b" becomes "a b", but "50%"
        // stays. Decoded bytes are not looked at again, so "%2520" gives "%20".
        if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

struct LocalPath {
    std::string path;
    std::string error;  // set when the address names no local file
};

LocalPath localPathOf(const std::string& address) {
    // Lower case serves only to recognise the scheme; the path keeps its original case.
    std::string lower = lowerCase(address);
    if (startsWith(lower, "http://") || startsWith(lower, "https://"))
        return {{}, "remote pictures are not loaded: " + address};
    if (startsWith(lower, "file://")) {
        std::string rest = address.substr(7);
        // Cuts the 9 characters of "localhost" but keeps the slash: "localhost/a.png" becomes
        // "/a.png". Any other host name fails the next test.
        if (startsWith(lowerCase(rest), "localhost/")) rest = rest.substr(9);
        if (!startsWith(rest, "/")) return {{}, "a file address needs an absolute path: " + address};
        return {percentDecoded(rest), {}};
    }
    if (address.find("://") != std::string::npos) return {{}, "unsupported address: " + address};
    if (address.empty()) return {{}, "empty picture address"};
    // A plain path is not percent-decoded, so a file name containing "%20" is taken literally.
    return {address, {}};
}

bool hasPngSignature(const fs::path& path) {
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::array<char, 8> head{};
    std::ifstream in(path, std::ios::binary);
    // A file shorter than 8 bytes, or one that cannot be opened, fails here and counts as no PNG.
    if (!in.read(head.data(), head.size())) return false;
    for (size_t i = 0; i < head.size(); ++i)
        if (static_cast<unsigned char>(head[i]) != kSignature[i]) return false;
    return true;
}

}  // namespace

std::variant<LoadedImage, std::string> readImage(const std::string& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    if (ec) return path + ": " + ec.message();
    std::string file = absolute.lexically_normal().string();
    if (!fs::exists(absolute, ec)) return file + ": no such file";
    if (!fs::is_regular_file(absolute, ec)) return file + ": not a file";
    // The content decides the kind, not the extension; whatever lacks the PNG signature is read as
    // SVG.
    return readPictureSize(file, hasPngSignature(absolute));
}

void ImageLoader::load(const std::string& address, Clock::Owner owner, Loaded loaded, Failed failed) {
    cancel();
    // The call owns copies of the address and callbacks and does not capture the loader, so it
    // relies on nothing from the caller's stack.
    pending_ = clock_.after(0, std::move(owner), [address, loaded = std::move(loaded), failed = std::move(failed)] {
        LocalPath local = localPathOf(address);
        if (!local.error.empty()) return failed(local.error);
        std::variant<LoadedImage, std::string> result = readImage(local.path);
        if (const auto* image = std::get_if<LoadedImage>(&result)) return loaded(*image);
        failed(std::get<std::string>(result));
    });
}

void ImageLoader::cancel() {
    // Also reached with nothing pending, from load() and the destructor.
    clock_.stop(pending_);
    pending_ = {};
}

}  // namespace rt
