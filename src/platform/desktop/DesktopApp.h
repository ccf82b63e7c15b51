// The desktop front end: plays the game in an SDL2/OpenGL window, or, with
// --screenshot, plays a fixed number of seconds at a fixed step and saves a PNG.
#pragma once
#include <string>

#include "platform/Engine.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/headless/CommandLine.h"
#include "platform/headless/ScenarioScript.h"


// Loads `firstScene` and runs until the window closes (or the screenshot is written);
// with --report, writes the run's JSON report (frames, frame times, draw calls) at the
// end, and with --record the script of its input. Returns the process exit code: 0 done,
// 1 the report or the recording cannot be written, 2 the
// script named a widget that does not exist, kWindowFailedExit the window failed.
int RunDesktop(Engine& engine, const CommandLine& cl, const ScenarioScript& script, const std::string& firstScene);
