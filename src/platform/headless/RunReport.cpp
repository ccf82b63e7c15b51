#include "platform/headless/RunReport.h"

#include <fstream>
#include <iostream>

#include "platform/Json.h"

namespace {

std::string JsonValue(const StoreTable::Value& value) {
    // Integers pass through a double, which holds them exactly up to 2^53 in size.
    if (auto i = std::get_if<int64_t>(&value)) return JsonNumber(static_cast<double>(*i));
    if (auto d = std::get_if<double>(&value)) return JsonNumber(*d);
    // Only a string may be left here; std::get throws for any other type.
    return JsonQuote(std::get<std::string>(value));
}

// Every key of the settings table as it is stored, in key order.
std::string SettingsJson(const StoreTable& settings) {
    ReportFields fields;
    for (const auto& [key, value] : settings.Entries()) fields.emplace_back(key, JsonValue(value));
    return JsonObject(fields);
}

}  // namespace

std::string RunReportJson(Engine& engine, const ReportFields& runFields) {
    ReportFields fields = {{"scene", JsonQuote(engine.activeScene())}};
    fields.insert(fields.end(), runFields.begin(), runFields.end());
    fields.emplace_back("errors", JsonStringArray(engine.log().errors()));
    fields.emplace_back("time_scale", JsonNumber(engine.clock().timeScale));
    fields.emplace_back("speed", JsonNumber(engine.clock().playerSpeed));
    // The bare words are already JSON literals and need no quoting.
    fields.emplace_back("paused", engine.clock().paused ? "true" : "false");
    fields.emplace_back("settings", SettingsJson(engine.store().settings()));
    fields.emplace_back("scene_loads", JsonNumber(engine.sceneLoads()));
    for (const auto& f : engine.reportFields()) fields.emplace_back(f.name, f.json());
    return JsonObject(fields, true) + "\n";
}

// A full disk tells only when the buffered text goes out: the stream is judged after
// its flush, and a file after it is closed.
bool WriteRunReport(const std::string& target, const std::string& json) {
    if (target.empty() || target == "-") {
        std::cout << json << std::flush;
        return static_cast<bool>(std::cout);
    }
    std::ofstream out(target);
    out << json;
    out.close();
    return !out.fail();
}
