// The JSON report both front ends write at the end of a run: what the run measured,
// the errors it logged and every field the game registered with the engine.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"

using ReportFields = std::vector<std::pair<std::string, std::string>>;

// The report of a run: "scene", then `runFields` (already encoded, in their order),
// then "errors", "time_scale", the player's "speed" and "paused", every stored
// "settings" value, "scene_loads" and the engine's registered fields.
// Read it before the engine shuts down: the game's fields read live objects.
std::string RunReportJson(Engine& engine, const ReportFields& runFields);

// Writes the report to a file, or to standard output for "" and "-"; false when the
// file cannot be written.
bool WriteRunReport(const std::string& target, const std::string& json);
