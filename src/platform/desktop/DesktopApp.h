// The desktop front end: plays the game in an SDL2/OpenGL window, or, with
// --screenshot, plays a fixed number of seconds at a fixed step and saves a PNG.
#pragma once
#include <string>

#include "platform/Engine.h"
#include "platform/headless/CommandLine.h"
#include "platform/headless/ScenarioScript.h"

// Loads `firstScene` and runs until the window closes (or the screenshot is written).
// Returns the process exit code: 0 done, 1 the window or the screenshot failed,
// 2 the script named a widget that does not exist.
int RunDesktop(Engine& engine, const CommandLine& cl, const ScenarioScript& script, const std::string& firstScene);
