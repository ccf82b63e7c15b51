// The page's program: the game's content on the browser front end. The data folder is
// packed beside the program and mounted at /data; progress is kept in the page's storage,
// sound plays through Web Audio, and the page shows the simulated adverts.
#include <cstdio>
#include <memory>
#include <random>

#include "WebHost.h"
#include "platform/Engine.h"
#include "platform/web/WebApp.h"
#include "scenes/GameContent.h"

namespace {

// The page's claim on the progress (web/page.js) names the store the same way.
constexpr const char* kStoreName = "gatehold";

extern "C" void gatehold_page_message(const char* text);

// A second tab, or a page kept from its storage, is told on the page and does not start.
bool OpenStore(Engine& engine) {
    try {
        engine.SetStore(std::make_unique<SettingsStore>(kStoreName, StoreAccess::TheRunOnly));
        return true;
    } catch (const StoreError& e) {
        std::fprintf(stderr, "gatehold: %s\n", e.what());
        gatehold_page_message((std::string("Gatehold cannot start: ") + e.what() + ".").c_str());
        return false;
    }
}

}  // namespace

int main() {
    // Both live as long as the page: the browser calls the frames after main returns.
    auto engine = std::make_unique<Engine>(EngineSettings{.seed = std::random_device{}(), .dataDir = "/data"});
    RegisterGameContent(*engine);
    if (!OpenStore(*engine)) return 1;
    engine->SetHost(std::make_unique<WebHost>());
    auto app = std::make_unique<WebApp>(*engine, "#canvas");
    if (!engine->LoadSceneNow(FirstSceneName())) {
        std::fprintf(stderr, "gatehold: the first scene '%s' is not registered\n", FirstSceneName());
        return 1;
    }
    if (!app->Start()) return 1;
    app.release();
    engine.release();
    return 0;
}
