/*
 * Passes advert requests to the host application and pays out when it reports back. A video
 * request stores its id before the host is called, because the later callback brings no id and
 * Call reads the stored one. Interstitials pass through a flag that a timed message sets again.
 */
#include "bridge/IosData.h"

#include "battle/GameWin.h"
#include "bridge/RunSingleton.h"
#include "names/Messages.h"
#include "platform/Debug.h"
#include "platform/Store.h"

namespace {
constexpr float kInterstitialGapSeconds = 1.0f;
constexpr int kSmallVideoEnergy = 30;
constexpr int kWinVideoEnergy = 60;

void AddEnergy(int amount) { PlayerPrefs::SetInt("Energy", PlayerPrefs::GetInt("Energy") + amount); }
}  // namespace

void IosData::Awake() {
    KeepFirstForRun(_Instance, *this);
    AndroidSingle();
}

// The first instance lives until the run ends; with it goes the host reference.
void IosData::OnDestroy() { ReleaseFirstForRun(_Instance, *this, s_jo); }

void IosData::AndroidSingle() { HostActivity::AttachOnce(s_jo); }

void IosData::Request(std::string_view method) {
    if (s_jo) s_jo->CallStatic(method);
}

void IosData::ShowVideo(int id) {
    Videoid = id;
    Request(messages::host::ShowVideo);
}

void IosData::ShowInsAD() {
    if (!IsOne) return;
    // Cleared before the request, so a second call within the second stops at the test above; the
    // delayed IsOneTrue message reopens it.
    IsOne = false;
    Invoke(messages::ios_data::IsOneTrue, kInterstitialGapSeconds);
    Request(messages::host::ShowInsAD);
    Debug::Log("===========插屏");
}

void IosData::IsOneTrue() { IsOne = true; }

void IosData::ShowFullVideo() {}

void IosData::Call() {
    if (Videoid == 2) {
        // Energy is added before the panel is looked up, so it is paid even when no win panel is
        // live.
        AddEnergy(kWinVideoEnergy);
        if (GameWin* panel = GameWin::_Instance.get()) panel->Call();
    } else if (Videoid == 1) {
        AddEnergy(kSmallVideoEnergy);
    }
}
