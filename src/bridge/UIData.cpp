/*
 * Forwards advert, star and quit calls to the host application, takes a number back from it, and
 * answers two local queries. Outgoing calls go through Request, which needs the shared activity
 * that Awake obtains. The new-day query works on stored text alone and needs no host.
 */
#include "bridge/UIData.h"

#include "battle/GameManager.h"
#include "bridge/RunSingleton.h"
#include "config/GameTool.h"
#include "names/Messages.h"
#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/Store.h"

namespace {

constexpr const char* kCallingHost = "开始调用安卓";

std::string Today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return LongDate(local);
}

}  // namespace

// strftime supplies only the names; day and year are added by hand, so the day has no leading
// zero. tm_year counts from 1900: 109 gives 2009.
std::string LongDate(const std::tm& date) {
    char weekdayAndMonth[64];
    std::strftime(weekdayAndMonth, sizeof weekdayAndMonth, "%A, %B", &date);
    return std::string(weekdayAndMonth) + " " + std::to_string(date.tm_mday) + ", " +
           std::to_string(date.tm_year + 1900);
}

void UIData::Awake() {
    KeepFirstForRun(_Instance, *this);
    AndroidSingle();
    GameManager::DebugLog("awake");
}

// The first instance lives until the run ends; with it goes the host reference.
void UIData::OnDestroy() { ReleaseFirstForRun(_Instance, *this, s_jo); }

void UIData::AndroidSingle() { HostActivity::AttachOnce(s_jo); }

// Without an activity the call is dropped quietly, yet the callers' log lines still appear, so
// they do not prove that the host was reached.
void UIData::Request(std::string_view method, std::vector<std::string> args) {
    if (s_jo) s_jo->CallStatic(method, std::move(args));
}

void UIData::ShowAd() {
    Debug::Log(kCallingHost);
    Request(messages::host::TableScreenAd);
    Debug::Log("显示广告0");
}

// The three advert forms call one host method and differ only in the argument: none, "1" or "2".
void UIData::ShowAdXX() {
    Debug::Log(kCallingHost);
    Request(messages::host::TableScreenAd, {"1"});
    Debug::Log("显示广告1");
}

void UIData::ShowAdZS() {
    Debug::Log(kCallingHost);
    Request(messages::host::TableScreenAd, {"2"});
    Debug::Log("显示广告2");
}

void UIData::ZorvaStar() {
    Request(messages::host::MirtStar);
    Debug::Log("==========调用mirt+++++++++==MirtStar");
}

void UIData::QuitGame() {
    Debug::Log(kCallingHost);
    Request(messages::host::QuitGame);
    Debug::Log("退出游戏");
}

void UIData::SwitchPay(std::string b) {
    std::optional<int32_t> number = GameTool::ParseInt(b);
    if (!number) return;
    Switch = *number;
    Debug::Log("==========mirt调用Zorva+++++++++==call set ad switchZorva" + b);
}

bool UIData::isNewDay() {
    std::string seen = PlayerPrefs::GetString("AllDay");
    std::string today = Today();
    // The text keeps every recorded day, so returning to an earlier date also gives false. The
    // comma after the day number keeps "June 1," from matching inside "June 11,".
    if (seen.find(today) != std::string::npos) return false;
    PlayerPrefs::SetString("AllDay", seen + "/" + today);
    return true;
}

// With id 31 the draws 1 to 30 succeed; id 1 never does, and 101 always does.
bool UIData::Probability(int id) { return Random::Range(1, 101) < id; }
