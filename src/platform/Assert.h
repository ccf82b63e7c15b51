// Checks of the engine's preconditions, so that a misuse says what went wrong instead of
// crashing somewhere later. In Debug builds (the sanitizer build is one) a failed check
// is loud: its message goes to standard error and the program aborts where the misuse
// happened. In release a check whose caller can go on with a harmless value logs its
// message once per place and lets the caller skip; a misuse that cannot be skipped
// (reading an object through a dead handle) stops the program in every build.
#pragma once
#include <atomic>
#include <string>

#ifndef NDEBUG
#define GATEHOLD_LOUD_CHECKS 1
#else
#define GATEHOLD_LOUD_CHECKS 0
#endif

namespace engine_check {

inline constexpr bool kLoud = GATEHOLD_LOUD_CHECKS;

// Writes "Engine misuse: <message>" to standard error and aborts.
[[noreturn]] void Fail(const std::string& message);
// A failed check: Fail when loud; otherwise the message goes to the current engine's log
// as an error (to standard error without one), the first time this place fails only.
void Report(std::atomic<bool>& reportedHere, const std::string& message);

// Report with the message `describe(subject)`, made only now: out of line, so a check
// costs its caller a test and a branch, and no room for a text.
template <typename Subject>
[[gnu::cold, gnu::noinline]] void ReportAbout(std::atomic<bool>& reportedHere, std::string (*describe)(Subject),
                                               Subject subject) {
    Report(reportedHere, describe(subject));
}

}  // namespace engine_check

// True when `condition` holds; otherwise reports describe(subject) once for this place (see
// engine_check::Report) and gives false, so the caller can skip:
//   if (!ENGINE_EXPECT(engine, NoEngine, "Time::deltaTime")) return 0.0f;
#define ENGINE_EXPECT(condition, describe, subject)                                          \
    (__builtin_expect(static_cast<bool>(condition), 1)                                       \
         ? true                                                                              \
         : (::engine_check::ReportAbout(                                                     \
                []() -> std::atomic<bool>& {                                                 \
                    static constinit std::atomic<bool> reportedHere{false};                  \
                    return reportedHere;                                                     \
                }(),                                                                         \
                (describe), (subject)),                                                      \
            false))
