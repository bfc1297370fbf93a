#pragma once
// Sound: clips by name (audio/<name>.wav), sources, the mixer with its groups and decibel
// parameters, and the listener's pause and volume. SDL2_mixer plays them when there is a sound
// card and a window; headless, with the dummy driver or without a device, nothing is heard and
// the sources keep the same state in game time.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

#include <cstddef>

namespace engine::Audio {

enum class DeviceMode { Auto, On, Off };

// Auto (the default) opens the sound card at the first sound when the backend has a window;
// On opens it whatever the backend; Off never does. Returns whether sound is heard now.
bool Init(DeviceMode mode = DeviceMode::Auto);
// Stops every voice and closes the device (before SDL quits).
void Shutdown();
bool HasDevice();

// Advances every playing source; the frame runs this in its input phase.
void Step(float dt);
size_t PlayingSourceCount();

} // namespace engine::Audio
