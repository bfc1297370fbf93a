#pragma once
// The setup panel of the developer start scene: edits saved values (wallet, progress, owned ships,
// test switches) before the game starts, then loads the start-up scene. Every field is read
// strictly and range-checked before anything is stored; bad text is shown on the panel.
#include "engine/Component.h"
#include "engine/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class InputField;
class SceneObject;
class Text;
class Toggle;
} // namespace engine

class QXDebugSetup : public engine::Component {
public:
    static constexpr const char* SAVED = "SAVED";
    static constexpr const char* NOT_SAVED = "NOT SAVED";
    static constexpr const char* NEXT_SCENE = "LoadStart";
    static constexpr const char* VERSION_KEY = "RoomServiceVersion";

    engine::Ref<engine::InputField> ifGold, ifCrystal, ifLevelUnlock, ifBossUnlock, ifGunUnlocks, ifEndlessWaveStage,
        ifCombatPower, ifPreloadWaves, ifEventLevel, ifVersion;
    engine::Ref<engine::Toggle> tServerTest;
    engine::Ref<engine::SceneObject> warning;
    engine::Ref<engine::Text> txtOutput;
    engine::Ref<engine::SceneObject> objLoading;

    // A whole number within [min, max], written in decimal with nothing around it but blanks.
    static std::optional<int> ParseNumber(const std::string& text, int min, int max);
    // "1, 3,5" -> {1, 3, 5}; empty when a listed number is not a ship 1..10 (or the list is malformed).
    static std::optional<std::vector<int>> ParseShips(const std::string& text);

    void OnEdit(std::string str);
    // Stores every filled field; refuses them all, with the reason on the state line, when one is bad.
    void OnSave();
    void LoadNextScene(bool skipWarning);
    void CloseWarning();

    void OnEnable() override;
    bool WantsUpdate() const override { return false; }

private:
    void SetState(const std::string& text, bool good);
};
