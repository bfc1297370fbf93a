#pragma once
// Every call the player state makes into the rest of the game, in one place. Links to services
// that exist call them; the others start as stand-ins with the smallest behaviour their caller
// relies on, until the subsystem that owns the real service (or a test) replaces them. Reset()
// puts the defaults back.
#include "state/PlayModes.h"
#include "state/RewardReasons.h"

#include "engine/DateTime.h"

#include <functional>
#include <string>

namespace engine {
class SceneObject;
class Component;
} // namespace engine

struct StateServices {
    static StateServices& Get();
    static void Reset();

    // --- Framework (subsystem 1) ---
    // The popup manager exists before the store's first frame.
    std::function<void()> ensurePopupManager;
    // Starts the world-time ticker's request.
    std::function<void()> startInternetTime;
    // The trusted clock's now.
    std::function<engine::DateTime()> trustedNow;
    std::function<void(const std::string& clip)> playSoundUI;
    // Localized text of a key (the localization manager).
    std::function<std::string(const std::string& key)> localize;
    // The shared dialog with only a text: Ok alone, no action, no title.
    std::function<void(const std::string& content)> showConfirm;
    // The global audio pause.
    std::function<void(bool paused)> setAudioPause;
    // Analytics hooks: reasons and amounts.
    std::function<void(CollectGold, int)> analyticsCollectGold;
    std::function<void(SpendGold, int)> analyticsSpendGold;
    std::function<void(CollectCrystal, int)> analyticsCollectCrystal;
    std::function<void(SpendCrystal, int)> analyticsSpendCrystal;
    std::function<void(CollectChest)> analyticsCollectNormalChest;
    std::function<void(CollectChest)> analyticsCollectEpicChest;

    // --- Platform ---
    std::function<bool()> networkAvailable;
    std::function<std::string()> deviceId;

    // --- Popups (the popup framework) ---
    // Shows a popup over the screen as an overlay; hides it and calls back once it is hidden
    // (popups of the framework through their own show and hide, others by switching them on and off).
    std::function<void(engine::Component* popup)> showPopup;
    std::function<void(engine::Component* popup, std::function<void()> onHidden)> hidePopup;

    // --- Battle core (subsystem 3) ---
    std::function<void()> initEffects;          // the effect budgets of the battle
    std::function<int()> runLevelScene;         // level of the loaded play scene, 0 outside one
    std::function<int()> runState;              // the run's state number

    // --- Screens (subsystem 5) ---
    std::function<bool()> homeBusy;             // the wheel is spinning or a chest is opening
    std::function<void(bool isShow)> homeCheckShowAvatar;
    std::function<bool()> questDisplayShown;    // the in-level weekly-quest item display
    std::function<void(bool shown)> setQuestDisplay;

    // --- Hangar (subsystem 6) ---
    std::function<int()> calculateTotalCP;

    // --- Economy (subsystem 7) ---
    std::function<void(int value, int typeQuest, int idQuest)> dailyQuestUpdate;
    std::function<void(int tab, bool overlay)> openShop;

    // --- Online (subsystem 8) ---
    std::function<CPRange()> calcCPRange;
};

// Kinds of the daily quests, as the quest manager numbers them.
namespace DailyQuestKind {
constexpr int ENDLESS = 3;
}

// The owned-flag key of ship n: "SpaceShip" + n, "SpaceShipNew9" for ship 9.
std::string SpaceShipPrefKey(int ship);
