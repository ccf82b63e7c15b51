// The host application of the desktop game. It shows simulated advertisements over the
// game: a screen that covers it and catches every click, a label saying that the advert
// is a placeholder, and a countdown in the frames' real time. As on a phone, the game
// stands still while an advert shows: the front end runs those frames with no game time
// (GameSecondsOf) and the time scale is left alone. A watched rewarded video is paid by
// calling back `Call` on the IosData object; interstitial and table-screen adverts are
// shorter and call nothing back. Adverts asked for while one is showing follow one
// after another. An advert brings its own sound: the game's music and sounds are paused
// while one shows and left as the player had them after. "QuitGame" asks the front end
// to quit (see quitRequested); "MirtStar" is only logged.
#pragma once
#include <deque>
#include <string>

#include "platform/Host.h"
#include "platform/Ref.h"

class Text;

class DesktopHost : public HostApplication {
public:
    static constexpr float kVideoSeconds = 3.0f;
    static constexpr float kShortAdvertSeconds = 1.5f;
    static constexpr const char* kOverlayName = "Simulated advert";

    void Call(const HostRequest& request) override;
    // Shows the next advert, writes its countdown, and ends it once its time is up.
    void Tick(float unscaledDt) override;
    // Counts the advert down by the frame's real length; 0 while an advert shows.
    float GameSecondsOf(float frameSeconds) override;

    // True once the game asked to quit; the front end ends the run.
    bool quitRequested() const override { return quitRequested_; }
    bool showingAdvert() const { return !queue_.empty(); }

private:
    struct Advert {
        std::string title;
        float seconds = 0.0f;
        bool rewarded = false;
    };
    void Queue(Advert advert);
    void Finish(const Advert& advert);
    // The overlay objects, made on first use and kept across scene changes.
    void EnsureOverlay();
    void ShowOverlay(bool visible);
    void QuietForAdvert(bool showing);
    void WriteTexts(const Advert& advert, float secondsLeft);

    std::deque<Advert> queue_;
    float secondsLeft_ = 0.0f;
    bool started_ = false;  // the front advert is on screen and counting down
    bool quitRequested_ = false;
    bool quiet_ = false;           // the game's audio is paused for an advert
    bool audioWasPaused_ = false;  // as the player had it before
    ObjectRef overlay_;
    Ref<Text> title_;
    Ref<Text> countdown_;
};
