/*
 * Accepts an address by its scheme, in any letter case, then by what follows it and by its
 * characters.
 */
#include "runtime/web_address.h"

#include <algorithm>
#include <cctype>

namespace rt {

namespace {

// The prefix must be given in lower case, as only the text is lowered.
bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return p == std::tolower(static_cast<unsigned char>(t)); });
}

bool controlOrSpace(char c) {
    auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
}

}  // namespace

bool webAddress(const std::string& url) {
    std::string rest;
    if (startsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else if (startsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/') return false;
    return std::ranges::none_of(url, controlOrSpace);
}

}  // namespace rt
