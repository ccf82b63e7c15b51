// The desktop front end: plays the game in an SDL2/OpenGL window, or, with
// --screenshot, plays a fixed number of seconds at a fixed step and saves a PNG.
#pragma once
#include <string>

#include "platform/Engine.h"
#include "platform/headless/CommandLine.h"
#include "platform/headless/ScenarioScript.h"

// Exit code of a window run that failed: no display, no OpenGL 3.3 context, the
// drawing could not start, or the screenshot was not written.
inline constexpr int kWindowFailedExit = 3;

// Loads `firstScene` and runs until the window closes (or the screenshot is written);
// with --report, writes the run's JSON report (frames, frame times, draw calls) at the
// end, and with --record the script of its input. Returns the process exit code: 0 done,
// 1 the report or the recording cannot be written, 2 the
// script named a widget that does not exist, kWindowFailedExit the window failed.
int RunDesktop(Engine& engine, const CommandLine& cl, const ScenarioScript& script, const std::string& firstScene);
