#pragma once
// Two small popups with the player's score; nothing opens them.
#include "core/SingletonPopup.h"

#include "engine/Object.h"

namespace engine {
class Text;
}

class WinPopup : public LumoraAPI::SingletonPopup<WinPopup> {
public:
    engine::Ref<engine::Text> yourScore;
    void Show(int score, bool overlay);
};

class LosePopup : public LumoraAPI::SingletonPopup<LosePopup> {
public:
    engine::Ref<engine::Text> yourScore;
    void Show(int score, bool overlay);
};
