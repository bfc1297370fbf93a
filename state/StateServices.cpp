/*
 * Fills a table of replaceable functions for popups, sound, analytics, time and the device. Get
 * builds the one table on first use with InstallDefaults; callers then invoke its entries, and an
 * entry may be given another function until Reset restores the default. The defaults look up their
 * singletons when invoked, not when installed, so building the table calls none of them.
 */
#include "state/StateServices.h"

#include "state/ItemManager.h"

#include "core/AnalysticManager.h"
#include "core/AsynDateTime.h"
#include "core/DialogConfirm.h"
#include "core/LocalizationManager.h"
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "core/TimeFromToGoogle.h"

#include "engine/Device.h"
#include "engine/audio/AudioSource.h"
#include "engine/SceneObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

using namespace engine;

namespace {

// A stable identifier of this machine that does not reveal the machine id itself.
std::string HashedMachineId() {
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream in(file);
        std::string id;
        if (in && std::getline(in, id) && !id.empty()) {
            // The prefix, start values, multipliers and print format match those in
            // SavedGameManager.cpp, so both name this machine alike; change them together.
            uint64_t a = 1469598103934665603ull, b = 1099511628211ull ^ 0x6e72u;
            for (unsigned char c : "nebula-raider/" + id) {
                a = (a ^ c) * 1099511628211ull;
                b = (b ^ c) * 1469598103934665603ull + 0x9e3779b97f4a7c15ull;
            }
            char text[40];
            std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(a),
                          static_cast<unsigned long long>(b));
            return text;
        }
    }
    return {};
}

// Without a machine id: one made up once and kept beside (not inside) the preferences store, so a
// wiped store (a reinstall) still finds the same device and its cloud copy. The engine's own
// device id lives in the store and would be lost with it.
std::string SavedDeviceId() {
    const std::string& prefsPath = Prefs::Store().Path();
    if (prefsPath.empty()) return {};
    std::filesystem::path file = std::filesystem::path(prefsPath).parent_path() / "device-id";
    std::string id;
    // SavedGameManager.cpp reads the same file with the same 32-character rule, so whichever asks
    // first makes the identifier and the other finds it once it is written.
    if (std::ifstream in(file); in && std::getline(in, id) && id.size() == 32) return id;
    std::random_device device; // not game randomness: never touches the seeded generator
    char text[40];
    std::snprintf(text, sizeof text, "%08x%08x%08x%08x", device(), device(), device(), device());
    id = text;
    std::ofstream out(file);
    if (!(out << id << '\n')) Log::Warn("the device identifier could not be kept in {}", file.string());
    return id;
}

std::string DefaultDeviceId() {
    // Worked out on the first call and kept until the process ends; Reset does not clear it.
    static std::string id = [] {
        std::string machine = HashedMachineId();
        return machine.empty() ? SavedDeviceId() : machine;
    }();
    return id;
}

CPRange CPRangeOf(int combatPower) {
    // Each bound belongs to the range above it: 89999 is Range_1, 90000 is Range_2, and 161000 or
    // more is Range_5. Range_6 does not come from here but from calcCPRange.
    if (combatPower < 90000) return CPRange::Range_1;
    if (combatPower < 127000) return CPRange::Range_2;
    if (combatPower < 147000) return CPRange::Range_3;
    if (combatPower < 161000) return CPRange::Range_4;
    return CPRange::Range_5;
}

void InstallDefaults(StateServices& s) {
    s.ensurePopupManager = [] { LumoraAPI::PopupManager::Instance(); };
    s.startInternetTime = [] { AsynDateTime::Instance()->AsynInternetTime(); };
    s.trustedNow = [] { return TimeFromToGoogle::Now(); };
    s.playSoundUI = [](const std::string& clip) { SoundManager::Instance()->PlaySoundUI(clip, false); };
    s.localize = [](const std::string& key) { return Localization::LocalizationManager::Instance()->GetLocalizedValue(key); };
    // Ok alone, no action, no title.
    s.showConfirm = [](const std::string& content) { DialogConfirm::Instance()->Show(content, nullptr, nullptr, ""); };
    s.setAudioPause = [](bool paused) { AudioListener::SetPause(paused); };
    s.analyticsCollectGold = [](CollectGold r, int v) { AnalysticManager::Instance()->CollectGold(r, v); };
    s.analyticsSpendGold = [](SpendGold r, int v) { AnalysticManager::Instance()->SpendGold(r, v); };
    s.analyticsCollectCrystal = [](CollectCrystal r, int v) { AnalysticManager::Instance()->CollectCrystal(r, v); };
    s.analyticsSpendCrystal = [](SpendCrystal r, int v) { AnalysticManager::Instance()->SpendCrystal(r, v); };
    s.analyticsCollectNormalChest = [](CollectChest c) { AnalysticManager::Instance()->CollectNormalChest(c); };
    s.analyticsCollectEpicChest = [](CollectChest c) { AnalysticManager::Instance()->CollectEpicChest(c); };

    s.networkAvailable = [] { return Device::IsInternetReachable(); };
    s.deviceId = [] { return DefaultDeviceId(); };

    s.showPopup = [](Component* popup) {
        // Something that is not a BasePopup has no Show to call here, so its object is just
        // switched on. The popup must not be null.
        if (auto* framed = dynamic_cast<LumoraAPI::BasePopup*>(popup)) framed->Show(nullptr, true);
        else popup->object()->SetActive(true);
    };
    s.hidePopup = [](Component* popup, std::function<void()> onHidden) {
        auto* framed = dynamic_cast<LumoraAPI::BasePopup*>(popup);
        // A popup that is not up has no hide to wait for: the answer goes on at once.
        if (framed && framed->IsShowed()) {
            // The return matters: the lines below would switch the object off at once instead of
            // leaving that to the hide.
            framed->Hide(std::move(onHidden));
            return;
        }
        popup->object()->SetActive(false);
        if (onHidden) onHidden();
    };

    // From here to dailyQuestUpdate the entries do nothing or give fixed answers: not busy, no
    // quest display, run state 1, combat power 0.
    s.initEffects = [] {};
    s.runLevelScene = [] { return 0; };
    s.runState = [] { return 1; };

    s.homeBusy = [] { return false; };
    s.homeCheckShowAvatar = [](bool) {};
    s.questDisplayShown = [] { return false; };
    s.setQuestDisplay = [](bool) {};

    s.calculateTotalCP = [] { return 0; };

    s.dailyQuestUpdate = [](int, int, int) {};
    s.openShop = [](int tab, bool) { Log::Info("the shop is not in this build yet (tab {})", tab); };

    s.calcCPRange = [] {
        if (ItemManager::isPvpFullSkill) return CPRange::Range_6;
        // Goes through Get() at call time, so a replaced calculateTotalCP counts; the default
        // power of 0 gives Range_1. Capturing s instead would tie it to the local table inside
        // Get.
        return CPRangeOf(StateServices::Get().calculateTotalCP());
    };
}

} // namespace

StateServices& StateServices::Get() {
    static StateServices services = [] {
        StateServices s;
        InstallDefaults(s);
        return s;
    }();
    return services;
}

// Writes into the same table, so references from Get() stay valid.
void StateServices::Reset() { InstallDefaults(Get()); }

std::string SpaceShipPrefKey(int ship) {
    // Ship 9 alone has another key form: 8 gives SpaceShip8, 9 gives SpaceShipNew9.
    if (ship == 9) return "SpaceShipNew9";
    return "SpaceShip" + std::to_string(ship);
}
