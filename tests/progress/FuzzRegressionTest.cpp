// Replays every input the array codec's fuzz target keeps (findings and seeds) through
// the same code path as the fuzzer.
#include <gtest/gtest.h>

#include "../../fuzz/ArrayCodecTarget.h"
#include "../../fuzz/KeptInputs.h"
#include "platform/Engine.h"

namespace {

TEST(FuzzRegressionTest, ArrayCodecInputsRoundTrip) {
    Engine engine;
    auto inputs = fuzz_targets::KeptInputs(GATEHOLD_TEST_DIR "/../../fuzz", "array_codec");
    EXPECT_FALSE(inputs.empty());
    for (const auto& [file, content] : inputs) {
        SCOPED_TRACE(file);
        EXPECT_NO_THROW(fuzz_targets::FuzzArrayCodec(content));
    }
}

}  // namespace
