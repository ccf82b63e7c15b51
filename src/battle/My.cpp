/*
 * Takes the castle from full hit points to the end of the game-over countdown. TakeDamage lowers
 * hp until Die starts a coroutine that shows the game-over panel after a delay. Update does not
 * look at fallen_: it polls whether that panel is active and only then runs the countdown, which
 * ends in UIManager's OverBtn.
 */
#include "battle/My.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "battle/GameManager.h"
#include "names/EndPanelWidgets.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/PrefKeys.h"
#include "ui/AndroidTouch.h"
#include "ui/UIManager.h"

namespace {

constexpr double kGameOverDelay = 1.1;
// Where a castle that may not fall stops.
constexpr float kLastHitPoint = 1.0f;
// The game-over panel holds its countdown image at this child, the number at that child's child 0.
constexpr int kCountdownChild = widgets::over::kClockChild;

}  // namespace

// bigCB is a percentage added to the base: 20 with a base of 150 gives (0.2 + 1) × 150 = 180.
float My::StartingHp(int bigCB, int baseHp) {
    return (static_cast<float>(bigCB) / 100.0f + 1.0f) * static_cast<float>(baseHp);
}

void My::Awake() { _Instance = this; }

void My::Start() {
    int bigCB = prefs::BigCB.Get();
    hp = StartingHp(bigCB, prefs::MyHP.Get());
    if (GameManager::DebugOn()) {
        std::ostringstream tier;
        tier << static_cast<float>(bigCB) / 100.0f;
        Debug::Log(tier.str());
    }
    totalHp = hp;
    hpSlider = GetComponentInChildren<Slider>(true);
    // Keeps the full length before Update lowers m_CD_Left, because RunCountdown divides by it.
    Tempm_CD_Left = m_CD_Left;
}

void My::TakeDamage(float damage) {
    if (hp <= 0.0f) return;
    const float before = hp;
    hp -= damage;
    // With 5 hit points left, a hit of 20 stops at 1, so Die is not reached.
    if (!canFall) hp = std::max(hp, kLastHitPoint);
    // Books only what was really lost: a hit of 25 on 10 hit points books 10. Healing books a
    // negative amount.
    damageTaken_.Book(static_cast<double>(before - std::max(hp, 0.0f)));
    GameManager::DebugLog("受伤特效");
    if (Slider* bar = hpSlider.get()) bar->SetValue(hp / totalHp);
    if (hp <= 0.0f) Die();
}

void My::Die() {
    fallen_ = true;
    GameManager::DebugLog("游戏结束");
    if (AndroidTouch* touch = AndroidTouch::_Instance.get()) touch->UIBool = false;
    StartCoroutine(Time0());
}

Routine My::Time0() {
    co_await WaitSeconds{kGameOverDelay};
    if (UIManager* ui = UIManager::_Instance.get())
        if (GameObject* panel = ui->Over.get()) panel->SetActive(true);
}

void My::Update() {
    if (GameOverShown()) RunCountdown();
}

bool My::GameOverShown() const {
    UIManager* ui = UIManager::_Instance.get();
    GameObject* panel = ui ? ui->Over.get() : nullptr;
    return panel && panel->activeInHierarchy();
}

// Call only after GameOverShown returned true: it has checked the UIManager and the panel
// dereferenced here.
void My::RunCountdown() {
    m_CD_Left -= Time::deltaTime();
    Transform& panel = UIManager::_Instance->Over->transform();
    if (panel.childCount() > kCountdownChild) {
        Transform& clock = panel.GetChild(kCountdownChild);
        if (auto* image = clock.gameObject().GetComponent<Image>())
            image->SetFillAmount(Tempm_CD_Left > 0.0f ? m_CD_Left / Tempm_CD_Left : 0.0f);
        // The cast drops the fraction, so 3.9 seconds reads 3 and the last second reads 0.
        if (clock.childCount() > 0)
            if (auto* number = clock.GetChild(0).gameObject().GetComponent<Text>())
                number->text = std::to_string(static_cast<int>(m_CD_Left));
    }
    if (m_CD_Left > 0.0f) return;
    m_CD_Left = 0.0f;
    UIManager::_Instance->OverBtn();
}
