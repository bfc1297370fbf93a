// Links the player state's calls into the framework to the real popup manager and confirm dialog
// once the game starts (the player-state layer keeps stand-ins for tests and early start-up).
#include "app/GameApp.h"

#include "core/DialogConfirm.h"
#include "core/PopupManager.h"

#include "state/StateServices.h"

namespace {

void LinkStateToFramework(const app::Options&) {
    StateServices& s = StateServices::Get();
    s.ensurePopupManager = [] { LumoraAPI::PopupManager::Instance(); };
    s.showConfirm = [](const std::string& content) { DialogConfirm::Instance()->Show(content, nullptr, nullptr, ""); };
}

[[maybe_unused]] const bool linked = (app::AddStartupHook(&LinkStateToFramework), true);

} // namespace
