// The bridge to the host application for rewarded videos and interstitial adverts. It
// lives from its first creation to the end of the run (later copies destroy themselves);
// the host calls `Call` on its object when a rewarded video has been watched.
#pragma once
#include <optional>

#include "common/SceneInstance.h"
#include "bridge/HostActivity.h"
#include "names/Messages.h"
#include "platform/Component.h"

class IosData : public Component {
public:
    static inline SceneInstance<IosData> _Instance;
    // Which reward the last requested video pays: 1 (30 energy) or 2 (60 energy and the
    // win panel closes); 0 before any request.
    int Videoid = 0;
    // True while an interstitial may be requested (at most one per second of game time).
    bool IsOne = true;
    // The host application's activity; empty until asked for.
    static inline std::optional<HostActivity> s_jo;

    void Awake() override;
    void OnDestroy() override;

    // Asks the host for rewarded video `id`.
    void ShowVideo(int id);
    // Asks the host for an interstitial, unless one was asked for in the last second.
    void ShowInsAD();
    void ShowFullVideo();
    // Host callback: the rewarded video was watched; pays its reward (again on a repeat).
    void Call();
    void IsOneTrue();
    void AndroidSingle();

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::ios_data, IosData, Call),
                     ON_NAMED_MESSAGE(messages::ios_data, IosData, IsOneTrue),
                     ON_NAMED_MESSAGE(messages::ios_data, IosData, ShowVideo),
                     ON_NAMED_MESSAGE(messages::ios_data, IosData, ShowInsAD),
                     ON_NAMED_MESSAGE(messages::ios_data, IosData, ShowFullVideo))

private:
    static void Request(std::string_view method);
};
