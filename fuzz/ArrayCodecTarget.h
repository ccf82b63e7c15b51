// One fuzz input for the array codec: the bytes are stored as the text of a key and
// read back as every kind of array; whatever reads back is written again and must
// read back unchanged. Unreadable text may only raise PrefsFormatError.
// Shared by the libFuzzer program and the replay of fuzz/regressions in the tests.
// Needs a current Engine (the texts go through its store).
#pragma once
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Store.h"
#include "progress/KavrelPlayerprefs.h"

namespace fuzz_targets {

inline bool SameFloats(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i])))) return false;
    return true;
}

// Reads the key as an array, writes what came back and requires the same again.
template <typename Read, typename Write, typename Same>
void RoundTrip(Read read, Write write, Same same) {
    try {
        auto values = read();
        if (values.empty()) return;
        if (!write(values) || !same(read(), values)) std::abort();
    } catch (const PrefsFormatError&) {
    }
}

inline void FuzzArrayCodec(std::string_view bytes) {
    const char* key = "Fuzz";
    const char separator = bytes.empty() ? '\n' : bytes.front();
    const std::string text(bytes);
    auto reset = [&] { PlayerPrefs::SetString(key, text); };
    auto equal = [](const auto& a, const auto& b) { return a == b; };

    reset();
    RoundTrip([&] { return KavrelPlayerprefs::GetIntArray(key); },
              [&](const auto& v) { return KavrelPlayerprefs::SetIntArray(key, v); }, equal);
    reset();
    RoundTrip([&] { return KavrelPlayerprefs::GetFloatArray(key); },
              [&](const auto& v) { return KavrelPlayerprefs::SetFloatArray(key, v); }, SameFloats);
    reset();
    RoundTrip([&] { return KavrelPlayerprefs::GetBoolArray(key, true, 3); },
              [&](const auto& v) { return KavrelPlayerprefs::SetBoolArray(key, v); }, equal);
    reset();
    RoundTrip([&] { return KavrelPlayerprefs::GetStringArray(key, separator); },
              [&](const auto& v) { return KavrelPlayerprefs::SetStringArray(key, separator, v); }, equal);
    reset();
    try {
        KavrelPlayerprefs::GetVector3(key);
    } catch (const PrefsFormatError&) {
    }
}

}  // namespace fuzz_targets
