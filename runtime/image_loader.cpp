/*
 * Resolves an address to a local file, reads the picture's size and kind, and reports the outcome
 * through the clock. load() only schedules: checking the address, probing the file and decoding it
 * happen together inside the delayed call. A failing step hands back a message instead of
 * throwing, and that message ends up in the failed callback. The single handle pending_ ties a
 * loader to one load at a time.
 */
#include "runtime/image_loader.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>

namespace rt {

namespace fs = std::filesystem;

namespace {

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

std::string lowerCase(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// "%20" and the like in a file address stand for the byte they encode.
std::string percentDecoded(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // Only a '%' followed by two hex digits is decoded; anything else is copied as it stands.
        // "a%20b" becomes "a b", while "100%" stays "100%".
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
    std::string lower = lowerCase(address);
    if (startsWith(lower, "http://") || startsWith(lower, "https://"))
        return {{}, "remote pictures are not loaded: " + address};
    if (startsWith(lower, "file://")) {
        std::string rest = address.substr(7);
        // The host is matched in lower case but cut from the original text, since file names keep
        // their case. Dropping nine characters leaves the slash: "localhost/a.png" becomes
        // "/a.png".
        if (startsWith(lowerCase(rest), "localhost/")) rest = rest.substr(9);
        if (!startsWith(rest, "/")) return {{}, "a file address needs an absolute path: " + address};
        return {percentDecoded(rest), {}};
    }
    if (address.find("://") != std::string::npos) return {{}, "unsupported address: " + address};
    if (address.empty()) return {{}, "empty picture address"};
    // A plain path is not percent-decoded, so a file really named "a%20b.png" can be found.
    return {address, {}};
}

// The kind is decided by content, not by extension. A file shorter than eight bytes fails the read
// and so counts as no PNG.
bool hasPngSignature(const fs::path& path) {
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::array<char, 8> head{};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(head.data(), head.size())) return false;
    // The cast matters where char is signed: 0x89 would otherwise compare as a negative number.
    for (size_t i = 0; i < head.size(); ++i)
        if (static_cast<unsigned char>(head[i]) != kSignature[i]) return false;
    return true;
}

std::variant<LoadedImage, std::string> readPng(const std::string& path) {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_from_png(path.c_str()), &cairo_surface_destroy);
    // Cairo reports failure through a surface in an error state rather than a null pointer, so the
    // status must be checked before the size is read.
    cairo_status_t status = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS) return path + ": unreadable PNG picture (" + cairo_status_to_string(status) + ")";
    return LoadedImage{path, static_cast<double>(cairo_image_surface_get_width(surface.get())),
                       static_cast<double>(cairo_image_surface_get_height(surface.get())), true};
}

std::variant<LoadedImage, std::string> readSvg(const std::string& path) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(rsvg_handle_new_from_file(path.c_str(), &error),
                                                                  &g_object_unref);
    if (!handle) {
        // The message is copied before the GError that owns it is freed.
        std::string why = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        return path + ": not a PNG or SVG picture (" + why + ")";
    }
    double width = 0, height = 0;
    // An SVG sized in percentages, for instance, has no pixel size of its own and is turned down
    // here.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width <= 0 || height <= 0)
        return path + ": SVG picture without a width and height in pixels";
    return LoadedImage{path, width, height, false};
}

}  // namespace

std::variant<LoadedImage, std::string> readImage(const std::string& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    if (ec) return path + ": " + ec.message();
    std::string file = absolute.lexically_normal().string();
    // The error_code overloads keep file system failures from throwing; a path that cannot be
    // examined also ends up as "no such file".
    if (!fs::exists(absolute, ec)) return file + ": no such file";
    if (!fs::is_regular_file(absolute, ec)) return file + ": not a file";
    return hasPngSignature(absolute) ? readPng(file) : readSvg(file);
}

void ImageLoader::load(const std::string& address, Clock::Owner owner, Loaded loaded, Failed failed) {
    cancel();
    // The callback holds its own copies of the address and both functions and uses no member of
    // the loader.
    pending_ = clock_.after(0, std::move(owner), [address, loaded = std::move(loaded), failed = std::move(failed)] {
        LocalPath local = localPathOf(address);
        if (!local.error.empty()) return failed(local.error);
        std::variant<LoadedImage, std::string> result = readImage(local.path);
        if (const auto* image = std::get_if<LoadedImage>(&result)) return loaded(*image);
        failed(std::get<std::string>(result));
    });
}

void ImageLoader::cancel() {
    // load() and the destructor come here unconditionally, so the handle may be a default one or
    // belong to a call that has already run.
    clock_.stop(pending_);
    pending_ = {};
}

}  // namespace rt
