// The host application's current activity as the advertising bridges hold it: asked for
// once, then told to run its static methods by name with text arguments. When the run
// has no host application the activity is detached and every call to it is dropped.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class HostActivity {
public:
    // The host application's current activity; detached when there is no host.
    static HostActivity Current();
    // Asks for the activity once into `slot` (a bridge class's own reference) and logs
    // whether the host answered.
    static void AttachOnce(std::optional<HostActivity>& slot);

    bool attached() const { return attached_; }
    // Runs the host method `method`; dropped when detached.
    void CallStatic(std::string_view method, std::vector<std::string> args = {}) const;

private:
    explicit HostActivity(bool attached) : attached_(attached) {}
    bool attached_;
};
