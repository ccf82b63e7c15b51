/*
 * Puts the translation into the label itself, and tells the game's writing from its own by
 * comparing the label with shown_.
 */
#include "scenes/language/Translated.h"

#include "platform/GameObject.h"
#include "platform/ui/Text.h"

void Translated::Awake() {
    label_ = GetComponent<Text>();
    table_ = &TextTable::Current();
}

void Translated::OnEnable() { Show(); }

void Translated::LateUpdate() { Show(); }

void Translated::Show() {
    Text* label = label_.get();
    if (!label) return;
    Language language = table_->language();
    if (label->text != shown_)
        english_ = label->text;
    else if (language == language_)
        return;
    language_ = language;
    // Translated from english_, not from what is shown, so a switch back to English restores the
    // game's text.
    shown_ = table_->Translate(english_, gameObject().name());
    label->text = shown_;
}
