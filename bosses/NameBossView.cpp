/*
 * Announces a boss by name and strength on a banner that hides itself after four seconds. Show is
 * the static entry: it records the boss even when no view exists, and a new view clears that
 * record.
 */
#include "bosses/NameBossView.h"

#include "state/GameContext.h"
#include "state/ItemManager.h"

#include "engine/SceneObject.h"
#include "engine/Registry.h"
#include "engine/ui/Text.h"

NR_COMPONENT(NameBossView) {
    type.Field("banner", &NameBossView::banner)
        .Field("txtName", &NameBossView::txtName)
        .Field("nameBoss", &NameBossView::nameBoss)
        .Method("HideBanner", &NameBossView::HideBanner);
}

void NameBossView::OnCreate() {
    _instance = this;
    ResetRun();
}

void NameBossView::ResetRun() {
    typeBossNow = 0;
    levelBossNow = 0;
}

void NameBossView::Show(int index, int type) {
    if (ItemManager::isSpecialMode) return;
    typeBossNow = type;
    levelBossNow = index;
    if (NameBossView* view = Existing()) view->Display(index, type);
}

void NameBossView::Display(int index, int type) {
    std::string name;
    // The index counts from 1: 2 picks nameBoss[1], while 0 or a number past the end falls back to
    // the first name.
    if (GameContext::Instance()->isTutorial) name = "Tutorial Boss";
    else if (!nameBoss.empty()) name = nameBoss[index >= 1 && index <= static_cast<int>(nameBoss.size()) ? index - 1 : 0];
    else name = "Boss";
    const char* roman = type == 1 ? "I" : type == 2 ? "II" : "III";
    if (engine::Text* t = txtName.Get()) t->SetText(name + " - " + roman);
    if (engine::SceneObject* go = banner.Get()) go->SetActive(true);
    // An earlier banner's pending hide would otherwise cut this one short.
    CancelCalls("HideBanner");
    CallLater("HideBanner", 4.0f);
}

void NameBossView::HideBanner() {
    if (engine::SceneObject* go = banner.Get()) go->SetActive(false);
}
