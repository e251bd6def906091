/*
 * Normalises, compares and loads the mail address; typed and stored text pass through the same
 * upper-casing, so the case used in the JSON file does not matter.
 */
#include "game/puzzles/mail_computer_model.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace game {

std::string mailUpperCased(const std::string& text) {
    std::string upper = text;
    // Bytes from 0x80 up are kept, which leaves UTF-8 sequences whole; the unsigned parameter
    // matters because std::toupper is undefined for negative values other than EOF.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) {
        return c < 0x80 ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
    });
    return upper;
}

bool mailAccepted(const std::string& typed, const std::string& expected, bool clueSeen) {
    return clueSeen && !expected.empty() && typed == expected;
}

std::string readMailAddress(const std::string& artDirectory) {
    const std::string path = artDirectory + "/puzzles.json";
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    // With exceptions off, bad JSON gives a discarded value, which is turned into the
    // std::runtime_error that callers are promised.
    nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
    if (data.is_discarded()) throw std::runtime_error(path + ": not valid JSON");
    // On JSON that is not an object, find() returns end(), so a top-level array or number ends in
    // the same error as a missing key.
    auto it = data.find("mailAddress");
    if (it == data.end() || !it->is_string() || it->get<std::string>().empty())
        throw std::runtime_error(path + ": \"mailAddress\" must be a non-empty text");
    return mailUpperCased(it->get<std::string>());
}

}  // namespace game
