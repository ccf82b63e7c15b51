#include "scenes/battle/BattleScene.h"

#include <vector>

#include "battle/EnemyManager.h"
#include "battle/GameManager.h"
#include "bridge/BridgeObjects.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "scenes/battle/BattleCanvas.h"
#include "scenes/panels/CastleTiers.h"
#include "scenes/battle/Battlefield.h"
#include "scenes/battle/HelpOverlay.h"
#include "scenes/templates/EnemyTemplates.h"
#include "scenes/battle/ShopBar.h"
#include "scenes/battle/TurretMounts.h"
#include "scenes/templates/TurretTemplates.h"
#include "sound/Audioman.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundTemplates.h"
#include "turrets/GunManager.h"
#include "ui/Hotkeys.h"
#include "ui/SaveNotice.h"
#include "ui/UIManager.h"

namespace {

void SoundObjects() {
    SetUpAudioman(GameObject::Create("Audioman").AddComponent<Audioman>());
    GameObject::Create("MusicPlayer").AddComponent<MusicPlayer>().ga = SoundTemplate("ga");
}

// The spawner's object holds nothing but the enemies it releases.
EnemyManager& Spawner() {
    EnemyManager& spawner = GameObject::Create("EnemyManager").AddComponent<EnemyManager>();
    spawner.GameArr = MakeEnemyTemplates(false);
    spawner.GameBoosArr = MakeEnemyTemplates(true);
    return spawner;
}

void SetTurretTemplates(GameManager& bootstrap, const TurretTemplates& templates) {
    bootstrap.T1 = templates[0];
    bootstrap.T2 = templates[1];
    bootstrap.T3 = templates[2];
    bootstrap.T4 = templates[3];
    bootstrap.T5 = templates[4];
    bootstrap.T6 = templates[5];
}

}  // namespace

void BuildBattleScene() {
    SoundObjects();
    CreateBridgeObjects();
    BuildBattlefield();
    GameObject& castle = BuildCastle();
    std::vector<ObjectRef> mounts = BuildTurretMounts(castle);
    BuildCameraRig();
    // The canvas before the spawner: every enemy looks "Canvasui" up by name on its
    // start, and a search by name walks the scene in creation order. It holds UPickup,
    // which must register before the bootstrap places the owned turrets' cards.
    BattleCanvas canvas = BuildBattleCanvas(mounts);
    BuildCastleTiers(castle, *canvas.canvas->GetComponent<UIManager>());
    canvas.canvas->AddComponent<SaveNotice>();
    canvas.canvas->AddComponent<Hotkeys>().help = &BuildHelpOverlay(*canvas.canvas);
    BuildDragLayer();
    EnemyManager& spawner = Spawner();
    GameObject::Create("GunManager").AddComponent<GunManager>();
    // The bootstrap acts in its Awake, once the whole scene is built: it loads the
    // tables and creates the turrets under Gun.
    GameManager& bootstrap = GameObject::Create("GameManager").AddComponent<GameManager>();
    bootstrap.Gun = &GameObject::Create("Gun");
    SetTurretTemplates(bootstrap, MakeTurretTemplates());
    bootstrap.CoinText = canvas.coinCounter;
    bootstrap.EnergyText = canvas.energyCounter;
    spawner.EnemyText = canvas.levelLabel;
    spawner.WinUI = canvas.winPanel;
}
