// The clip catalog read from WAV headers, and the game's clips in the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/ClipCatalog.h"
#include "platform/Engine.h"
#include "sound/SoundTemplates.h"

namespace {

namespace fs = std::filesystem;

// Builds small WAV images byte by byte, stores them in a temporary folder and checks the lengths,
// names and problems the catalog reports for them. PutU32 and PutU16 append numbers with the
// lowest byte first, Wav joins them into an image, and CatalogFolder writes it below Sounds, where
// the catalog looks for clips. The last test leaves that folder aside and loads the game's own
// data folder through an engine.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void PutU16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

// A PCM WAV file image whose data chunk claims `claimedBytes` and holds `heldBytes`.
std::string Wav(uint32_t rate, uint16_t channels, uint32_t claimedBytes, uint32_t heldBytes, bool listChunk = false) {
    std::string out = "RIFF";
    // The overall size stays zero, so a reader has to go by the sizes of the single chunks.
    PutU32(out, 0);
    out += "WAVE";
    if (listChunk) {
        out += "LIST";
        // The size counts the five bytes without the padding. A reader that skipped only five
        // would look for the next chunk one byte early and miss "fmt ".
        PutU32(out, 5);
        out += "abcde";
        out += '\0';  // padding to an even size
    }
    out += "fmt ";
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, channels);
    PutU32(out, rate);
    // Bytes per second at two bytes a sample: 22050 mono gives 44100, so 22050 data bytes last 0.5
    // s.
    PutU32(out, rate * channels * 2);
    PutU16(out, static_cast<uint16_t>(channels * 2));
    PutU16(out, 16);
    out += "data";
    PutU32(out, claimedBytes);
    out += std::string(heldBytes, '\0');
    return out;
}

class CatalogFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test programs that run at the same time out of each
        // other's folders.
        root = fs::temp_directory_path() / ("gatehold_clips_" + std::to_string(::getpid()));
        fs::create_directories(root / "Sounds");
    }
    void TearDown() override { fs::remove_all(root); }
    void Write(const std::string& file, const std::string& bytes) {
        std::ofstream(root / "Sounds" / file, std::ios::binary) << bytes;
    }
    fs::path root;
};

TEST_F(CatalogFolder, LengthsComeFromTheHeadersAndBadFilesAreSkippedWithAReason) {
    Write("Coin.wav", Wav(22050, 1, 22050, 22050));                  // 0.5 s
    Write("Stereo.wav", Wav(44100, 2, 44100 * 4, 44100 * 4, true));  // 1 s, after a LIST chunk
    Write("Cut.wav", Wav(22050, 1, 44100 * 10, 4410));               // claims 10 s, holds 0.1 s
    Write("Text.wav", "hello, not a sound");
    Write("Notes.txt", "ignored");
    ClipCatalog catalog = ClipCatalog::Read(root.string());

    ASSERT_EQ(catalog.entries().size(), 3u);
    EXPECT_FLOAT_EQ(catalog.Find("Coin")->length, 0.5f);
    EXPECT_FLOAT_EQ(catalog.Find("Stereo")->length, 1.0f);
    EXPECT_NEAR(catalog.Find("Cut")->length, 0.1f, 1e-4f);
    EXPECT_FALSE(catalog.Find("coin"));
    EXPECT_FALSE(catalog.Find("Notes"));
    // Only the .wav file with unreadable content is reported; Notes.txt is passed over without a
    // word.
    ASSERT_EQ(catalog.problems().size(), 1u);
    EXPECT_NE(catalog.problems()[0].find("Text.wav"), std::string::npos);
}

TEST_F(CatalogFolder, MissingFolderGivesAnEmptyCatalogAndSaysSo) {
    ClipCatalog catalog = ClipCatalog::Read((root / "nowhere").string());
    EXPECT_TRUE(catalog.entries().empty());
    EXPECT_EQ(catalog.problems().size(), 1u);
}

TEST(GameClips, EverySoundTheGamePlaysIsInTheDataFolderAndShort) {
    Engine engine;
    engine.log().SetEcho(false);
    LoadClipCatalog(static_cast<RecordingAudio&>(engine.audio()), GATEHOLD_DATA_DIR);
    EXPECT_TRUE(engine.log().lines().empty()) << "no file skipped, no clip missing";

    std::vector<AudioClip> clips = GameSoundClips();
    // The loop below uses one index for both lists, so their sizes must agree before it starts.
    ASSERT_EQ(clips.size(), GameSoundNames().size());
    for (size_t i = 0; i < clips.size(); ++i) {
        EXPECT_EQ(clips[i].name, GameSoundNames()[i]);
        EXPECT_GT(clips[i].length, 0.04f) << clips[i].name;
        EXPECT_LT(clips[i].length, 1.5f) << clips[i].name;
    }
    auto music = AudioSystem::FindClip(kBackgroundMusicClip);
    ASSERT_TRUE(music);
    EXPECT_GT(music->length, 4.0f);
}

}  // namespace
