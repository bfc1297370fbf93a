#pragma once
// What the sources share: the list the audio step walks, the listener's state and the device.
namespace engine {
class AudioSource;
}

namespace engine::audio {

// Adds a source to the list the audio step advances (slot receives its index).
void JoinSource(AudioSource* source, int& slot);
void LeaveSource(AudioSource* source, int& slot);
// Opens the sound card when the device mode and the backend allow; true when sound is heard.
bool EnsureDevice();
bool ListenerPaused();
float ListenerVolume();

} // namespace engine::audio
