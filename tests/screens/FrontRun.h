#pragma once
// The front end's real scenes and popups headless, through the game's own install steps: a scene
// opened as the scene switcher would, taps where the buttons are drawn, the back key.
#include "ScreenRun.h"

#include "core/DialogConfirm.h"
#include "core/MissingOwner.h"
#include "economy/AchivermentManager.h"
#include "core/WaitScene.h"

#include "engine/Prefs.h"

#include <string>

class FrontRun : public ScreenRun {
protected:
    // Opens a scene and lets its first frames run (starts, tweens begun).
    void Open(const std::string& scene) {
        WaitScene* switcher = WaitScene::Instance();
        switcher->LoadScene(scene);
        auto load = switcher->checkLoad;
        ASSERT_TRUE(run.RunUntil([&] { return load && load->isDone() && SceneName() == scene; }, 5)) << scene << " never opened";
        Frames(3);
    }
    // The stored campaign level as a player who passed the levels before it has it: the
    // achievement counter that rewrites "Level" agrees.
    static void SetCampaignLevel(int level) {
        engine::Prefs::SetInt("Level", level);
        AchivermentManager::LoadData();
    }
    // What the confirm dialog on top says, if one is there.
    static std::string DialogText() {
        DialogConfirm* d = TopPopup<DialogConfirm>();
        return d && d->textContent ? d->textContent->text : "<no dialog>";
    }
    static std::string PopupChild(const char* popup, const std::string& child) { return PopupPath(popup) + "/" + child; }
    static std::string MapNode(int level) { return "Canvas/Campaign/Viewport/Map/Level" + std::to_string(level); }
};
