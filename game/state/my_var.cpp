/*
 * Keeps the game's saved and per-run variables in one table, whose rows pair a name with a pointer
 * to the field, its default, a kind and, for whole numbers, a range. Resetting, saving, loading
 * and dumping are loops over such a table, and the main timeline passes its own table through the
 * same loops. The kind decides which loop touches a row, and the type in its slot picks the
 * matching load or save overload. Loading replaces bad stored values, reports them on the error
 * stream and returns the names of the damaged keys, so a broken record still gives usable state.
 */
#include "game/state/my_var.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <stdexcept>

#include "game/state/objects.h"
#include "runtime/save_store.h"

namespace game {

namespace {

using Kind = StateField::Kind;

// A row that a reset clears and that is neither saved nor counted as progress.
StateField run(std::string_view name, bool& field) { return fieldRow(name, field, Kind::Run); }
// A row made here has three further effects: it is written to the save record, it takes a bit in
// progress(), and a stored true in it counts as a sign of a started game in holdsGameToContinue().
StateField flag(std::string_view name, bool& field) { return fieldRow(name, field, Kind::Saved); }
// The braces give lowest, highest and the value used when the stored one lies outside. With a high
// of 1, as for glassNum, a stored 3 loads as 0.
StateField counter(std::string_view name, int& field, int high) {
    return fieldRow(name, field, Kind::Saved, 0, {0, high, 0});
}

// The row's name is also its key in the save store, so renaming a row makes existing records load
// its default. A new variable takes part in reset, save, load and dump only once it has a row
// here.
std::vector<StateField> makeTable() {
    return {
        run("yes_Clicked", MyVar::yes_Clicked),
        run("no_Clicked", MyVar::no_Clicked),
        run("screenDismiss", MyVar::screenDismiss),
        run("Hint_clicked", MyVar::Hint_clicked),
        run("monopen", MyVar::monopen),
        run("monVal", MyVar::monVal),

        // Present but outside the nine views, it continues in the first view.
        fieldRow("lastFrame", MyVar::lastFrame, Kind::Saved, 0,
                 {MyVar::kFirstView, MyVar::kLastView, MyVar::kFirstView}),
        fieldRow("pframe", MyVar::pframe, Kind::Saved),
        counter("TopCount", MyVar::TopCount, MyVar::kMaxHotspot),
        counter("BotCount", MyVar::BotCount, MyVar::kMaxHotspot),
        // Nothing depends on it after a reset, so a reset leaves it.
        fieldRow("HitClip", MyVar::HitClip, Kind::SavedKept),
        counter("IconCount", MyVar::IconCount, MyVar::kMaxCount),
        counter("IconCount1", MyVar::IconCount1, MyVar::kMaxCount),
        counter("IconCount2", MyVar::IconCount2, MyVar::kMaxCount),
        counter("glassNum", MyVar::glassNum, 1),

        flag("liquid_taken", MyVar::liquid_taken),
        flag("newliquid_taken", MyVar::newliquid_taken),
        flag("board_taken", MyVar::board_taken),
        flag("screw_taken", MyVar::screw_taken),
        flag("pendrive_taken", MyVar::pendrive_taken),
        flag("camera_taken", MyVar::camera_taken),
        flag("brush_taken", MyVar::brush_taken),
        flag("cable_taken", MyVar::cable_taken),
        flag("card_taken", MyVar::card_taken),
        flag("slide_taken", MyVar::slide_taken),
        flag("flash_taken", MyVar::flash_taken),
        flag("torch_taken", MyVar::torch_taken),
        flag("key_taken", MyVar::key_taken),
        flag("cardmachine_taken", MyVar::cardmachine_taken),
        flag("remote_taken", MyVar::remote_taken),
        flag("tube_taken", MyVar::tube_taken),
        flag("bottle_taken", MyVar::bottle_taken),
        flag("water_taken", MyVar::water_taken),
        flag("cap_taken", MyVar::cap_taken),
        flag("spray_taken", MyVar::spray_taken),
        flag("battery_taken", MyVar::battery_taken),
        flag("pen_taken", MyVar::pen_taken),
        flag("cell_taken", MyVar::cell_taken),
        flag("pipe_taken1", MyVar::pipe_taken1),
        flag("plate_taken", MyVar::plate_taken),
        flag("pipe_taken2", MyVar::pipe_taken2),
        flag("newpen_taken", MyVar::newpen_taken),
        flag("cam_taken", MyVar::cam_taken),
        flag("paper_taken", MyVar::paper_taken),
        flag("bowl_taken", MyVar::bowl_taken),
        flag("scissor_taken", MyVar::scissor_taken),
        flag("coin_taken1", MyVar::coin_taken1),
        flag("coin_taken2", MyVar::coin_taken2),
        flag("card_taken1", MyVar::card_taken1),
        flag("card_taken2", MyVar::card_taken2),
        flag("glass_taken1", MyVar::glass_taken1),
        flag("glass_taken2", MyVar::glass_taken2),
        flag("glass_taken3", MyVar::glass_taken3),
        flag("glass_taken4", MyVar::glass_taken4),
        flag("coffee_taken", MyVar::coffee_taken),
        flag("tea_taken", MyVar::tea_taken),
        flag("ice_taken", MyVar::ice_taken),
        flag("juice_taken1", MyVar::juice_taken1),
        flag("juice_taken2", MyVar::juice_taken2),
        flag("newbrush_taken", MyVar::newbrush_taken),
        flag("id_taken", MyVar::id_taken),
        flag("printcard_taken", MyVar::printcard_taken),
        flag("newid_taken", MyVar::newid_taken),
        flag("print_taken", MyVar::print_taken),
        flag("cable_hitted", MyVar::cable_hitted),
        flag("key_hitted", MyVar::key_hitted),
        flag("print_hitted", MyVar::print_hitted),
        flag("remote_hitted", MyVar::remote_hitted),
        flag("bottle_hitted", MyVar::bottle_hitted),
        flag("newliquid_hitted", MyVar::newliquid_hitted),
        flag("cap_hitted", MyVar::cap_hitted),
        flag("spray_hitted", MyVar::spray_hitted),
        flag("plate_hitted", MyVar::plate_hitted),
        flag("cell_hitted", MyVar::cell_hitted),
        flag("newpen_hitted", MyVar::newpen_hitted),
        flag("torch_hitted", MyVar::torch_hitted),
        flag("flash_hitted", MyVar::flash_hitted),
        flag("battery_hitted", MyVar::battery_hitted),
        flag("cam_hitted", MyVar::cam_hitted),
        flag("paper_hitted", MyVar::paper_hitted),
        flag("bowl_hitted", MyVar::bowl_hitted),
        flag("scissor_hitted", MyVar::scissor_hitted),
        flag("coin_hitted1", MyVar::coin_hitted1),
        flag("coin_hitted2", MyVar::coin_hitted2),
        flag("glass_hitted2", MyVar::glass_hitted2),
        flag("card_hitted1", MyVar::card_hitted1),
        flag("ice_hitted", MyVar::ice_hitted),
        flag("glass_hitted4", MyVar::glass_hitted4),
        flag("card_hitted2", MyVar::card_hitted2),
        flag("brush_hitted", MyVar::brush_hitted),
        flag("newbrush_hitted", MyVar::newbrush_hitted),
        flag("card_hitted", MyVar::card_hitted),
        flag("id_hitted", MyVar::id_hitted),
        flag("printcard_hitted", MyVar::printcard_hitted),
        flag("juice_hitted1", MyVar::juice_hitted1),
        flag("juice_hitted2", MyVar::juice_hitted2),
        flag("coffee_hitted", MyVar::coffee_hitted),
        flag("tea_hitted", MyVar::tea_hitted),
        flag("all_glass_hitted", MyVar::all_glass_hitted),
        flag("screw_hitted1", MyVar::screw_hitted1),
        flag("screw_hitted2", MyVar::screw_hitted2),
        flag("screw_hitted3", MyVar::screw_hitted3),
        flag("screw_hitted4", MyVar::screw_hitted4),
        flag("all_screw_hitted", MyVar::all_screw_hitted),
        flag("board_hitted", MyVar::board_hitted),
        flag("pendrive_hitted", MyVar::pendrive_hitted),
        flag("newcard_hitted", MyVar::newcard_hitted),
        flag("all_pipe_hitted", MyVar::all_pipe_hitted),
        flag("pipe_hitted1", MyVar::pipe_hitted1),
        flag("pipe_hitted2", MyVar::pipe_hitted2),
        flag("liquid_clicked", MyVar::liquid_clicked),
        flag("bag_clicked", MyVar::bag_clicked),
        flag("money_clicked", MyVar::money_clicked),
        flag("frame_clicked", MyVar::frame_clicked),
        flag("glass_clicked", MyVar::glass_clicked),
        flag("music_clicked", MyVar::music_clicked),
        flag("tube_clicked", MyVar::tube_clicked),
        flag("tap_clicked", MyVar::tap_clicked),
        flag("flush_clicked", MyVar::flush_clicked),
        flag("pen_clicked", MyVar::pen_clicked),
        flag("penagain_clicked", MyVar::penagain_clicked),
        flag("camera_clicked", MyVar::camera_clicked),
        flag("cam_clicked", MyVar::cam_clicked),
        flag("bulb_clicked", MyVar::bulb_clicked),
        flag("pan_clicked", MyVar::pan_clicked),
        flag("door_clicked", MyVar::door_clicked),
        flag("coffee_clicked", MyVar::coffee_clicked),
        flag("fridge_clicked", MyVar::fridge_clicked),
        flag("microwave_clicked", MyVar::microwave_clicked),
        flag("micro_clicked", MyVar::micro_clicked),
        flag("btn_clicked", MyVar::btn_clicked),
        flag("project_clicked", MyVar::project_clicked),
        flag("bulbagian_clicked", MyVar::bulbagian_clicked),
        flag("machine_clicked", MyVar::machine_clicked),
        flag("printer_clicked", MyVar::printer_clicked),
        flag("early_seen1", MyVar::early_seen1),
        flag("early_seen", MyVar::early_seen),
        flag("Lines_seen", MyVar::Lines_seen),
        flag("num_1323_seen", MyVar::num_1323_seen),
        flag("blue_seen", MyVar::blue_seen),
        flag("colourbox_seen", MyVar::colourbox_seen),
        flag("cups_seen", MyVar::cups_seen),
        flag("wheels_seen", MyVar::wheels_seen),
        flag("diamond_seen", MyVar::diamond_seen),
        flag("system_seen", MyVar::system_seen),
        flag("mail_seen", MyVar::mail_seen),
        flag("round_seen", MyVar::round_seen),
        flag("early_used", MyVar::early_used),
        flag("Lines_used", MyVar::Lines_used),
        flag("num_1323_used", MyVar::num_1323_used),
        flag("cups_used", MyVar::cups_used),
        flag("wheels_used", MyVar::wheels_used),
        flag("diamond_used", MyVar::diamond_used),
        flag("pipes_used", MyVar::pipes_used),
        flag("mail_used", MyVar::mail_used),
        flag("lights_on", MyVar::lights_on),
        flag("flows", MyVar::flows),
        flag("blocks_solved", MyVar::blocks_solved),
        flag("chip_fixed", MyVar::chip_fixed),
        flag("lift_operated", MyVar::lift_operated),
        flag("played", MyVar::played),
        flag("roll_opened", MyVar::roll_opened),
        flag("round_solved", MyVar::round_solved),
        flag("nex", MyVar::nex),
    };
}

// Ignores the row's kind, so the caller must choose which rows may be put back. The row can be
// const because the slot holds a pointer to the variable, not the variable itself.
void restore(const StateField& f) {
    std::visit([](const auto& s) { *s.field = s.byDefault; }, f.slot);
}

// The stored value as a short text for a message.
std::string shownValue(const rt::StoreValue& value) {
    // One overload for each kind of value the visit below can meet. Text goes through the JSON
    // dump so that it appears in quotes with line breaks escaped, which keeps the message on one
    // line.
    struct Show {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(double d) const { return nlohmann::json(d).dump(); }
        std::string operator()(const std::string& t) const { return nlohmann::json(t).dump(); }
        std::string operator()(const std::vector<double>& l) const { return nlohmann::json(l).dump(); }
    };
    std::string text = std::visit(Show{}, value);
    // A text of exactly 60 characters passes whole; a longer one becomes 57 characters and three
    // dots, 60 again.
    return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

// A key of the wrong kind: the default, reported.
template <class T> T typedOrDefault(const rt::SaveStore& store, const std::string& key, std::optional<T> value,
                                    const T& byDefault, const char* kind) {
    if (value) return *value;
    // An empty value means either that the key is absent or that it holds another kind. Only the
    // second is worth a message; an absent key takes the default silently.
    if (store.get(key)) reportBadValue(store, key, std::string("not ") + kind + "; using the default");
    return byDefault;
}

// Each loads the field and says whether the stored value was damaged (present, not taken as it is).
bool load(const rt::SaveStore& store, const StateField& f, const FieldSlot<bool>& s) {
    const std::string key(f.name);
    *s.field = typedOrDefault(store, key, store.getBool(key), s.byDefault, "a truth value");
    // An absent key is not damage: the flag then simply has its default.
    return store.get(key) && !store.getBool(key);
}
bool load(const rt::SaveStore& store, const StateField& f, const FieldSlot<int>& s) {
    const std::string key(f.name);
    *s.field = loadedInt(store, key, s.byDefault, f.range);
    const std::optional<int> stored = storedInt(store, key);
    // The check is repeated because the loaded number cannot show what happened: for a range of 0
    // to 1, a stored 3 loads as 0, exactly as a proper 0 does.
    return store.get(key) && !(stored && *stored >= f.range.low && *stored <= f.range.high);
}
bool load(const rt::SaveStore& store, const StateField& f, const FieldSlot<std::string>& s) {
    const std::string key(f.name);
    *s.field = typedOrDefault(store, key, store.getText(key), s.byDefault, "a text");
    return store.get(key) && !store.getText(key);
}

// A list of object numbers: an entry that is not one, or repeats, is dropped and reported.
bool load(const rt::SaveStore& store, const StateField& f, const FieldSlot<std::vector<int>>& s) {
    const std::string key(f.name);
    const std::optional<std::vector<double>> stored = store.getNumbers(key);
    // Covers both an absent key and one holding something other than numbers. Both give the
    // default list, but only the second is reported and returned as damaged.
    if (!stored) {
        *s.field = s.byDefault;
        if (store.get(key)) reportBadValue(store, key, "not a list of numbers");
        return store.get(key).has_value();
    }
    bool damaged = false;
    std::vector<int> kept;
    for (double v : *stored) {
        // Not-a-number fails the first comparison, since it equals nothing, and infinity fails the
        // upper bound.
        const bool isObject = v == std::trunc(v) && v >= 1 && v <= object::kCount;
        // The conversion waits for the range check, because turning a double that does not fit
        // into an int is undefined in C++. The 0 is only a filler and is not added to the list.
        const int n = isObject ? static_cast<int>(v) : 0;
        const bool repeated = isObject && std::find(kept.begin(), kept.end(), n) != kept.end();
        // The first occurrence stays and the order is kept. If 3 is an object number, a stored 3,
        // 3, 2.5 loads as just 3, with two messages and the key marked as damaged.
        if (isObject && !repeated) {
            kept.push_back(n);
        } else {
            damaged = true;
            std::cerr << "save store \"" << store.path() << "\": " << key << " holds " << v
                      << (repeated ? " twice" : ", not an object") << "; dropped\n";
        }
    }
    *s.field = std::move(kept);
    return damaged;
}

// The visit in saveFields picks among these overloads by slot type, so a new type of field needs a
// save and a load overload before the table code compiles.
void save(rt::SaveStore& store, const std::string& key, const FieldSlot<bool>& s) { store.set(key, *s.field); }
void save(rt::SaveStore& store, const std::string& key, const FieldSlot<int>& s) {
    // The store reads numbers back as double, which holds a 32-bit int exactly, so nothing is lost
    // on the way out and back.
    store.set(key, static_cast<double>(*s.field));
}
void save(rt::SaveStore& store, const std::string& key, const FieldSlot<std::string>& s) {
    store.set(key, *s.field);
}
void save(rt::SaveStore& store, const std::string& key, const FieldSlot<std::vector<int>>& s) {
    store.set(key, std::vector<double>(s.field->begin(), s.field->end()));
}

}  // namespace

// Rows of the two kept kinds stay as they are, HitClip among them; a caller that wants those
// cleared must do it itself or, for MyVar's rows, use resetAll().
void resetFields(const std::vector<StateField>& table) {
    for (const StateField& f : table)
        if (f.kind == Kind::Run || f.kind == Kind::Saved) restore(f);
}

// Writes the current value of a saved row even when it equals the default, and does not check it
// against the range; ranges are applied on loading only.
void saveFields(const std::vector<StateField>& table, rt::SaveStore& store) {
    for (const StateField& f : table)
        if (f.saved()) std::visit([&](const auto& s) { save(store, std::string(f.name), s); }, f.slot);
}

// Saved rows are overwritten even when their key is absent, so nothing from the previous game
// survives in them. Rows that are not saved keep their present value and are the caller's to set.
std::set<std::string> loadFields(const std::vector<StateField>& table, const rt::SaveStore& store) {
    std::set<std::string> damaged;
    for (const StateField& f : table) {
        if (!f.saved()) continue;
        const std::string key(f.name);
        // The load must stand first: with the operands swapped, a key the store has dropped would
        // skip its load and the field would keep its old value. Such a key counts as damaged even
        // where the load finds nothing to complain about.
        if (std::visit([&](const auto& s) { return load(store, f, s); }, f.slot) || store.droppedKeys().count(key))
            damaged.insert(key);
    }
    return damaged;
}

// Takes rows of every kind, saved or not. Starting from an explicit object makes an empty table
// come out as {} and not as null.
nlohmann::json fieldValues(const std::vector<StateField>& table) {
    nlohmann::json out = nlohmann::json::object();
    for (const StateField& f : table)
        std::visit([&](const auto& s) { out[std::string(f.name)] = *s.field; }, f.slot);
    return out;
}

const std::vector<StateField>& MyVar::fields() {
    // Built on the first call and kept, which works because the rows point at static members.
    // Pointers taken from this table, as progress() does, therefore stay valid.
    static const std::vector<StateField> table = makeTable();
    return table;
}

void MyVar::reset_fun() { resetFields(fields()); }

// Unlike reset_fun(), also puts back the rows that a reset normally leaves alone.
void MyVar::resetAll() {
    for (const StateField& f : fields()) restore(f);
}

// Returns the variable itself, so a caller can set the flag as well as read it.
bool& MyVar::glassTaken(int n) {
    switch (n) {
    case 1: return glass_taken1;
    case 2: return glass_taken2;
    case 3: return glass_taken3;
    case 4: return glass_taken4;
    }
    // There is no variable to refer to for a number such as 0 or 5, so a wrong number stops here.
    throw std::out_of_range("no glass number " + std::to_string(n) + " (glasses are 1 to 4)");
}

void MyVar::saveTo(rt::SaveStore& store) { saveFields(fields(), store); }

std::set<std::string> MyVar::loadFrom(const rt::SaveStore& store) { return loadFields(fields(), store); }

// A snapshot of the saved flags, which the main timeline compares with that of its last save to
// decide whether to save again. Counters, texts and per-run flags are left out, so a change in
// TopCount alone does not show.
MyVar::Progress MyVar::progress() {
    static const std::vector<bool*> flags = [] {
        std::vector<bool*> out;
        for (const StateField& f : fields())
            if (const auto* slot = std::get_if<FieldSlot<bool>>(&f.slot); slot && f.kind == Kind::Saved)
                out.push_back(slot->field);
        // Checked once, when the list is built; the loop below relies on it to stay within the
        // bits.
        if (out.size() > Progress().size()) throw std::logic_error("more progress flags than MyVar::Progress holds");
        return out;
    }();
    Progress bits;
    for (size_t i = 0; i < flags.size(); ++i) bits[i] = *flags[i];
    return bits;
}

nlohmann::json MyVar::toJson() { return fieldValues(fields()); }

std::optional<int> storedInt(const rt::SaveStore& store, const std::string& key) {
    std::optional<double> v = store.getNumber(key);
    // A fraction such as 2.5 gives no value, and neither does not-a-number, which differs even
    // from itself.
    if (!v || std::trunc(*v) != *v) return std::nullopt;
    // Must come before the conversion, which is undefined for a double outside int's range.
    // Infinity passes the whole-number test above and is stopped here.
    if (*v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*v);
}

// Three outcomes: an absent key gives byDefault without a message, a whole number in range gives
// itself, and anything else is reported and gives range.whenOutside. The two fallbacks can differ:
// lastFrame is 0 when absent but the first view when out of range.
int loadedInt(const rt::SaveStore& store, const std::string& key, int byDefault, const IntRange& range) {
    if (!store.get(key)) return byDefault;
    std::optional<int> v = storedInt(store, key);
    if (v && *v >= range.low && *v <= range.high) return *v;
    reportBadValue(store, key,
                   "not a whole number from " + std::to_string(range.low) + " to " + std::to_string(range.high) +
                       "; using " + std::to_string(range.whenOutside));
    return range.whenOutside;
}

// Decides whether the title screen offers to continue. It reads the store directly and changes no
// game variable, so it can run before anything is loaded.
bool holdsGameToContinue(const rt::SaveStore& store) {
    if (!store.holdsData()) return false;
    const std::optional<double> frame = store.getNumber("lastFrame");
    // No upper limit is needed: a frame past the last view still shows that a game was begun, and
    // loading turns it into the first view.
    if (frame && *frame >= 1) return true;
    // A stored 0, or a key that was never there, means no game was begun. A dropped key, a
    // negative number or a value of another kind says only that the record is damaged, so the
    // search below looks for other signs of play.
    const bool noGameYet = frame == 0.0 || (!store.get("lastFrame") && !store.droppedKeys().count("lastFrame"));
    if (noGameYet) return false;
    for (const StateField& f : MyVar::fields())
        if (f.kind == Kind::Saved && std::holds_alternative<FieldSlot<bool>>(f.slot) &&
            store.getBool(std::string(f.name)).value_or(false))
            return true;
    // These two keys belong to the main timeline's table, so the loop over MyVar's rows does not
    // meet them. A value of the wrong kind counts as empty or 0 here, and so as no sign of play.
    return !store.getNumbers("array").value_or(std::vector<double>{}).empty() ||
           store.getNumber("timerunss").value_or(0) > 0;
}

// The key must be present, because its value is dereferenced without a check; the callers in this
// file test store.get(key) first.
void reportBadValue(const rt::SaveStore& store, const std::string& key, const std::string& why) {
    std::cerr << "save store \"" << store.path() << "\": " << key << " holds " << shownValue(*store.get(key)) << ", "
              << why << "\n";
}

}  // namespace game
