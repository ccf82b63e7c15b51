// libFuzzer program for the CSV reader (see ExplainStringTarget.h); built by fuzz/run.sh.
#include <cstddef>
#include <cstdint>

#include "ExplainStringTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Engine engine;  // resources of the whole run; the data folder is never touched
    fuzz_targets::FuzzExplainString(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
