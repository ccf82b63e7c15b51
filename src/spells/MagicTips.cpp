/*
 * Shows a refusal text and hides it again through a delayed Close message.
 */
#include "spells/MagicTips.h"

#include "names/Messages.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

void MagicTips::Awake() {
    _Instance = this;
    Close();
}

void MagicTips::ShowMagicTips(std::string st) {
    if (Text* line = GetComponent<Text>()) {
        line->text = std::move(st);
        line->SetEnabled(true);
    }
    // Drops the earlier tip's pending Close: a tip at 0.6 s after one at 0 s would otherwise
    // vanish at 1.0 s instead of 1.6 s.
    CancelInvoke(messages::spell_tips::Close);
    Invoke(messages::spell_tips::Close, kShowSeconds);
}

void MagicTips::Close() {
    if (Text* line = GetComponent<Text>()) line->SetEnabled(false);
}
