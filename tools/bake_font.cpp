// Bakes the browser's font atlas at build time: the glyphs of every character the game
// can show, as signed distance fields made with the desktop's FreeType and font, so
// that the page downloads no font and renders none.
//
//   gatehold_bake_font OUT.atlas SOURCE...
//
// The characters are those of the string literals in the C++ sources given (files, or
// folders searched for .h and .cpp files): the texts the game writes, in English, and
// their Chinese beside them. Printable ASCII is always baked (numbers and names made at
// run time), and so is the font's box for a character it lacks.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gl/FontAtlas.h"

namespace {

namespace fs = std::filesystem;

// The index just past the first `end` from `from`, or the text's end.
size_t PastNext(const std::string& text, size_t from, std::string_view end) {
    const size_t at = text.find(end, from);
    return at == std::string::npos ? text.size() : at + end.size();
}

// From just past an opening quote to just past the closing one; the literal's text goes
// into `literal`.
size_t QuotedLiteral(const std::string& text, size_t i, char quote, std::string& literal) {
    const size_t begin = i;
    while (i < text.size() && text[i] != quote && text[i] != '\n') i += text[i] == '\\' ? 2 : 1;
    i = std::min(i, text.size());
    literal = text.substr(begin, i - begin);
    return i + 1;
}

// From the quote of R"delimiter( to just past )delimiter".
size_t RawLiteral(const std::string& text, size_t quote, std::string& literal) {
    const size_t open = text.find('(', quote);
    if (open == std::string::npos) return text.size();
    const std::string close = ")" + text.substr(quote + 1, open - quote - 1) + "\"";
    const size_t at = text.find(close, open);
    literal = text.substr(open + 1, (at == std::string::npos ? text.size() : at) - open - 1);
    return at == std::string::npos ? text.size() : at + close.size();
}

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The texts of the string literals of one C++ source; comments and character literals
// are left out.
std::vector<std::string> StringLiterals(const std::string& text) {
    std::vector<std::string> literals;
    std::string literal;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        const bool afterWord = i > 0 && IsWordCharacter(text[i - 1]);
        if (text.compare(i, 2, "//") == 0) {
            i = PastNext(text, i, "\n");
        } else if (text.compare(i, 2, "/*") == 0) {
            i = PastNext(text, i + 2, "*/");
        } else if (text.compare(i, 2, "R\"") == 0) {  // u8R"( too
            i = RawLiteral(text, i + 1, literal);
            literals.push_back(literal);
        } else if (c == '"') {
            i = QuotedLiteral(text, i + 1, '"', literal);
            literals.push_back(literal);
        } else if (c == '\'' && !afterWord) {  // after a digit it separates digits (1'000)
            i = QuotedLiteral(text, i + 1, '\'', literal);
        } else {
            ++i;
        }
    }
    return literals;
}

std::vector<fs::path> SourceFiles(const std::vector<std::string>& roots) {
    std::vector<fs::path> files;
    for (const std::string& root : roots) {
        if (!fs::is_directory(root)) {
            files.emplace_back(root);
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file() && (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
                files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The characters a literal names by their universal names ("\u00d7", "\U0001F600"), which
// the compiler turns into the character itself.
std::vector<char32_t> UniversalNames(const std::string& literal) {
    std::vector<char32_t> named;
    for (size_t i = 0; i + 1 < literal.size(); ++i) {
        if (literal[i] != '\\') continue;
        const size_t digits = literal[i + 1] == 'u' ? 4 : literal[i + 1] == 'U' ? 8 : 0;
        if (digits == 0) {
            ++i;  // an escaped backslash or another escape: its next character is not a name
            continue;
        }
        if (i + 2 + digits > literal.size()) break;
        const std::string hex = literal.substr(i + 2, digits);
        if (hex.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos)
            named.push_back(static_cast<char32_t>(std::stoul(hex, nullptr, 16)));
        i += 1 + digits;
    }
    return named;
}

std::set<char32_t> Characters(const std::vector<fs::path>& files) {
    std::set<char32_t> characters{FontAtlas::kMissingGlyph};
    for (char32_t c = 0x20; c < 0x7F; ++c) characters.insert(c);
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw FontError("cannot read " + file.string());
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        for (const std::string& literal : StringLiterals(text)) {
            for (char32_t c : DecodeUtf8(literal))
                if (c >= 0x80 && c != U'\uFFFD') characters.insert(c);
            for (char32_t c : UniversalNames(literal))
                if (c >= 0x80) characters.insert(c);
        }
    }
    return characters;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.atlas SOURCE...\n", argv[0]);
        return 2;
    }
    try {
        const std::set<char32_t> characters = Characters(SourceFiles({argv + 2, argv + argc}));
        FontAtlas atlas(DefaultFontFiles());
        for (char32_t c : characters) atlas.Glyph(c);
        atlas.WriteBaked(argv[1]);
        std::printf("gatehold_bake_font: %zu glyphs of %s, a %dx%d atlas, in %s\n", atlas.glyphCount(),
                    atlas.fontFile().c_str(), atlas.size().x, atlas.size().y, argv[1]);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gatehold_bake_font: %s\n", e.what());
        return 1;
    }
}
