/*
 * Finds the .wav files of the sound folder, works out each one's length by walking its RIFF
 * chunks, and hands the clips to the audio back end. LoadClipCatalog starts the run: Read lists
 * and sorts the files, and WavLength measures them one by one. A file that cannot be measured
 * becomes a line of text among the problems, and the rest still load.
 */
#include "platform/ClipCatalog.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/Audio.h"
#include "platform/Debug.h"

namespace {

namespace fs = std::filesystem;

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Little-endian whatever the host. Each byte is widened before its shift, so a high top byte
// cannot overflow a signed int. Bytes 44 AC 00 00 give 44100.
uint32_t ReadU32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t ReadU16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

struct WavFormat {
    uint16_t format = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t blockAlign = 0;
};

bool ReadChunkHeader(std::ifstream& in, std::array<char, 4>& id, uint32_t& size) {
    unsigned char header[8];
    if (!in.read(reinterpret_cast<char*>(header), 8)) return false;
    std::copy_n(reinterpret_cast<char*>(header), 4, id.begin());
    size = ReadU32(header + 4);
    return true;
}

bool ReadFormat(std::ifstream& in, uint32_t size, WavFormat& fmt, std::string& error) {
    if (size < 16) {
        error = "format chunk too short";
        return false;
    }
    unsigned char body[16];
    if (!in.read(reinterpret_cast<char*>(body), 16)) {
        error = "format chunk cut off";
        return false;
    }
    // Bytes 8 to 11, the byte rate, are passed over, since the length follows from the block size
    // and sample rate.
    fmt = {ReadU16(body), ReadU16(body + 2), ReadU32(body + 4), ReadU16(body + 12)};
    bool known = fmt.format == kFormatPcm || fmt.format == kFormatFloat || fmt.format == kFormatExtensible;
    // WavLength divides by blockAlign and sampleRate, so a zero must be turned away here.
    if (!known || fmt.channels == 0 || fmt.sampleRate == 0 || fmt.blockAlign == 0) {
        error = "unsupported sample format";
        return false;
    }
    // A size of 18 skips 2 more bytes, and so does 17: one of content and one of padding.
    in.seekg(size - 16 + (size & 1u), std::ios::cur);  // chunks are padded to even sizes
    return true;
}

}  // namespace

std::optional<float> WavLength(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    unsigned char riff[12];
    // A file that failed to open also fails this read, so it gets the same error.
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::string_view(reinterpret_cast<char*>(riff), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<char*>(riff) + 8, 4) != "WAVE") {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    std::error_code ec;
    // On failure file_size returns the largest value, which leaves the size claimed by the data
    // chunk as the only limit.
    const auto fileSize = static_cast<uint64_t>(fs::file_size(path, ec));
    WavFormat fmt;
    bool haveFormat = false;
    std::array<char, 4> id{};
    uint32_t size = 0;
    while (ReadChunkHeader(in, id, size)) {
        std::string_view name(id.data(), 4);
        if (name == "fmt ") {
            if (!ReadFormat(in, size, fmt, error)) return std::nullopt;
            haveFormat = true;
        } else if (name == "data") {
            // The block size must be known before the data can be measured, so a data chunk that
            // comes first ends the search.
            if (!haveFormat) break;
            // A header may claim more samples than the file holds (cut-off download).
            uint64_t available = fileSize - std::min<uint64_t>(fileSize, static_cast<uint64_t>(in.tellg()));
            uint64_t bytes = std::min<uint64_t>(size, available);
            // Whole frames only. With 1002 bytes left, a claim of 4000 and blocks of 4, this gives
            // 250 frames, or 0.25 s at 1000 Hz.
            uint64_t frames = bytes / fmt.blockAlign;
            return static_cast<float>(static_cast<double>(frames) / fmt.sampleRate);
        } else {
            // Widened before the padding is added, as the largest 32-bit size plus one would wrap
            // to zero.
            in.seekg(static_cast<std::streamoff>(size) + (size & 1u), std::ios::cur);
        }
    }
    error = haveFormat ? "no sample data" : "no format chunk";
    return std::nullopt;
}

ClipCatalog ClipCatalog::Read(const std::string& dataDir) {
    ClipCatalog catalog;
    const fs::path folder = fs::path(dataDir) / "Sounds";
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".wav") files.push_back(entry.path());
    if (ec) {
        catalog.problems_.push_back("no sound folder at " + folder.string());
        return catalog;
    }
    // Directory order is unspecified; sorting makes the entries and problems come out alike on
    // every run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string error;
        if (auto length = WavLength(file.string(), error))
            catalog.entries_.push_back({AudioClip{file.stem().string(), *length}, file.string()});
        else
            catalog.problems_.push_back("sound clip " + file.string() + " skipped: " + error);
    }
    return catalog;
}

// The pointer leads into entries_, so it must not outlive the catalog.
const CatalogClip* ClipCatalog::FindEntry(std::string_view name) const {
    for (const auto& entry : entries_)
        if (entry.clip.name == name) return &entry;
    return nullptr;
}

std::optional<AudioClip> ClipCatalog::Find(std::string_view name) const {
    if (const CatalogClip* entry = FindEntry(name)) return entry->clip;
    return std::nullopt;
}

void LoadClipCatalog(RecordingAudio& audio, const std::string& dataDir) {
    ClipCatalog catalog = ClipCatalog::Read(dataDir);
    for (const auto& problem : catalog.problems()) Debug::LogWarning(problem);
    for (const auto& entry : catalog.entries()) audio.AddClip(entry.clip);
}
