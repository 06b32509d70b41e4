/*
 * Routes sound calls to one current player, silent until another is set.
 */
#include "platform/sound.h"

namespace zv {
namespace {
class SilentPlayer final : public SoundPlayer {
public:
    void Play(const std::filesystem::path&) override {}
};
SilentPlayer silent;
SoundPlayer* current = &silent;
} // namespace

SoundPlayer& Sound() { return *current; }
// Only the pointer is kept, so the player must outlive its installation.
void SetSoundPlayer(SoundPlayer* player) { current = player ? player : &silent; }

} // namespace zv
