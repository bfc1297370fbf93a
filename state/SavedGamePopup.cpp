/*
 * Puts the cloud copy's numbers beside the local ones and turns one press into one call of the
 * stored callback. SetData stores the callback and calls Show, which clears answering_; either
 * button then goes through Answer, which sets it, takes the popup down and only afterwards passes
 * the choice on.
 */
#include "state/SavedGamePopup.h"

#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/World.h"

using namespace engine;

NR_COMPONENT(SavedGamePopup) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("oldGameStateItem", &SavedGamePopup::oldGameStateItem)
        .Field("currentGameStateItem", &SavedGamePopup::currentGameStateItem)
        .Method("OnClickRestore", &SavedGamePopup::OnClickRestore)
        .Method("OnClickKeep", &SavedGamePopup::OnClickKeep);
}

SavedGamePopup* SavedGamePopup::Instance() {
    SavedGamePopup* popup = SingletonPopup<SavedGamePopup>::Instance();
    auto row = [popup](const char* name) {
        SceneObject* r = World::Instance().CreateObject(name, popup->transform());
        return r->AddComponent<GameStateItem>();
    };
    if (!popup->oldGameStateItem) popup->oldGameStateItem = row("OldGameState");
    if (!popup->currentGameStateItem) popup->currentGameStateItem = row("CurrentGameState");
    return popup;
}

void SavedGamePopup::Start() {
    // The local row is read once here and does not follow later changes; a key not stored yet
    // shows as 1.
    if (GameStateItem* local = currentGameStateItem.Get())
        local->SetInfo(Prefs::GetInt("Level", 1), Prefs::GetInt("Gold", 1), Prefs::GetInt("TotalCrystal", 1));
}

void SavedGamePopup::Show() {
    answering_ = false;
    LumoraAPI::BasePopup::Show(nullptr, true);
}

void SavedGamePopup::SetData(const SyncData& oldData, std::function<void(bool)> onAnswer) {
    // Replaces a callback still waiting, which is then not called.
    callback = std::move(onAnswer);
    if (GameStateItem* cloud = oldGameStateItem.Get()) cloud->SetInfo(oldData.level, oldData.gold, oldData.crystals);
    Show();
}

void SavedGamePopup::OnClickRestore() { Answer(true); }
void SavedGamePopup::OnClickKeep() { Answer(false); }

void SavedGamePopup::Answer(bool restore) {
    if (answering_) return; // a second press while hiding
    answering_ = true;
    Ref<SavedGamePopup> self(this);
    auto passOn = [self, restore] {
        SavedGamePopup* popup = self.Get();
        if (!popup || !popup->callback) return;
        // Taken out before it is called, since the answer may open the popup again with SetData,
        // and clearing it afterwards would wipe the new callback.
        auto answer = std::move(popup->callback);
        popup->callback = nullptr;
        answer(restore);
    };
    // A popup that is not up has no hide to wait for: the answer goes on at once.
    if (IsShowed()) {
        Hide(std::move(passOn));
        return;
    }
    object()->SetActive(false);
    passOn();
}
