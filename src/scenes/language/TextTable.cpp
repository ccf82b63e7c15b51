/*
 * Turns an English text into Chinese in two tries: the text as it stands, then the text with each
 * number swapped for a mark, whose Chinese gets the numbers back. The map is filled once in the
 * constructor, after the static_asserts have checked the declarations it is made from. The
 * language is read through FollowSettings, which goes back to the settings table only when the
 * table or its version is a different one.
 */
#include "scenes/language/TextTable.h"

#include <vector>

#include "platform/Engine.h"
#include "platform/Store.h"

namespace {

constexpr std::string_view kNumberMark = texts::GameText::kNumberMark;

// What keeps the table whole, checked as it is compiled: every text has its Chinese, the
// same number of marks in both languages, and no English text (for the same labels) is
// given two different Chinese ones.
constexpr size_t MarksIn(std::string_view text) {
    size_t marks = 0;
    for (size_t at = text.find(kNumberMark); at != std::string_view::npos; at = text.find(kNumberMark, at + 1)) ++marks;
    return marks;
}

// Only the number of marks is compared. FillNumbers hands numbers out by position, so the Chinese
// has to want them in the same order as the English.
constexpr bool EveryTextHasItsChinese() {
    for (texts::TextList group : texts::kAllGroups)
        for (const texts::GameText* text : group)
            if (text->english.empty() || text->chinese.empty() || MarksIn(text->english) != MarksIn(text->chinese))
                return false;
    return true;
}

// The same English may have two Chinese texts under different labels. A repeat with the same
// Chinese passes too, and the constructor's emplace then keeps the first.
constexpr bool NoTextHasTwoChinese() {
    for (texts::TextList group : texts::kAllGroups)
        for (const texts::GameText* a : group)
            for (texts::TextList other : texts::kAllGroups)
                for (const texts::GameText* b : other)
                    if (a->english == b->english && a->label == b->label && a->chinese != b->chinese) return false;
    return true;
}

static_assert(EveryTextHasItsChinese(), "a text in names/Texts.h lacks its Chinese or one of its numbers");
static_assert(NoTextHasTwoChinese(), "an English text in names/Texts.h has two Chinese ones: give one a label");

// The map's key of an entry for one label's name.
std::string ForLabel(std::string_view label, std::string_view english) {
    // The control character keeps the two parts apart: without it "ab" + "c" and "a" + "bc" would
    // make one key.
    return std::string(label) + '\x1f' + std::string(english);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A run of digits with an optional decimal part ("12", "0.5"), starting at `at`.
size_t NumberLength(std::string_view text, size_t at) {
    size_t end = at;
    while (end < text.size() && IsDigit(text[end])) ++end;
    // The point counts only with a digit after it, so "12." gives 2 and leaves the full stop in
    // the text, while "0.5" gives 3.
    if (end + 1 < text.size() && text[end] == '.' && IsDigit(text[end + 1])) {
        ++end;
        while (end < text.size() && IsDigit(text[end])) ++end;
    }
    return end - at;
}

// The text's key, each number replaced by the mark, and the numbers in their order.
std::string KeyOf(std::string_view text, std::vector<std::string_view>& numbers) {
    std::string key;
    for (size_t at = 0; at < text.size();) {
        if (!IsDigit(text[at])) {
            key += text[at++];
            continue;
        }
        size_t length = NumberLength(text, at);
        // These are views into the caller's text, which must outlive `numbers`.
        numbers.push_back(text.substr(at, length));
        key += kNumberMark;
        at += length;
    }
    return key;
}

// The Chinese of a key with the text's numbers put back, in their order.
std::string FillNumbers(std::string_view chinese, const std::vector<std::string_view>& numbers) {
    std::string out;
    size_t next = 0;
    for (size_t at = 0; at < chinese.size();) {
        // With no numbers left a mark is copied as it stands, so a text found whole comes back
        // unchanged.
        if (chinese.substr(at, kNumberMark.size()) == kNumberMark && next < numbers.size()) {
            out += numbers[next++];
            at += kNumberMark.size();
        } else {
            out += chinese[at++];
        }
    }
    return out;
}

}  // namespace

TextTable::TextTable() {
    for (texts::TextList group : texts::kAllGroups)
        for (const texts::GameText* text : group)
            if (!text->chinese.empty())
                chinese_.emplace(
                    text->label.empty() ? std::string(text->english) : ForLabel(text->label, text->english),
                    text->chinese);
}

TextTable& TextTable::Current() { return Engine::Current().System<TextTable>(); }

const char* TextTable::Code(Language language) { return language == Language::Chinese ? "zh" : "en"; }

void TextTable::FollowSettings() {
    const StoreTable& settings = Engine::Current().store().settings();
    // The address is compared as well, since another settings table could carry the same version
    // number. settings_ starts null, so the first call reads.
    if (&settings == settings_ && settings.version() == settingsVersion_) return;
    settings_ = &settings;
    settingsVersion_ = settings.version();
    std::string code = settings.GetString(kSettingKey, Code(Language::English));
    language_ = code == Code(Language::Chinese) ? Language::Chinese : Language::English;
    if (code != Code(Language::English) && code != Code(Language::Chinese))
        settings.ReportUnusable(kSettingKey, "\"en\" or \"zh\"");
}

Language TextTable::language() {
    FollowSettings();
    return language_;
}

void TextTable::SetLanguage(Language language) {
    // language_ is left alone here; the next language() call takes up the change through
    // FollowSettings.
    Engine::Current().store().settings().SetString(kSettingKey, Code(language));
}

std::string TextTable::Translate(std::string_view text, std::string_view label) {
    bool found = false;
    return language() == Language::Chinese ? Chinese(text, label, found) : std::string(text);
}

// Tries the label's own entry first, then the general one; null when neither is there.
const std::string_view* TextTable::Find(std::string_view key, std::string_view label) const {
    if (!label.empty())
        if (auto it = chinese_.find(ForLabel(label, key)); it != chinese_.end()) return &it->second;
    auto it = chinese_.find(std::string(key));
    return it == chinese_.end() ? nullptr : &it->second;
}

std::string TextTable::Chinese(std::string_view text, std::string_view label, bool& found) const {
    const std::string_view* chinese = Find(text, label);
    std::vector<std::string_view> numbers;
    if (!chinese) {
        std::string key = KeyOf(text, numbers);
        // Without a number the key equals the text, which was just looked up. "Level 12" becomes
        // "Level {}" with "12" kept, finds "第{}关" and returns "第12关".
        if (!numbers.empty()) chinese = Find(key, label);
    }
    found = chinese != nullptr;
    return found ? FillNumbers(*chinese, numbers) : std::string(text);
}
