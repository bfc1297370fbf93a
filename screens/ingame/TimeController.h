#pragma once
// The play-time counter: whole seconds of play (game time, so pauses do not count); in a versus
// match the seconds left, as the match reports them.
#include "core/Singleton.h"

#include "engine/Object.h"

#include <string>

namespace engine {
class Text;
}

class TimeController : public Singleton<TimeController> {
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

    void Start() override;
    void Update() override;
};
