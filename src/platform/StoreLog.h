// The store's log lines, for the store's own files: into the log of the current engine,
// or, without one (a store used on its own, or closing after its engine), to standard error.
#pragma once
#include <string>

#include "platform/Debug.h"

namespace store_log {

void Write(LogLevel level, std::string text);

}  // namespace store_log
