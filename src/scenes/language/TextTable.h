// The interface's texts in the player's language. The game writes every text in English,
// through the constants of names/Texts.h, each declared with its Chinese; the table is
// made from those declarations, keyed by the English, and a Translated component on each
// label (ui_kit puts one on every label it makes) shows the label's text in the chosen
// language. Numbers in a text stand for themselves: "Level 12" is found under "Level {}",
// whose Chinese "第{}关" gets the 12 back, so a text made with numbers needs one entry. A
// text without an entry shows as written. Where one English text needs two Chinese ones,
// an entry names the label it is for (the label object's name); it goes before the entry
// for every other label.
//
// English is the default and shows every text exactly as the game writes it, those it
// writes in Chinese ("金币不足") included.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "names/Texts.h"
#include "platform/EngineSystem.h"

class StoreTable;

enum class Language { English, Chinese };

// The language of an engine, kept in the settings table under "language" ("en" or "zh";
// any other value reads as English, with one warning). Made on first use.
class TextTable : public EngineSystem {
public:
    static constexpr const char* kSettingKey = "language";

    TextTable();
    static TextTable& Current();

    // Read from the settings again whenever they changed.
    Language language();
    // Stores the choice; the labels show it from their next update.
    void SetLanguage(Language language);
    // `text` of a label named `label` as the current language shows it.
    std::string Translate(std::string_view text, std::string_view label = {});
    // `text` in Chinese; `found` tells whether the table had it.
    std::string Chinese(std::string_view text, std::string_view label, bool& found) const;

    static const char* Code(Language language);

private:
    void FollowSettings();
    const std::string_view* Find(std::string_view key, std::string_view label) const;

    std::unordered_map<std::string, std::string_view> chinese_;
    const StoreTable* settings_ = nullptr;
    uint64_t settingsVersion_ = 0;
    Language language_ = Language::English;
};
