#include "battle/GameWin.h"

#include "bridge/IosData.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Toggle.h"
#include "progress/PrefKeys.h"

void GameWin::Awake() {
    if (!_Instance)
        _Instance = this;
    else if (!_Instance.Is(this))
        Destroy(&gameObject());
}

void GameWin::OnEnable() {
    if (Toggle* toggle = MyTogg.get()) toggle->SetIsOn(true);
}

void GameWin::Btn() {
    Toggle* toggle = MyTogg.get();
    if (toggle && toggle->isOn()) {
        // The bridge pays the video's energy and closes the panel when the host reports it watched.
        if (IosData* bridge = IosData::_Instance.get()) bridge->ShowVideo(kVideoNumber);
        return;
    }
    prefs::Energy.Set(prefs::Energy.Get() + kDirectEnergy);
    Call();
}

void GameWin::Call() {
    Time::SetTimeScale(1.0f);
    gameObject().SetActive(false);
}
