// On a label: shows the label's text in the player's language (see TextTable). The game
// keeps writing English; whenever the label's text is not the one this component last
// showed, it is taken as the new English text. Runs after every Update, and when the
// label is shown, so a panel opens in the chosen language.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "scenes/language/TextTable.h"

class Text;

class Translated : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    // The label's text as the game wrote it.
    const std::string& english() const { return english_; }

private:
    void Show();

    Ref<Text> label_;
    TextTable* table_ = nullptr;  // the engine's; it lives as long as the engine
    std::string english_;
    std::string shown_;
    Language language_ = Language::English;
};
