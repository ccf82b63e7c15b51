/*
 * Applies the script's commands in order once their times come, first letting go of a mouse button
 * held since the last call.
 */
#include "platform/desktop/ScriptPlayer.h"

#include "platform/headless/HeadlessRunner.h"

bool ScriptPlayer::Play(Engine& engine, double seconds, std::string& error) {
    if (releasePending_) {
        engine.input().ReleaseMouse(0);
        releasePending_ = false;
    }
    const auto& commands = script_.commands();
    // The tiny slack admits times that rounding left just above `seconds`.
    for (; next_ < commands.size() && commands[next_].time <= seconds + 1e-9; ++next_)
        if (!HeadlessRunner::Apply(engine, commands[next_], releasePending_, error)) return false;
    return true;
}
