#include "platform/headless/RunReport.h"

#include <fstream>
#include <iostream>

#include "platform/Json.h"

std::string RunReportJson(Engine& engine, const ReportFields& runFields) {
    ReportFields fields = {{"scene", JsonQuote(engine.activeScene())}};
    fields.insert(fields.end(), runFields.begin(), runFields.end());
    fields.emplace_back("errors", JsonStringArray(engine.log().errors()));
    fields.emplace_back("time_scale", JsonNumber(engine.clock().timeScale));
    fields.emplace_back("scene_loads", JsonNumber(engine.sceneLoads()));
    for (const auto& f : engine.reportFields()) fields.emplace_back(f.name, f.json());
    return JsonObject(fields, true) + "\n";
}

bool WriteRunReport(const std::string& target, const std::string& json) {
    if (target.empty() || target == "-") {
        std::cout << json << std::flush;
        return static_cast<bool>(std::cout);
    }
    std::ofstream out(target);
    out << json;
    return static_cast<bool>(out);
}
