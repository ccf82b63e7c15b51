// The host application: requests by method name with text arguments, and callbacks
// delivered as named messages (one text argument) to a scene object found by name.
#pragma once
#include <string>
#include <string_view>
#include <vector>

struct HostRequest {
    std::string method;
    std::vector<std::string> args;
    double time = 0.0;
};

class HostApplication {
public:
    virtual ~HostApplication() = default;
    virtual void Call(const HostRequest& request) = 0;
    // Called once per frame so a host can finish what it shows (simulated adverts).
    virtual void Tick(float unscaledDt) { (void)unscaledDt; }
    // Called by a window front end before each frame with the frame's real length; the
    // game time that frame may run. A host that covers the whole game (as an advert on a
    // phone covers the app) gives 0 while it does, so the game stands still without its
    // time scale being touched.
    virtual float GameSecondsOf(float frameSeconds) { return frameSeconds; }
    // True once the host asked the game to quit ("QuitGame"); the front end then stops.
    virtual bool quitRequested() const { return false; }
};

// Headless host: records every request; callbacks come from the scenario script.
class RecordingHost : public HostApplication {
public:
    void Call(const HostRequest& request) override { requests_.push_back(request); }
    const std::vector<HostRequest>& requests() const { return requests_; }

private:
    std::vector<HostRequest> requests_;
};

class Host {
public:
    // False when the run has no host application at all.
    static bool available();
    static void Call(std::string_view method, std::vector<std::string> args = {});
    // Delivers a host callback: the named message with one text argument to the
    // active object called `objectName`. False (and a warning) when there is none.
    static bool Callback(std::string_view objectName, std::string_view method, std::string_view text);
};
