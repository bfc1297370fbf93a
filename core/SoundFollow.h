#pragma once
// Plays the object's own audio source under the switches of Context (1 on, 0 off). A music source follows the music switch every frame, starting or pausing once per change.
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"

#include <vector>

class SoundFollow : public engine::Component {
public:
    // The switches as they were when the last SoundFollow started.
    static inline bool isMusic = false;
    static inline bool isSound = false;
    static inline engine::StaticReset statics_{isMusic, isSound};

    // Whether the music logic last played or last paused the source.
    bool checkMusic = false;
    bool checkMusic2 = false;
    bool musicNotSound = false;
    bool playOnAwake = false;
    bool randomMusic = false;
    std::vector<engine::AudioClip*> clips;
    engine::Ref<engine::AudioSource> mAudioSource;

    void PlaySound();
    void StopSound();
    void PlayMusic();
    void PauseMusic();

    void OnCreate() override;
    void Start() override;
    void Update() override;
};
