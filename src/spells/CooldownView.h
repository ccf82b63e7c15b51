// The cooldown overlay of a spell button as every spell lays it out: the image of the
// button's first child, filled in proportion to the time left, and the countdown text
// found in its second child or below it.
#pragma once
#include <string>

#include "platform/Ref.h"

class GameObject;
class Image;
class Text;

namespace cooldown_view {

// The overlay image of the first child; empty when there is none.
Ref<Image> OverlayOf(const GameObject& button);
// The countdown text of the second child or its descendants; empty when there is none.
Ref<Text> CountdownOf(const GameObject& button);
// Shows (fill 1 and the countdown) or hides both; a missing part is skipped.
void Show(const Ref<Image>& overlay, const Ref<Text>& countdown);
void Hide(const Ref<Image>& overlay, const Ref<Text>& countdown);
// Fill `left` / `total` and the text of `left` with one decimal.
void Write(const Ref<Image>& overlay, const Ref<Text>& countdown, float left, float total);
// Seconds with one decimal, halves rounded away from zero: 12.25 -> "12.3".
std::string FormatSeconds(float seconds);

}  // namespace cooldown_view
