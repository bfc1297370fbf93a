#pragma once
// The play-time counter: whole seconds of play (game time, so pauses do not count); in a versus
// match the seconds left, as the match reports them.
#include "core/Singleton.h"

#include "engine/Object.h"

#include <string>

namespace engine {
class Text;
}

// It stays the scene's clock while the HUD that carries it is switched off, as it is behind every
// result dialog: the dialogs read the seconds played from it.
class TimeController : public SingletonGame<TimeController> {
public:
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Text> mesh;
    int timebonus = 0;
    float sec = 0;
    int matchTime = 0;

    void TimeUp();
    void UpdatePvPRemainTime(const std::string& remainTime);
    // Seconds passed in the versus match.
    int PVPPassedTime() const { return matchTime - timebonus; }

    void OnCreate() override;
    void Start() override;
    void Update() override;
};
