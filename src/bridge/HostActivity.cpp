#include "bridge/HostActivity.h"

#include "platform/Host.h"

HostActivity HostActivity::Current() { return HostActivity(Host::available()); }

void HostActivity::CallStatic(std::string_view method, std::vector<std::string> args) const {
    if (attached_) Host::Call(method, std::move(args));
}
