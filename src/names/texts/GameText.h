// One text the player reads, its English and its Chinese; the groups of texts sit beside
// this file, one screen a file, and names/Texts.h gathers them.
#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace texts {


// One text: the English as the game writes it, its Chinese, and the name of the only
// labels it is for (empty: every label; an entry for one label goes first).
struct GameText {
    std::string_view english;
    std::string_view chinese;
    std::string_view label = {};

    static constexpr std::string_view kNumberMark = "{}";

    // The English with `values` (whole numbers or texts) in place of its marks, in order.
    template <class... Values>
    std::string With(const Values&... values) const {
        std::string out;
        std::size_t at = 0;
        auto put = [&](std::string_view value) {
            std::size_t mark = english.find(kNumberMark, at);
            if (mark == std::string_view::npos) return;
            out.append(english.substr(at, mark - at)).append(value);
            at = mark + kNumberMark.size();
        };
        (put(Piece(values)), ...);
        out.append(english.substr(at));
        return out;
    }

private:
    template <class Value>
    static std::string Piece(const Value& value) {
        if constexpr (std::is_integral_v<Value>) {
            return std::to_string(value);
        } else {
            static_assert(std::is_convertible_v<const Value&, std::string_view>, "a text or a whole number");
            return std::string(std::string_view(value));
        }
    }
};

using TextList = std::span<const GameText* const>;

}  // namespace texts
