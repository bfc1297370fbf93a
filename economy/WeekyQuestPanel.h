#pragma once
// The weekly-quest panel inside the loadout popup: its time, quest and claim steps. The weekly
// quests come with the economy; until then a refresh changes nothing (and says so once).
namespace engine {
class Button;
class SceneObject;
} // namespace engine

class WeekyQuestPanel {
public:
    static void Refresh(engine::SceneObject* questEnable, engine::SceneObject* questDisable, engine::SceneObject* arrowQuest,
                        engine::Button* btnClaim);
};
