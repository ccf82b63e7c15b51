// The browser's store, run under Node on a storage of the test's own, which can refuse
// writes as a full storage does, and with the page's claims of the test's choosing.
#include <emscripten/emscripten.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Store.h"

namespace {

// Entries are keyed by this name, then the table, then the key, as in "test/prefs/Coin".
constexpr const char* kName = "test";

// The storage and the claims are tests/web/web_store_storage.js.
void InstallStorage() { EM_ASM(testStorage.install()); }

// Writes an entry straight into the storage, past any SettingsStore, so a test can plant what the
// store itself would not write.
void Put(const std::string& key, const std::string& value) {
    EM_ASM({ localStorage.setItem(UTF8ToString($0), UTF8ToString($1)); }, key.c_str(), value.c_str());
}

// The raw text of an entry, or "(none)" when it is absent. The size is asked for first, with -1
// for an absent entry, so that an empty entry still counts as present.
std::string Entry(const std::string& key) {
    const int size = EM_ASM_INT(
        {
            const v = localStorage.getItem(UTF8ToString($0));
            return v === null ? -1 : lengthBytesUTF8(v);
        },
        key.c_str());
    if (size < 0) return "(none)";
    // stringToUTF8 ends its output with a NUL, so the buffer has one byte more than the text, and
    // that byte is dropped afterwards.
    std::string entry(static_cast<size_t>(size) + 1, '\0');
    EM_ASM({ stringToUTF8(localStorage.getItem(UTF8ToString($0)), $1, $2); }, key.c_str(), entry.data(), size + 1);
    entry.pop_back();
    return entry;
}

int Writes() { return EM_ASM_INT({ return testStorage.writes; }); }
void SetFull(bool full) { EM_ASM({ testStorage.full = $0; }, full); }
void SetClaim(const char* claim) { EM_ASM(testStorage.claim(UTF8ToString($0)), claim); }

// The warnings logged so far, oldest first. Tests count them to check that a problem is told once
// and not at each read.
std::vector<std::string> Warnings(Engine& engine) {
    std::vector<std::string> warnings;
    for (const LogLine& line : engine.log().lines())
        if (line.level == LogLevel::Warning) warnings.push_back(line.text);
    return warnings;
}

// gtest makes a new fixture for each test, so each starts with its own engine and a newly
// installed storage. The engine member is built before SetUp runs.
class WebStore : public ::testing::Test {
protected:
    void SetUp() override { InstallStorage(); }
    Engine engine;
};

}  // namespace

TEST_F(WebStore, EveryTypeReadsBackAsWrittenAfterAReload) {
    // The length is given because the NUL would otherwise end the text: four characters, the NUL,
    // the bar and three bytes of UTF-8 make 9.
    const std::string text("lv 3\0|\xe4\xb8\xad", 9);  // a NUL and a Chinese letter
    {
        SettingsStore store(kName, StoreAccess::TheRunOnly);
        // The lowest int is written as a subtraction because 2147483648 by itself does not fit an
        // int.
        store.SetInt("Coin", -2147483647 - 1);
        store.SetFloat("Big", 0.1f);
        store.SetString("T1", text);
        store.settings().SetFloat("music_volume", 0.25f);
        store.settings().SetString("language", "");
        EXPECT_EQ(Entry("test/prefs/Coin"), "(none)") << "written at the frame's end, not at once";
        ASSERT_TRUE(store.Commit());
    }
    // The letter before the colon is the entry's type: i for a whole number, r for a real one, t
    // for a text.
    EXPECT_EQ(Entry("test/prefs/Coin"), "i:-2147483648");
    EXPECT_EQ(Entry("test/settings/music_volume"), "r:0.25");
    SettingsStore reloaded(kName);
    EXPECT_EQ(reloaded.GetInt("Coin", 5), -2147483647 - 1);
    EXPECT_EQ(reloaded.GetFloat("Big"), 0.1f);
    EXPECT_EQ(reloaded.GetString("T1"), text);
    EXPECT_EQ(reloaded.settings().GetFloat("music_volume"), 0.25f);
    // An empty text is still a stored value, so the key must exist after the reload.
    EXPECT_TRUE(reloaded.settings().HasKey("language"));
    EXPECT_FALSE(reloaded.HasKey("music_volume")) << "the two tables keep apart";
}

TEST_F(WebStore, OnlyChangedKeysAreWrittenAndAWipeKeepsTheSettings) {
    SettingsStore store(kName);
    store.SetInt("Coin", 5);
    store.SetInt("Leve", 2);
    store.settings().SetInt("mute", 1);
    store.Commit();
    // The tests below compare with this count, so the writes of the first commit do not matter.
    const int afterFirst = Writes();
    store.SetInt("Coin", 5);
    store.Commit();
    EXPECT_EQ(Writes(), afterFirst) << "an unchanged value costs no write";
    store.SetInt("Coin", 6);
    store.DeleteKey("Leve");
    store.Commit();
    // Only the new Coin counts as a write; removing Leve adds none.
    EXPECT_EQ(Writes(), afterFirst + 1);
    EXPECT_EQ(Entry("test/prefs/Coin"), "i:6");
    EXPECT_EQ(Entry("test/prefs/Leve"), "(none)");
    // Planted after the store was opened, so the wipe has to look through the storage itself and
    // not just the keys the store has loaded.
    Put("test/prefs/Stray", "garbled");
    store.DeleteAll();
    // Set after the wipe but in the same commit, so the wipe must not take it along.
    store.SetInt("Init", 1);
    store.Commit();
    EXPECT_EQ(Entry("test/prefs/Coin"), "(none)");
    EXPECT_EQ(Entry("test/prefs/Stray"), "(none)") << "the wipe takes what the game could not read too";
    EXPECT_EQ(Entry("test/prefs/Init"), "i:1");
    EXPECT_EQ(Entry("test/settings/mute"), "i:1");
}

// An entry the game did not write is told, read at its default, and left in the storage.
TEST_F(WebStore, AnUnreadableEntryIsToldAndKept) {
    // Among these are a number without its type, digits followed by letters, a type with no
    // number, a second decimal point, an unknown type and a number too large for any integer type.
    const std::vector<std::string> unreadable = {"12", "i:twelve", "i:12abc", "i:", "r:1.5.2",
                                                 "x:5", "i:99999999999999999999", ""};
    for (const std::string& entry : unreadable) {
        SCOPED_TRACE(entry);
        // Cleared in each round so that the single warning expected below belongs to this entry.
        engine.log().Clear();
        Put("test/prefs/Coin", entry);
        SettingsStore store(kName);
        EXPECT_EQ(store.GetInt("Coin", 7), 7);
        ASSERT_EQ(Warnings(engine).size(), 1u);
        EXPECT_NE(Warnings(engine)[0].find("'Coin' is \"" + entry + "\""), std::string::npos) << Warnings(engine)[0];
        // Saving another key must leave the unreadable entry as it stands.
        store.SetInt("Leve", 3);
        store.Commit();
        EXPECT_EQ(Entry("test/prefs/Coin"), entry);
    }
}

TEST_F(WebStore, AValueOfTheWrongTypeIsToldOnceAndReadAtItsDefault) {
    Put("test/prefs/Coin", "t:lots");
    // Well formed, but above the largest int, 2147483647. A float holds 3000000000 exactly, so the
    // comparison below can be exact.
    Put("test/prefs/Big", "i:3000000000");
    SettingsStore store(kName);
    EXPECT_EQ(store.GetInt("Coin", 9), 9);
    EXPECT_EQ(store.GetInt("Coin", 9), 9);
    EXPECT_EQ(store.GetInt("Big", 1), 1) << "past the int range";
    EXPECT_EQ(store.GetFloat("Big"), 3e9f) << "but a fine number";
    // One warning for Coin, although it was read twice, and one for Big.
    ASSERT_EQ(Warnings(engine).size(), 2u);
    EXPECT_NE(Warnings(engine)[0].find("'Coin' holds the text \"lots\", not a whole number"), std::string::npos);
    store.Commit();
    EXPECT_EQ(Entry("test/prefs/Coin"), "t:lots");
}

// A full storage takes none of a frame's changes; the game keeps them and tries each frame.
TEST_F(WebStore, ARefusedCommitKeepsTheStorageAsItWasAndIsSavedLater) {
    SettingsStore store(kName);
    store.SetInt("Coin", 1);
    store.Commit();
    SetFull(true);
    store.SetInt("Coin", 2);       // an existing entry: the fake storage takes it
    store.SetInt("Energy", 3);     // a new one: refused
    EXPECT_THROW(store.Commit(), StoreError) << "the first refusal is told";
    EXPECT_EQ(store.saveProblem(), SaveProblem::StorageRefused);
    // The storage would accept the new Coin by itself, so this fails if a refused commit leaves
    // the part that went through.
    EXPECT_EQ(Entry("test/prefs/Coin"), "i:1") << "the frame's changes go all together or not at all";
    EXPECT_EQ(Entry("test/prefs/Energy"), "(none)");
    EXPECT_FALSE(store.Commit()) << "then it keeps trying, quietly";
    EXPECT_EQ(store.GetInt("Energy"), 3) << "the game goes on with its changes";
    SetFull(false);
    // Nothing is set again before this commit, so both values come from the changes the store
    // kept.
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.saveProblem(), SaveProblem::None);
    EXPECT_EQ(Entry("test/prefs/Coin"), "i:2");
    EXPECT_EQ(Entry("test/prefs/Energy"), "i:3");
}

TEST_F(WebStore, ARunClaimsItsStoreAgainstASecondTab) {
    SetClaim("taken");
    // Caught by hand rather than with EXPECT_THROW, so that the message can be checked as well.
    try {
        SettingsStore store(kName, StoreAccess::TheRunOnly);
        ADD_FAILURE() << "a store claimed by another tab opened";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("in use by the game in another tab"), std::string::npos) << e.what();
    }
    EXPECT_NO_THROW(SettingsStore{kName}) << "a tool reads beside the game";
    SetClaim("");
    SettingsStore unclaimed(kName, StoreAccess::TheRunOnly);
    // Exactly one warning also means that the two openings above logged none.
    ASSERT_EQ(Warnings(engine).size(), 1u) << "no Web Locks: the game plays, and says what it cannot promise";
    EXPECT_NE(Warnings(engine)[0].find("a second tab could play on it"), std::string::npos);
}

TEST_F(WebStore, APageWithoutStorageIsToldAtStart) {
    EM_ASM({ delete globalThis.localStorage; });
    // Even the default access, which makes no claim, must fail on opening and not wait for the
    // first commit.
    EXPECT_THROW(SettingsStore{kName}, StoreError);
}
