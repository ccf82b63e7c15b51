// Object paths joined from widget names. A panel's header spells each name once; a
// path through several of them is joined from those names at compile time, so a
// renamed widget renames every path that runs through it. Standard library only: the
// game, the scene builders, the autoplay player and the tests all include these.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace widgets {

template <const std::string_view&... Parts>
struct JoinedPath {
    static_assert(sizeof...(Parts) > 0, "a path has at least one name");
    static constexpr std::size_t kSize = (Parts.size() + ...) + sizeof...(Parts) - 1;
    static constexpr std::array<char, kSize + 1> kChars = [] {
        std::array<char, kSize + 1> chars{};
        std::size_t at = 0;
        auto append = [&](std::string_view part) {
            if (at > 0) chars[at++] = '/';
            for (char c : part) chars[at++] = c;
        };
        (append(Parts), ...);
        return chars;
    }();
    static constexpr std::string_view kValue{kChars.data(), kSize};
};

// The names joined with "/": Path<kCanvas, kPanel> is "Canvasui/Reinforce".
template <const std::string_view&... Parts>
inline constexpr std::string_view Path = JoinedPath<Parts...>::kValue;

// A path built at run time, for widgets numbered in a row ("Cell" + 3).
inline std::string Numbered(std::string_view prefix, int number) { return std::string(prefix) + std::to_string(number); }
inline std::string Under(std::string_view parent, std::string_view child) {
    return std::string(parent) + "/" + std::string(child);
}

}  // namespace widgets
