// Playing the short WAV sounds of the "Essential" folder.
#pragma once

#include <filesystem>

namespace zv {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts the sound and returns at once; silent when the file or the
    // output device is missing.
    virtual void Play(const std::filesystem::path& wavFile) = 0;
    // Starts the system's default sound and returns at once.
    virtual void PlayDefault() {}
};

SoundPlayer& Sound();
// Installs a player; nullptr restores the silent one.
void SetSoundPlayer(SoundPlayer* player);

} // namespace zv
