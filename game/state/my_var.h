// The game's state record: static flags and counters that every clip reads
// and writes directly, the save store they are kept in, and one table of all
// of them that drives resetting, saving, loading and the driver's state dump.
// Any table of rows of that kind goes through the same operations (resetFields,
// saveFields, loadFields, fieldValues).
//
//   if (MyVar::key_hitted) door.gotoAndStop(2);
//   MyVar::glassTaken(3) = true;             // the flag glass_taken3
//   MyVar::saveTo(*MyVar::so);               // every saved field under its own name
//   MyVar::loadFrom(*MyVar::so);             // missing or mistyped keys read as defaults
#pragma once

#include <bitset>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace rt {
class SaveStore;
}

namespace game {

/// A field with its default; the type of the default is the type of the field.
template <class T> struct FieldSlot {
    T* field;
    T byDefault;
};

/// The values a whole-number field may load with; a stored value outside them loads as `whenOutside`.
struct IntRange {
    int low = 0;
    int high = 0;
    int whenOutside = 0;
};

/// A row of a table of state fields: the field, the key it is saved and shown under, and what a
/// reset does to it.
struct StateField {
    enum class Kind {
        Run,          ///< lives for one run of the application, never saved; a game-state reset restores its default
        RunKept,      ///< lives for one run, never saved; a game-state reset leaves it as it is
        Saved,        ///< in the save record; a game-state reset restores its default
        SavedKept,    ///< in the save record; a game-state reset leaves it as it is
    };
    std::string_view name;
    /// A list holds distinct object numbers: the inventory's.
    std::variant<FieldSlot<bool>, FieldSlot<int>, FieldSlot<std::string>, FieldSlot<std::vector<int>>> slot;
    Kind kind;
    IntRange range{};  ///< whole-number fields only
    bool saved() const { return kind == Kind::Saved || kind == Kind::SavedKept; }
};

/// The row of `field` under `name`; `byDefault` is what a missing key loads as and a reset restores.
template <class T>
StateField fieldRow(std::string_view name, T& field, StateField::Kind kind, std::type_identity_t<T> byDefault = {},
                    IntRange range = {}) {
    return {name, FieldSlot<T>{&field, std::move(byDefault)}, kind, range};
}

/// A game-state reset of the table's fields: each Run and Saved field back to its default.
void resetFields(const std::vector<StateField>& table);
/// Writes each saved field of the table to the store's record in memory (no write to the device).
void saveFields(const std::vector<StateField>& table, rt::SaveStore& store);
/// Reads each saved field of the table back, key by key: a missing key gives the default; a value of
/// another kind, or a number outside the field's range, gives the default too (`range.whenOutside`
/// for a whole number) and is reported on stderr with its key and value; a list keeps its entries
/// that are object numbers, each once, and reports the others. Returns the keys so damaged, with
/// those the store left out as of no kind it holds.
std::set<std::string> loadFields(const std::vector<StateField>& table, const rt::SaveStore& store);
/// Each field of the table by name with its current value.
nlohmann::json fieldValues(const std::vector<StateField>& table);

/// Never instantiated. Statics start zeroed, which is every field's default.
struct MyVar {
    /// The save store "tamblesave", opened by the front end and kept for the whole run.
    static inline rt::SaveStore* so = nullptr;

    // Run fields.
    static inline bool yes_Clicked, no_Clicked, screenDismiss, Hint_clicked, monopen, monVal;

    // Navigation and counters.
    static constexpr int kFirstView = 4, kLastView = 12;  ///< frame numbers of "main" and "f8"
    static constexpr int kMaxHotspot = 99;                ///< ceiling of TopCount and BotCount
    static constexpr int kMaxCount = 99;                  ///< ceiling of the counted objects' counts

    static inline int lastFrame;          ///< frame number (4..12) of the view entered last
    static inline std::string pframe;     ///< label of the view shown
    static inline int TopCount, BotCount; ///< open close-up at the top and the nested level; 0 for none
    static inline bool HitClip;           ///< a close-up is open
    static inline int IconCount, IconCount1, IconCount2;  ///< counts of object::Coins, Cards and Glass
    static inline int glassNum;           ///< 1 once object::Glasses has been handed out

    // Progress flags; each only goes from false to true, except the two lift flags.
    // Taken: an object was picked up into the inventory.
    static inline bool liquid_taken, newliquid_taken, board_taken, screw_taken, pendrive_taken, camera_taken,
        brush_taken, cable_taken, card_taken, slide_taken, flash_taken, torch_taken, key_taken,
        cardmachine_taken, remote_taken, tube_taken, bottle_taken, water_taken, cap_taken,
        spray_taken, battery_taken, pen_taken, cell_taken, pipe_taken1, plate_taken, pipe_taken2,
        newpen_taken, cam_taken, paper_taken, bowl_taken, scissor_taken, coin_taken1, coin_taken2,
        card_taken1, card_taken2, glass_taken1, glass_taken2, glass_taken3, glass_taken4,
        coffee_taken, tea_taken, ice_taken, juice_taken1, juice_taken2, newbrush_taken, id_taken,
        printcard_taken, newid_taken, print_taken;
    // Hitted: an object was used on its target.
    static inline bool cable_hitted, key_hitted, print_hitted, remote_hitted, bottle_hitted, newliquid_hitted,
        cap_hitted, spray_hitted, plate_hitted, cell_hitted, newpen_hitted, torch_hitted,
        flash_hitted, battery_hitted, cam_hitted, paper_hitted, bowl_hitted, scissor_hitted,
        coin_hitted1, coin_hitted2, glass_hitted2, card_hitted1, ice_hitted, glass_hitted4,
        card_hitted2, brush_hitted, newbrush_hitted, card_hitted, id_hitted, printcard_hitted,
        juice_hitted1, juice_hitted2, coffee_hitted, tea_hitted, all_glass_hitted, screw_hitted1,
        screw_hitted2, screw_hitted3, screw_hitted4, all_screw_hitted, board_hitted, pendrive_hitted,
        newcard_hitted, all_pipe_hitted, pipe_hitted1, pipe_hitted2;
    // Clicked: a scene object was opened or operated.
    static inline bool liquid_clicked, bag_clicked, money_clicked, frame_clicked, glass_clicked, music_clicked,
        tube_clicked, tap_clicked, flush_clicked, pen_clicked, penagain_clicked, camera_clicked,
        cam_clicked, bulb_clicked, pan_clicked, door_clicked, coffee_clicked, fridge_clicked,
        microwave_clicked, micro_clicked, btn_clicked, project_clicked, bulbagian_clicked,
        machine_clicked, printer_clicked;
    // Seen: a clue was shown.
    static inline bool early_seen1, early_seen, Lines_seen, num_1323_seen, blue_seen, colourbox_seen, cups_seen,
        wheels_seen, diamond_seen, system_seen, mail_seen, round_seen;
    // Used: the lock or puzzle of a clue was solved.
    static inline bool early_used, Lines_used, num_1323_used, cups_used, wheels_used, diamond_used, pipes_used,
        mail_used;
    // Other steps of the game.
    static inline bool lights_on, flows, blocks_solved, chip_fixed, lift_operated, played, roll_opened,
        round_solved, nex;

    /// Every field, run fields first; the saved ones are the save record's MyVar keys.
    static const std::vector<StateField>& fields();
    /// A game-state reset: every field back to its default except HitClip; the store is untouched.
    static void reset_fun();
    /// Every field back to its default, HitClip too: the state of a fresh launch.
    static void resetAll();
    /// glass_taken1 .. glass_taken4 by the glass number 1..4; other numbers throw std::out_of_range.
    static bool& glassTaken(int n);
    /// Writes every saved field to the store's record in memory (no write to the device).
    static void saveTo(rt::SaveStore& store);
    /// Reads every saved field back as loadFields does (a lastFrame outside the views: "main").
    /// Returns the keys damaged.
    static std::set<std::string> loadFrom(const rt::SaveStore& store);
    /// Every field by name with its current value.
    static nlohmann::json toJson();

    /// One bit per progress flag (the saved truth values a reset restores), in the table's order.
    using Progress = std::bitset<256>;
    /// The progress flags as they stand.
    static Progress progress();
};

/// Whole numbers are kept as numbers in the store: the value under `key` if it is one that fits
/// an int, else nullopt (missing, another type, a fraction, out of range).
std::optional<int> storedInt(const rt::SaveStore& store, const std::string& key);

/// The whole number under `key` within `range`: `byDefault` when the key is missing;
/// range.whenOutside, with a line on stderr naming key and value, when it holds anything else.
int loadedInt(const rt::SaveStore& store, const std::string& key, int byDefault, const IntRange& range);

/// Whether the store holds a game to continue: its lastFrame is 1 or more, or it is damaged (of
/// another kind, below 1, or left out as damaged) while the record holds progress (a progress flag
/// set, an object held or a second played). Missing, or 0, it holds no game yet.
bool holdsGameToContinue(const rt::SaveStore& store);

/// Says on stderr that the stored `key` was not taken as it is and why.
void reportBadValue(const rt::SaveStore& store, const std::string& key, const std::string& why);

}  // namespace game
