// Feeds a scenario script's commands to the engine as their times come, in the
// desktop front end (the headless runner has its own loop over the same commands).
#pragma once
#include <string>

#include "platform/Engine.h"
#include "platform/headless/ScenarioScript.h"

class ScriptPlayer {
public:
    explicit ScriptPlayer(const ScenarioScript& script) : script_(script) {}
    // After the frame's input began: releases a click made last frame, then applies
    // every command due at `seconds`. False (with `error` set) when a command fails.
    bool Play(Engine& engine, double seconds, std::string& error);

private:
    const ScenarioScript& script_;
    size_t next_ = 0;
    bool releasePending_ = false;
};
