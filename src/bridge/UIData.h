// The second bridge to the host application: table-screen adverts in three forms, the
// host's "MirtStar" call and quitting, the host's advert switch (`SwitchPay`), and two
// queries: whether today is a day not seen before, and a percentage chance. Like
// IosData it lives from its first creation to the end of the run.
#pragma once
#include <ctime>
#include <optional>
#include <string>

#include "common/SceneInstance.h"
#include "bridge/HostActivity.h"
#include "names/Messages.h"
#include "platform/Component.h"

class UIData : public Component {
public:
    static inline SceneInstance<UIData> _Instance;
    // The number the host last sent through SwitchPay.
    int Switch = 0;
    // The host application's activity, kept by this bridge itself; empty until asked for.
    static inline std::optional<HostActivity> s_jo;

    void Awake() override;
    void OnDestroy() override;

    void ShowAd();
    void ShowAdXX();
    void ShowAdZS();
    void ZorvaStar();
    void QuitGame();
    // Host callback: `b` holds a whole number; any other text changes nothing.
    void SwitchPay(std::string b);
    // True on the first call of a day not yet recorded under "AllDay" (and records it).
    bool isNewDay();
    // True with a chance of (id - 1) in 100: a draw r in 1..100 below id.
    bool Probability(int id);
    void AndroidSingle();

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::ui_data, UIData, ShowAd),
                     ON_NAMED_MESSAGE(messages::ui_data, UIData, ShowAdXX),
                     ON_NAMED_MESSAGE(messages::ui_data, UIData, ShowAdZS),
                     ON_NAMED_MESSAGE(messages::ui_data, UIData, ZorvaStar),
                     ON_NAMED_MESSAGE(messages::ui_data, UIData, QuitGame),
                     ON_NAMED_MESSAGE(messages::ui_data, UIData, SwitchPay))

private:
    static void Request(std::string_view method, std::vector<std::string> args = {});
};

// A date as the device's long date format writes it: "Monday, June 15, 2009".
std::string LongDate(const std::tm& date);
