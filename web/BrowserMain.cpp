// The page's program: the game's content on the browser front end. The data folder is
// packed beside the program and mounted at /data; progress is kept in memory and sounds
// are not played yet.
#include <cstdio>
#include <memory>

#include "bridge/DesktopHost.h"
#include "platform/Audio.h"
#include "platform/ClipCatalog.h"
#include "platform/Engine.h"
#include "platform/web/WebApp.h"
#include "scenes/GameContent.h"

int main() {
    // Both live as long as the page: the browser calls the frames after main returns.
    auto engine = std::make_unique<Engine>(EngineSettings{.dataDir = "/data"});
    RegisterGameContent(*engine);
    // The desktop's simulated advert, with the same callbacks, until the page shows its own.
    engine->SetHost(std::make_unique<DesktopHost>());
    // The clips are known by name and length, as in a headless run, until the page plays them.
    LoadClipCatalog(static_cast<RecordingAudio&>(engine->audio()), "/data");
    if (!engine->LoadSceneNow(FirstSceneName())) {
        std::fprintf(stderr, "gatehold: the first scene '%s' is not registered\n", FirstSceneName());
        return 1;
    }
    auto app = std::make_unique<WebApp>(*engine, "#canvas");
    if (!app->Start()) return 1;
    app.release();
    engine.release();
    return 0;
}
