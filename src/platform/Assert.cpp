/*
 * Turns a broken precondition into a message: Report hands it to Fail, which ends the program, in
 * loud builds, and otherwise writes it once per place and returns.
 */
#include "platform/Assert.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Engine.h"

namespace engine_check {

void Fail(const std::string& message) {
    std::fprintf(stderr, "Engine misuse: %s\n", message.c_str());
    std::fflush(stderr);
    std::abort();
}

void Report(std::atomic<bool>& reportedHere, const std::string& message) {
    if (kLoud) Fail(message);
    // The exchange reads and sets the flag in one step, so when several threads fail here together
    // only one writes.
    if (reportedHere.exchange(true)) return;
    if (Engine::HasCurrent())
        Engine::Current().log().Write(LogLevel::Error, "Engine misuse: " + message);
    else
        std::fprintf(stderr, "Engine misuse: %s\n", message.c_str());
}

}  // namespace engine_check
