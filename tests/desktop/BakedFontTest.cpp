// The browser's font: an atlas baked at build time by tools/bake_font.cpp with the glyphs
// of the game's texts, read back in place of FreeType.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../app/GameProcess.h"
#include "names/Texts.h"
#include "platform/gl/FontAtlas.h"
#include "platform/gl/TextLayout.h"

namespace {

namespace fs = std::filesystem;

// The baker is expected in the same build folder as the game's binary.
const std::string kBaker = (fs::path(GATEHOLD_BINARY).parent_path() / "gatehold_bake_font").string();

// The stream is a temporary, so the file is written out and closed when the function returns.
void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Runs the baker on `sources`; the atlas it wrote.
FontAtlas Bake(const std::string& sources, const std::string& name) {
    const std::string atlas = ProcessTempPath(name + ".atlas").string();
    const std::string log = ProcessTempPath(name + ".log").string();
    // The sources go into the command as they are, so callers quote each path themselves. This has
    // to be an EXPECT because the ASSERT macros return without a value, which a function returning
    // an atlas does not allow.
    EXPECT_EQ(RunCommand("'" + kBaker + "' '" + atlas + "' " + sources, log), 0) << Slurp(log);
    return FontAtlas::ReadBaked(atlas);
}

TEST(BakedFontTest, ReadBackItDrawsTextAsTheFontFilesDo) {
    const std::u32string text = DecodeUtf8("Gold 金币 x12!");
    FontAtlas rendered(DefaultFontFiles());
    // Asking for a glyph is what puts it into the atlas, so every character, and the missing glyph
    // needed further down, must be requested before the atlas is written.
    for (char32_t c : text) rendered.Glyph(c);
    rendered.Glyph(FontAtlas::kMissingGlyph);
    const std::string path = ProcessTempPath("baked_round_trip.atlas").string();
    rendered.WriteBaked(path);
    FontAtlas baked = FontAtlas::ReadBaked(path);

    EXPECT_EQ(baked.lineHeight(), rendered.lineHeight());
    EXPECT_EQ(baked.ascender(), rendered.ascender());
    EXPECT_EQ(baked.fontFile(), rendered.fontFile());
    const TextBox box{.size = {300.0f, 80.0f}, .fontSize = 30.0f, .alignX = TextAlignX::Center};
    const TextLayoutResult a = LayoutText(rendered, text, box), b = LayoutText(baked, text, box);
    // Stops the test on a difference, since the loop below uses the first layout's count to index
    // both.
    ASSERT_EQ(a.glyphs.size(), b.glyphs.size());
    for (size_t i = 0; i < a.glyphs.size(); ++i) {
        EXPECT_EQ(a.glyphs[i].min, b.glyphs[i].min) << i;
        EXPECT_EQ(a.glyphs[i].max, b.glyphs[i].max) << i;
        // The place and size come from the rendered layout but are used for both atlases, so each
        // baked glyph must sit where it was rendered. Only the row width is taken from each atlas
        // separately.
        const glm::ivec2 origin = a.glyphs[i].atlasOrigin, size = a.glyphs[i].atlasSize;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                const size_t at = static_cast<size_t>(origin.y + y);
                ASSERT_EQ(rendered.pixels()[at * rendered.size().x + origin.x + x],
                          baked.pixels()[at * baked.size().x + origin.x + x]);
            }
    }
    // Nothing renders in the browser: a character not baked shows the font's box.
    const uint64_t version = baked.version();
    // This character is neither in the text nor requested before, so the baked atlas has to fall
    // back to the missing glyph. The lookup must leave the atlas unchanged: the character is still
    // absent and the version is the same.
    EXPECT_EQ(baked.Glyph(U'龍').atlasOrigin, rendered.Glyph(FontAtlas::kMissingGlyph).atlasOrigin);
    EXPECT_FALSE(baked.Has(U'龍'));
    EXPECT_EQ(baked.version(), version);
}

TEST(BakedFontTest, AFileThatIsNoAtlasOrIsCutShortIsRefused) {
    FontAtlas rendered(DefaultFontFiles());
    rendered.Glyph(U'A');
    const std::string whole = ProcessTempPath("baked_whole.atlas").string();
    rendered.WriteBaked(whole);
    const std::string bytes = Slurp(whole);
    // The cases are an empty file, foreign content, a file cut after 40 bytes and one that lacks
    // its last 10, so a shortfall must be noticed at the end as well as at the start.
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"empty", ""},
        {"another file", "\x89PNG\r\n\x1a\n and more"},
        {"cut in the glyphs", bytes.substr(0, 40)},
        {"cut in the image", bytes.substr(0, bytes.size() - 10)},
    };
    for (const auto& c : cases) {
        const fs::path path = ProcessTempPath("baked_bad.atlas");
        // The same path serves every case; opening the stream truncates the file, so nothing of
        // the former case remains.
        Write(path, c.content);
        EXPECT_THROW(FontAtlas::ReadBaked(path.string()), FontError) << c.name;
    }
    EXPECT_THROW(FontAtlas::ReadBaked("/nonexistent/glyphs.atlas"), FontError);
}

// The characters come from the string literals of the sources, and from nothing else
// there: comments and character literals can hold anything.
TEST(BakedFontTest, TheBakerTakesTheCharactersOfTheSourcesStringLiterals) {
    ProcessTempDir dir("baker_sources");
    Write(dir.path() / "texts.h",
          "// 注释 \"说\"\n"
          "constexpr const char* kCoins = \"金币\";  /* 块 \"评\" */\n"
          "char quote = '\"'; const char* kLevel = \"第{}关\";\n"
          "int many = 1'000; const char* kRaw = R\"x(中\")x\";\n"
          "const char* kEscaped = \"\\\"卡\\\"\";\n"
          "const char* kTimes = \"\\u00d7\"; const char* kPath = \"a\\\\u0416\";\n");
    // A text file beside the source: its quoted character must stay out of the atlas.
    Write(dir.path() / "notes.txt", "\"书\"");
    FontAtlas baked = Bake("'" + dir.path().string() + "'", "baker_sources");
    for (char32_t c : DecodeUtf8("金币第关中卡")) EXPECT_TRUE(baked.Has(c)) << static_cast<int>(c);
    EXPECT_TRUE(baked.Has(U'\u00d7')) << "a character named by its universal name";
    EXPECT_FALSE(baked.Has(U'\u0416')) << "an escaped backslash names nothing";
    for (char32_t c : DecodeUtf8("注说块评书")) EXPECT_FALSE(baked.Has(c)) << static_cast<int>(c);
    // Printable ASCII is baked in full, though the sources here use only part of it in their
    // strings.
    for (char32_t c = U' '; c <= U'~'; ++c) EXPECT_TRUE(baked.Has(c)) << static_cast<int>(c);
    EXPECT_TRUE(baked.Has(FontAtlas::kMissingGlyph));
}

// What the page is built with: every text of the game's table, in both languages.
TEST(BakedFontTest, TheGamesSourcesGiveEveryCharacterOfItsTextsInBothLanguages) {
    // The source folder is taken to lie next to the data folder.
    const fs::path sources = fs::path(GATEHOLD_DATA_DIR).parent_path() / "src";
    FontAtlas baked = Bake("'" + sources.string() + "'", "baker_game");
    for (const texts::TextList& group : texts::kAllGroups)
        for (const texts::GameText* text : group)
            for (std::string_view words : {text->english, text->chinese}) {
                for (char32_t c : DecodeUtf8(words)) {
                    // A line feed breaks the line and draws nothing, so no glyph is asked of it.
                    if (c == U'\n') continue;
                    EXPECT_TRUE(baked.Has(c)) << words;
                }
            }
}

}  // namespace
