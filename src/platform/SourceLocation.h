// Where in the code a call came from (file, line, function), for the engine's reports of
// misuse. It is std::source_location where the standard library has one the compiler can
// fill; clang 14 over GCC 12's library (the fuzzers) and Emscripten's libc++ 13 (the web
// build) have none, so the same type is made here from the compiler's __builtin_FILE and
// friends, which every one of those compilers has.
#pragma once
#include <version>
#if defined(__cpp_lib_source_location)
#include <source_location>
#endif
#include <cstdint>

#if defined(__cpp_lib_source_location)
using SourceLocation = std::source_location;
#else
struct SourceLocation {
    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            const char* function = __builtin_FUNCTION(),
                                            std::uint_least32_t line = __builtin_LINE()) noexcept {
        SourceLocation here;
        here.file_ = file;
        here.function_ = function;
        here.line_ = line;
        return here;
    }
    constexpr std::uint_least32_t line() const noexcept { return line_; }
    constexpr std::uint_least32_t column() const noexcept { return 0; }
    constexpr const char* file_name() const noexcept { return file_; }
    constexpr const char* function_name() const noexcept { return function_; }

private:
    const char* file_ = "";
    const char* function_ = "";
    std::uint_least32_t line_ = 0;
};
#endif
