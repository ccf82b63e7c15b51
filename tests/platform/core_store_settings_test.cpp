// The settings table beside the progress keys: kept through the wipe of every progress
// key, added to a database from before it existed, refused when it is not of the
// table's form, and read back as defaults (with one warning) where a value is damaged.
#include <gtest/gtest.h>

#include "core_store_fixture.h"
#include "platform/Engine.h"
#include "platform/PlayerSettings.h"
#include "platform/Store.h"

namespace {

// Counts the Warning lines whose text contains `part`. A line counts once however often the part
// occurs in it, so a result of 1 means the message was logged exactly once and 0 that it never
// was.
size_t Warnings(Engine& engine, const std::string& part) {
    size_t n = 0;
    for (const LogLine& line : engine.log().lines())
        n += line.level == LogLevel::Warning && line.text.find(part) != std::string::npos ? 1 : 0;
    return n;
}

TEST_F(StoreTest, SettingsOutliveTheWipeOfEveryProgressKey) {
    std::string path = Path("wipe.db");
    {
        // The inner block ends this store's life before the file is opened again, so the checks
        // after it read what reached the disk and not what this object still held.
        SettingsStore store(path);
        store.SetInt("Coin", 500);
        store.settings().SetString("language", "zh");
        store.settings().SetInt("master_volume", 40);
        store.Commit();
        // The wipe comes after a commit, so "Coin" is already a row in the file and has to be
        // removed there; dropping unsaved changes would not be enough.
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("Coin"));
        EXPECT_EQ(store.settings().GetString("language"), "zh");
        // Written after the wipe with no explicit commit: closing the store at the end of the
        // block saves it together with the deletions.
        store.SetInt("Init", 2);
    }
    SettingsStore reopened(path);
    EXPECT_EQ(reopened.size(), 1u) << "only the key written after the wipe";
    EXPECT_EQ(reopened.settings().GetString("language"), "zh");
    EXPECT_EQ(reopened.settings().GetInt("master_volume"), 40);
    EXPECT_FALSE(reopened.settings().HasKey("Coin")) << "the tables keep their own keys";
    EXPECT_FALSE(reopened.HasKey("language"));
}

TEST_F(StoreTest, ADatabaseFromBeforeTheSettingsTableGetsOneAndKeepsItsProgress) {
    std::string path = Path("older.db");
    // The temporary is destroyed at the end of this statement, before the store opens the file.
    // The SQL builds a database with progress only, marked as version 1.
    OtherProgram(path).Exec(
        "PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, value); PRAGMA user_version=1; "
        "INSERT INTO prefs VALUES('Leve', 13)");
    {
        SettingsStore store(path);
        EXPECT_EQ(store.GetInt("Leve"), 13);
        // The settings count their own rows: the table is there but empty, although the progress
        // table holds "Leve".
        EXPECT_EQ(store.settings().size(), 0u);
        store.settings().SetInt("frame_cap", 30);
    }
    OtherProgram other(path);
    // Plain SQL reads the row back, so this also pins the names of the table and its columns,
    // which a read through the store would not show.
    EXPECT_EQ(other.QueryInt("SELECT value FROM settings WHERE key='frame_cap'"), 30);
    EXPECT_EQ(other.QueryInt("SELECT value FROM prefs WHERE key='Leve'"), 13);
    EXPECT_EQ(other.QueryInt("PRAGMA user_version"), 1) << "an older game still opens it";
}

TEST_F(StoreTest, ASettingsTableNotOfTheTablesFormIsRefusedAndTheFileKept) {
    struct Case {
        const char* name;
        const char* sql;
        const char* reason;
    };
    // Each row breaks a different rule: wrong column names; right columns but a NULL key, which
    // SQLite allows in a TEXT PRIMARY KEY; and a good settings table with no progress table beside
    // it.
    const Case cases[] = {
        {"settings-columns.db", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); CREATE TABLE settings(a, b)",
         "table 'settings' has the columns (a, b)"},
        {"settings-null.db",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); CREATE TABLE settings(key TEXT PRIMARY KEY, value); "
         "INSERT INTO settings VALUES(NULL, 3)",
         "a row of 'settings' has a NULL key"},
        {"settings-only.db", "CREATE TABLE settings(key TEXT PRIMARY KEY, value)", "no table 'prefs'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = Path(c.name);
        OtherProgram(path).Exec(c.sql);
        std::string before = Slurp(path);
        try {
            SettingsStore store(path);
            // Reached only when the constructor did not throw. It records a failure without
            // leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const StoreError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        // Compares the file byte for byte with its state before the attempt: a refusal may not
        // leave a new table or a changed header behind.
        EXPECT_TRUE(Slurp(path) == before);
    }
}

TEST_F(StoreTest, ADamagedSettingReadsAsItsDefaultWithOneWarningAndStaysInTheFile) {
    std::string path = Path("damaged.db");
    {
        SettingsStore store(path);
        // The store takes any value under any key; whether it suits the setting is judged only
        // when PlayerSettings::Read looks at it. Three rows here are bad in different ways, and
        // "music_volume" is the good one among them.
        store.settings().SetString("master_volume", "loud");
        store.settings().SetInt("frame_cap", 45);
        store.settings().SetInt("vsync", 7);
        store.settings().SetInt("music_volume", 30);
    }
    Engine engine;
    engine.log().SetEcho(false);
    engine.SetStore(std::make_unique<SettingsStore>(path));
    PlayerSettings read;
    // Reading three times is what tests the single warning: without a memory of what was already
    // told, each count below would be 3.
    for (int n = 0; n < 3; ++n) read = PlayerSettings::Read(engine.store().settings());
    const PlayerSettings defaults;
    EXPECT_EQ(read.masterVolume, defaults.masterVolume);
    EXPECT_EQ(read.frameCap, defaults.frameCap);
    EXPECT_EQ(read.vsync, defaults.vsync);
    EXPECT_EQ(read.musicVolume, 30) << "the sound values around a damaged one are read";
    EXPECT_EQ(Warnings(engine, "'master_volume' holds the text \"loud\", not a whole number"), 1u);
    EXPECT_EQ(Warnings(engine, "'frame_cap' holds the number 45, not 30, 60 or 0"), 1u);
    EXPECT_EQ(Warnings(engine, "'vsync' holds the number 7, not 0 or 1"), 1u);
    // Together with the three counts above, a total of 3 shows that no other setting was
    // complained about, neither the good "music_volume" nor those missing from the file.
    EXPECT_EQ(Warnings(engine, "Player setting"), 3u);
    EXPECT_EQ(engine.store().settings().GetString("master_volume"), "loud") << "kept until the player sets it";
}

TEST(SettingsFollower, GivesTheAudioTheMixOnlyAfterAChange) {
    Engine engine;
    // The cast is unchecked, so it relies on a plain Engine having a RecordingAudio as its audio.
    auto& audio = static_cast<RecordingAudio&>(engine.audio());
    SettingsFollower follower(engine);
    engine.store().settings().SetInt(setting_keys::kMasterVolume, 50);
    engine.store().settings().SetInt(setting_keys::kMute, 1);
    follower.FollowAudio();
    // The stored 50 becomes a gain of 0.5, and the two volumes never set stay at 1.0. Mute travels
    // as a flag beside the volumes, so the master value is not lost while it is on.
    EXPECT_EQ(audio.mix(), (AudioMix{0.5f, 1.0f, 1.0f, true}));
    EXPECT_EQ(audio.mix().EffectsGain(), 0.0f);
    EXPECT_FALSE(audio.paused()) << "mute is the player's own, not the global pause";
    // Replaces the mix behind the follower's back. If the next call gave the mix again without a
    // change in the settings, the muted 0.5 would return and the comparison below would fail.
    audio.SetMix({});
    follower.FollowAudio();
    EXPECT_EQ(audio.mix(), AudioMix{}) << "nothing changed, nothing given";
    engine.store().settings().SetInt(setting_keys::kMute, 0);
    follower.FollowAudio();
    // Unmuting brings back the master volume stored earlier: 0.5 times an effects volume of 1.0.
    EXPECT_FLOAT_EQ(audio.mix().EffectsGain(), 0.5f);
}

}  // namespace
