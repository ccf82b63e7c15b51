// Replays every input the CSV reader's fuzz target keeps (findings and seeds) through
// the same code path as the fuzzer.
#include <gtest/gtest.h>

#include "../../fuzz/ExplainStringTarget.h"
#include "../../fuzz/KeptInputs.h"

namespace {

TEST(FuzzRegressionTest, ExplainStringInputsOnlyRaiseConfigErrors) {
    Engine engine;
    auto inputs = fuzz_targets::KeptInputs(GATEHOLD_TEST_DIR "/../../fuzz", "explain_string");
    EXPECT_FALSE(inputs.empty());
    for (const auto& [file, content] : inputs) {
        SCOPED_TRACE(file);
        EXPECT_NO_THROW(fuzz_targets::FuzzExplainString(content));
    }
}

}  // namespace
