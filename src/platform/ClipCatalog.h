// The sound clips of the data folder: every "<data>/Sounds/<name>.wav", known by name and
// length from its WAV header alone, so headless runs know the clips without an audio library.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Message.h"

class RecordingAudio;

// One clip of the catalog and the file it comes from.
struct CatalogClip {
    AudioClip clip;
    std::string path;
};

// The clips found in a folder, in file-name order, and the files that could not be read.
class ClipCatalog {
public:
    ClipCatalog() = default;
    // Reads the headers of every .wav file in `<dataDir>/Sounds`.
    static ClipCatalog Read(const std::string& dataDir);

    // The first clip with exactly this name, or nothing.
    std::optional<AudioClip> Find(std::string_view name) const;
    const CatalogClip* FindEntry(std::string_view name) const;
    const std::vector<CatalogClip>& entries() const { return entries_; }
    // One line per file that was skipped, saying why.
    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::vector<CatalogClip> entries_;
    std::vector<std::string> problems_;
};

// Length in seconds of a PCM WAV file from its header; nothing (and `error` set) when
// the file is not one.
std::optional<float> WavLength(const std::string& path, std::string& error);

// Fills the headless back end with the clips of `<dataDir>/Sounds`, logging skipped files
// as warnings. Call with the engine current.
void LoadClipCatalog(RecordingAudio& audio, const std::string& dataDir);
