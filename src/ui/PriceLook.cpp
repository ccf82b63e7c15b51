#include "ui/PriceLook.h"

#include <utility>

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/Wallet.h"

// Runs once at once, so a panel that opens shows its looks in that frame.
void PriceLook::OnEnable() { StartCoroutine(Follow()); }

bool PriceLook::Unaffordable() const {
    if (!price) return false;
    const std::optional<std::int64_t> now = price();
    return now && !prefs::CanPay(purse, *now);
}

// Routines step after the pointer events and the delayed calls of the frame.
Routine PriceLook::Follow() {
    while (true) {
        Show(Unaffordable());
        co_await NextFrame{};
    }
}

void PriceLook::Show(bool unavailable) {
    if (unavailable == dimmed_) return;
    Image* picture = face.get();
    Text* label = priceText.get();
    if (unavailable) {
        if (picture) faceColor_ = picture->color;
        if (label) textColor_ = label->color;
    }
    if (picture) picture->color = unavailable ? faceColor_ * kDimFace : faceColor_;
    if (label) label->color = unavailable ? shortColor : textColor_;
    dimmed_ = unavailable;
}

PriceLook& WatchPrice(GameObject& button, Text* priceText, prefs::IntKey purse, PriceLook::PriceOf price,
                      glm::vec4 shortColor) {
    PriceLook& look = button.AddComponent<PriceLook>();
    look.face = button.GetComponent<Image>();
    look.priceText = priceText;
    look.purse = purse;
    look.price = std::move(price);
    look.shortColor = shortColor;
    return look;
}
