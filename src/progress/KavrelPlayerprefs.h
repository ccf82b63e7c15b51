// Keeps whole arrays (integers, floats, booleans, texts) and 3D vectors in the
// stored-settings store, each as one text under one key: numbers and booleans joined
// by '|', texts by a separator of the caller's choice (line feed by default). The
// separators are not escaped. The turret inventory ("T1".."T6") is stored this way.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

// A stored text that does not read back as the array asked for.
class PrefsFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class KavrelPlayerprefs {
public:
    KavrelPlayerprefs() = delete;

    // An empty array deletes the key and returns false; false also when the store
    // refuses the write.
    static bool SetIntArray(std::string_view key, const std::vector<int32_t>& intArray);
    // Missing key: an empty array (or defaultSize copies of defaultValue).
    // A piece that is not a whole number throws PrefsFormatError.
    static std::vector<int32_t> GetIntArray(std::string_view key);
    static std::vector<int32_t> GetIntArray(std::string_view key, int32_t defaultValue, int defaultSize);

    // For the other kinds an empty array returns false and leaves the store unchanged.
    static bool SetFloatArray(std::string_view key, const std::vector<float>& floatArray);
    static std::vector<float> GetFloatArray(std::string_view key);
    static std::vector<float> GetFloatArray(std::string_view key, float defaultValue, int defaultSize);

    // Booleans are stored as "True" and "False" and read in any letter case.
    static bool SetBoolArray(std::string_view key, const std::vector<bool>& boolArray);
    static std::vector<bool> GetBoolArray(std::string_view key);
    static std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, int defaultSize);

    static bool SetStringArray(std::string_view key, char separator, const std::vector<std::string>& stringArray);
    static bool SetStringArray(std::string_view key, const std::vector<std::string>& stringArray);
    // The stored text split at every separator, empty pieces kept.
    static std::vector<std::string> GetStringArray(std::string_view key, char separator);
    static std::vector<std::string> GetStringArray(std::string_view key);
    static std::vector<std::string> GetStringArray(std::string_view key, char separator,
                                                   std::string_view defaultValue, int defaultSize);
    static std::vector<std::string> GetStringArray(std::string_view key, std::string_view defaultValue,
                                                   int defaultSize);

    // Stored as the float array x|y|z.
    static bool SetVector3(std::string_view key, glm::vec3 vector);
    // The zero vector unless the key holds at least three floats.
    static glm::vec3 GetVector3(std::string_view key);
};
