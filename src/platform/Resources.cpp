// The data folder's resource texts: finding the file, reading it whole, and refusing
// what is not UTF-8 text (a table saved as UTF-16 by a spreadsheet, a binary file).
#include "platform/Resources.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Lines count from 1: the result is one more than the newlines before `pos`.
int LineAt(std::string_view text, size_t pos) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

// Length of the well-formed UTF-8 sequence starting at `pos`, 0 when none does
// (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF, cut short).
size_t SequenceLength(std::string_view text, size_t pos) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[pos + k]); };
    unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // The lead byte alone gives the length: the euro sign, E2 82 AC, takes the 3 branch.
    // Continuation bytes also land on 2 here; the lead check below drops them.
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    unsigned char low = 0x80, high = 0xBF;
    // C0 and C1 could start only overlong forms, and F5 upwards lies beyond U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return 0;
    // Only the second byte's range depends on the lead: E0 80 is overlong, ED A0 begins a
    // surrogate, F4 90 passes U+10FFFF.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    // The length test comes first so that byte(1) is not read past the end.
    if (pos + length > text.size() || byte(1) < low || byte(1) > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
    return length;
}

std::string Hex(unsigned char byte) {
    char hex[5];
    std::snprintf(hex, sizeof hex, "0x%02X", byte);
    return hex;
}

// Why the text is not UTF-8 text, or nothing when it is.
std::optional<std::string> NotText(std::string_view text) {
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        return "the text is UTF-16 or UTF-32 (it starts with a byte-order mark); save it as UTF-8";
    for (size_t pos = 0; pos < text.size();) {
        // NUL is valid UTF-8 and would pass SequenceLength, so it is tested first. This catches
        // UTF-16 without a mark, where "A" is stored as 41 00.
        if (text[pos] == '\0')
            return "the text holds a NUL byte on line " + std::to_string(LineAt(text, pos)) +
                   ", so it is not plain text (UTF-16?); save it as UTF-8";
        size_t length = SequenceLength(text, pos);
        if (length == 0)
            return "the text is not UTF-8: byte " + Hex(static_cast<unsigned char>(text[pos])) + " on line " +
                   std::to_string(LineAt(text, pos)) + " starts no character";
        pos += length;
    }
    return std::nullopt;
}

std::optional<std::string> Refused(std::string* problem, std::string why) {
    if (problem) *problem = std::move(why);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ResourceFolder::LoadText(std::string_view path, std::string* problem) const {
    std::string why;
    std::optional<std::string> text;
    // Overrides match the path exactly as given, so "Cfg/LevelData" and "Cfg/LevelData.csv" are
    // separate keys though both name one file.
    for (const auto& [key, stored] : overrides_)
        if (key == path) text = stored;
    if (!text) text = ReadFile(path, why);
    if (!text) return Refused(problem, why);
    if (auto notText = NotText(*text)) return Refused(problem, *notText);
    return text;
}

std::optional<std::string> ResourceFolder::ReadFile(std::string_view path, std::string& problem) const {
    // Two dots in a row are refused anywhere, even inside a name such as "a..b".
    if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos)
        return Refused(&problem, "the path leaves the data folder");
    std::string file = root_ + "/" + std::string(path);
    if (path.find('.') == std::string_view::npos) file += ".csv";
    std::error_code error;
    fs::file_status status = fs::status(file, error);
    // A missing file can set `error` as well, so this test precedes the general one to give the
    // clearer reason.
    if (status.type() == fs::file_type::not_found)
        return Refused(&problem, "the resource text is missing: there is no file " + file);
    if (error) return Refused(&problem, file + " cannot be read: " + error.message());
    if (fs::is_directory(status)) return Refused(&problem, file + " is a folder, not a text file");
    if (!fs::is_regular_file(status)) return Refused(&problem, file + " is not a regular file");
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<size_t>(fs::file_size(file, error)), '\0');
    // A short read sets the stream's fail state, so a partly read text is refused; an empty file
    // reads zero bytes and gives an empty text.
    if (error || !in || !in.read(text.data(), static_cast<std::streamsize>(text.size())))
        return Refused(&problem, file + " cannot be read");
    return text;
}

void ResourceFolder::SetText(std::string path, std::string text) {
    // Replacing in place keeps one entry per path.
    for (auto& [key, value] : overrides_)
        if (key == path) {
            value = std::move(text);
            return;
        }
    overrides_.emplace_back(std::move(path), std::move(text));
}
