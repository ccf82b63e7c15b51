// The inputs a fuzz target keeps: its findings in fuzz/regressions/<target>/ and its
// seeds in fuzz/corpus/<target>/, read for replay by the tests.
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fuzz_targets {

// (file, content) of every kept input of `target` under the fuzz folder `fuzzDir`.
inline std::vector<std::pair<std::string, std::string>> KeptInputs(const std::filesystem::path& fuzzDir,
                                                                   const std::string& target) {
    std::vector<std::pair<std::string, std::string>> inputs;
    for (const char* folder : {"regressions", "corpus"}) {
        std::filesystem::path dir = fuzzDir / folder / target;
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            inputs.emplace_back(entry.path().string(), content.str());
        }
    }
    return inputs;
}

}  // namespace fuzz_targets
