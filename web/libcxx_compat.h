// What the emscripten release in Debian 12 ships an older C++ library without: three standard
// functions the runtime uses, given here for the browser build alone (forced in with -include)
// and only while that library lacks them.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
namespace std {
namespace ranges {

template <class Range, class Pred> bool none_of(const Range& r, Pred pred) {
    return std::none_of(std::begin(r), std::end(r), pred);
}

template <class Range, class Pred, class T> void replace_if(Range& r, Pred pred, const T& value) {
    std::replace_if(std::begin(r), std::end(r), pred, value);
}

}  // namespace ranges

/// A decimal number exactly as from_chars reads one: no leading space or plus sign, no hexadecimal.
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    if (first == last || *first == '+' || std::isspace(static_cast<unsigned char>(*first)))
        return {first, errc::invalid_argument};
    std::string text(first, last);
    if (text.find_first_of("xX") != std::string::npos) return {first, errc::invalid_argument};
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    value = v;
    return {first + (end - text.c_str()), errc()};
}

}  // namespace std
#endif
