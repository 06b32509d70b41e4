// A sound player for tests: installs itself and records what was played, in
// order ("Default" for the system's default sound).
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sound.h"

namespace zvtest {

class RecordingSound final : public zv::SoundPlayer {
public:
    RecordingSound() { zv::SetSoundPlayer(this); }
    ~RecordingSound() override { zv::SetSoundPlayer(nullptr); }
    RecordingSound(const RecordingSound&) = delete;
    RecordingSound& operator=(const RecordingSound&) = delete;

    void Play(const std::filesystem::path& wavFile) override { played.push_back(wavFile.filename().string()); }
    void PlayDefault() override { played.emplace_back("Default"); }

    std::size_t Count(const std::string& name) const
    {
        return static_cast<std::size_t>(std::count(played.begin(), played.end(), name));
    }

    std::vector<std::string> played;
};

} // namespace zvtest
