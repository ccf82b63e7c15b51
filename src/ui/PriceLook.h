// How a button with a price looks: unavailable (its face dimmed, its price text red)
// while the purse (the coins, or the energy for a spell) does not cover the price, and as
// built otherwise. Only the look changes: the button stays pressable, so a press still
// gets its refusal ("Short Coins", "MP Low"). An item with no price left (a maxed one) is
// never unavailable.
//
// The look is checked every frame after the updates, the pointer events and the delayed
// calls, so a purchase dims it in the frame of the click and coins or energy that arrive
// light it in the frame they arrive (a reward's flight or a host callback that ends after
// the check shows on the next frame).
#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "progress/PrefKeys.h"

class GameObject;
class Image;
class Text;

class PriceLook : public Component {
public:
    // The price now; none when there is nothing left to buy.
    using PriceOf = std::function<std::optional<std::int64_t>()>;

    // What an unavailable face is multiplied by: as dark as the interface's disabled
    // buttons, still opaque.
    static constexpr glm::vec4 kDimFace{0.6f, 0.6f, 0.6f, 1.0f};
    // An unavailable price on a light face, and on the dark spell bar.
    static constexpr glm::vec4 kShortOnLight{0.72f, 0.02f, 0.02f, 1.0f};
    static constexpr glm::vec4 kShortOnDark{1.0f, 0.38f, 0.32f, 1.0f};

    prefs::IntKey purse = prefs::Coin;
    PriceOf price;
    // The face is the button's own picture.
    Ref<Image> face;
    Ref<Text> priceText;
    glm::vec4 shortColor = kShortOnLight;

    void OnEnable() override;

    // Whether the purse falls short of the price now.
    bool Unaffordable() const;
    // Whether the button shows as unavailable.
    bool Dimmed() const { return dimmed_; }

private:
    Routine Follow();
    void Show(bool unavailable);

    bool dimmed_ = false;
    // The colours as built, given back when the button is available again.
    glm::vec4 faceColor_{1.0f};
    glm::vec4 textColor_{1.0f};
};

// Gives `button` (whose Image is its face) the look of its price `price` paid from
// `purse`; `priceText` may be null (no price on the button).
PriceLook& WatchPrice(GameObject& button, Text* priceText, prefs::IntKey purse, PriceLook::PriceOf price,
                      glm::vec4 shortColor = PriceLook::kShortOnLight);
