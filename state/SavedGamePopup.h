#pragma once
// The restore-or-keep popup: the cloud copy's level, gold and crystals beside the local ones. The
// player's answer is passed on once the popup has hidden, and only once.
#include "state/GameStateItem.h"
#include "core/SingletonPopup.h"
#include "state/SyncData.h"

#include <functional>

class SavedGamePopup : public LumoraAPI::SingletonPopup<SavedGamePopup> {
public:
    engine::Ref<GameStateItem> oldGameStateItem;     // the cloud copy
    engine::Ref<GameStateItem> currentGameStateItem; // the local progress
    std::function<void(bool)> callback;

    // The popup that is up, else a new copy from the popup templates ("Popups/SavedGamePopup");
    // a copy without its rows (no template) gets two plain ones.
    static SavedGamePopup* Instance();

    void Start() override;
    bool WantsUpdate() const override { return false; }

    // Shows the popup as an overlay with no close callback.
    void Show();
    // Keeps the callback, fills the cloud row from the copy and shows the popup.
    void SetData(const SyncData& oldData, std::function<void(bool)> onAnswer);
    void OnClickRestore();
    void OnClickKeep();

private:
    void Answer(bool restore);
    bool answering_ = false;
};
