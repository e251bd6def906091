// MyVar's one table of fields: what it saves, what a reset keeps, and how a
// record that is short of keys or holds the wrong types loads.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/state/my_var.h"
#include "runtime/save_store.h"
#include "tests/runtime/test_scene.h"

using game::MyVar;
using game::StateField;

namespace {

struct MyVarTest : testing::Test {
    MyVarTest() : store("tamblesave", makeTempDir("myvar").string()) { MyVar::resetAll(); }
    ~MyVarTest() override { MyVar::resetAll(); }

    /// Every field set away from its default.
    static void setAll() {
        for (const StateField& f : MyVar::fields()) {
            std::visit(
                [](const auto& s) {
                    using T = std::decay_t<decltype(*s.field)>;
                    if constexpr (std::is_same_v<T, bool>) *s.field = true;
                    else if constexpr (std::is_same_v<T, int>) *s.field = 7;
                    else *s.field = "f5";
                },
                f.slot);
        }
    }

    rt::SaveStore store;
};

TEST_F(MyVarTest, TheTableHoldsEveryFieldOnceAndSaves158Keys) {
    std::set<std::string> names, saved;
    for (const StateField& f : MyVar::fields()) {
        EXPECT_TRUE(names.insert(std::string(f.name)).second) << f.name << " is listed twice";
        if (f.saved()) saved.insert(std::string(f.name));
    }
    EXPECT_EQ(saved.size(), 158u);
    EXPECT_EQ(names.size(), 164u);  // and the six run fields
    for (const char* name : {"lastFrame", "pframe", "TopCount", "HitClip", "glassNum", "liquid_taken",
                             "print_taken", "pipe_hitted2", "printer_clicked", "round_seen", "mail_used", "nex"})
        EXPECT_TRUE(saved.count(name)) << name;
    for (const char* name : {"yes_Clicked", "no_Clicked", "screenDismiss", "Hint_clicked", "monopen", "monVal"})
        EXPECT_TRUE(names.count(name) && !saved.count(name)) << name;
}

TEST_F(MyVarTest, SaveAndLoadRoundTripEverySavedFieldButNoRunField) {
    setAll();
    MyVar::saveTo(store);
    EXPECT_EQ(store.record().size(), 158u);
    nlohmann::json before = MyVar::toJson();
    MyVar::resetAll();
    MyVar::loadFrom(store);
    nlohmann::json after = MyVar::toJson();
    for (const StateField& f : MyVar::fields()) {
        std::string name(f.name);
        if (f.saved()) EXPECT_EQ(after[name], before[name]) << name;
        else EXPECT_EQ(after[name], false) << name;
    }
}

TEST_F(MyVarTest, ResetRestoresDefaultsButKeepsHitClip) {
    setAll();
    MyVar::reset_fun();
    EXPECT_TRUE(MyVar::HitClip);
    EXPECT_FALSE(MyVar::screenDismiss);
    EXPECT_FALSE(MyVar::key_hitted);
    EXPECT_EQ(MyVar::lastFrame, 0);
    EXPECT_EQ(MyVar::pframe, "");
    MyVar::resetAll();
    EXPECT_FALSE(MyVar::HitClip);
}

TEST_F(MyVarTest, ARecordShortOfKeysOrWithWrongTypesLoadsDefaults) {
    setAll();
    store.set("lastFrame", 6.0);
    store.set("TopCount", std::string("two"));      // a text where a number belongs
    store.set("key_hitted", 1.0);                   // a number where a truth value belongs
    store.set("pframe", std::vector<double>{5});    // a list where a text belongs
    store.set("IconCount", 2.5);                    // not a whole number
    MyVar::loadFrom(store);
    EXPECT_EQ(MyVar::lastFrame, 6);
    EXPECT_EQ(MyVar::TopCount, 0);
    EXPECT_FALSE(MyVar::key_hitted);
    EXPECT_EQ(MyVar::pframe, "");
    EXPECT_EQ(MyVar::IconCount, 0);
    EXPECT_FALSE(MyVar::liquid_taken);
    EXPECT_FALSE(MyVar::HitClip);
}

TEST_F(MyVarTest, GlassesAreReachableByNumber) {
    bool* flags[] = {&MyVar::glass_taken1, &MyVar::glass_taken2, &MyVar::glass_taken3, &MyVar::glass_taken4};
    for (int n = 1; n <= 4; ++n) {
        MyVar::glassTaken(n) = true;
        EXPECT_TRUE(*flags[n - 1]) << n;
        EXPECT_EQ(&MyVar::glassTaken(n), flags[n - 1]);
    }
    EXPECT_THROW(MyVar::glassTaken(5), std::out_of_range);
}

}  // namespace
