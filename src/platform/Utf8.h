// UTF-8 text as the code points it spells: the game's texts are UTF-8 (English and
// Chinese), the renderer and anything that reckons a text's lines read code points.
#pragma once
#include <string>
#include <string_view>

// Decodes UTF-8 (invalid bytes become U+FFFD).
std::u32string DecodeUtf8(std::string_view text);
