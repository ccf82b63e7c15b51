/*
 * Remembers whether a host was available when the activity was asked for. AttachOnce fills an
 * empty slot even with a detached activity, so that answer stands until the slot is reset.
 */
#include "bridge/HostActivity.h"

#include "platform/Debug.h"

#include "platform/Host.h"

HostActivity HostActivity::Current() { return HostActivity(Host::available()); }

void HostActivity::CallStatic(std::string_view method, std::vector<std::string> args) const {
    if (attached_) Host::Call(method, std::move(args));
}

void HostActivity::AttachOnce(std::optional<HostActivity>& slot) {
    if (slot) return;
    slot = Current();
    if (slot->attached())
        Debug::Log("jni init finish");
    else
        Debug::LogError("get static object fail***");
}
