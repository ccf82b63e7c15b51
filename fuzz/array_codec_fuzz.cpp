// libFuzzer program for the array codec (see ArrayCodecTarget.h); built by fuzz/run.sh.
#include <cstddef>
#include <cstdint>

#include "ArrayCodecTarget.h"
#include "platform/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Engine engine;  // an in-memory store for the whole run
    fuzz_targets::FuzzArrayCodec(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
