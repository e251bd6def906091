/*
 * Builds the answer text once; later calls return the same string.
 */
#include "game/puzzles/key_sequence_model.h"

namespace game {

const std::string& KeySequenceModel::expected() {
    static const std::string text = "m1m3m2m3";
    return text;
}

}  // namespace game
