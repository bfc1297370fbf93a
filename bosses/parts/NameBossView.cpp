/*
 * Announces a boss by name and grade. Show records the boss in the statics and passes it to the
 * scene's view, if there is one; the view fills in the text, slides it in and schedules EndShow,
 * which hides the banner and puts the text back for the next slide.
 */
#include "bosses/parts/NameBossView.h"

#include "core/LocalizationManager.h"
#include "state/GameContext.h"
#include "state/ItemManager.h"

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

#include <algorithm>

using namespace engine;

NR_COMPONENT(NameBossView) {
    type.Field("nameBoss", &NameBossView::nameBoss)
        .Field("listName", &NameBossView::listName)
        .Field("banner", &NameBossView::banner)
        .Method("EndShow", &NameBossView::EndShow);
}

void NameBossView::OnCreate() {
    _instance = this;
    // The statics outlive the scene, so a new view clears what the last one announced.
    ResetRun();
}

void NameBossView::Start() {
    // The resting place must be saved before the first slide, because EndShow returns the text to
    // it.
    if (Text* t = nameBoss.Get()) savePos = t->transform()->localPosition();
    if (SceneObject* b = banner.Get()) b->SetActive(false);
}

void NameBossView::ResetRun() {
    typeBossNow = 0;
    levelBossNow = 0;
}

void NameBossView::Show(int index, int type) {
    if (ItemManager::isSpecialMode) return;
    // Recorded before the view is looked up, so the values hold even in a scene without a banner.
    typeBossNow = type;
    levelBossNow = index;
    if (NameBossView* view = Existing()) view->Display(index, type);
}

std::string NameBossView::BannerText(int index, int type) const {
    std::string name;
    GameContext* ctx = GameContext::Existing();
    if (ctx && ctx->isTutorial) {
        name = TUTORIAL_BOSS_NAME;
    } else if (!listName.empty()) {
        // Below 1 the first name; past the list the last one.
        int at = std::clamp(index - 1, 0, static_cast<int>(listName.size()) - 1);
        const std::string& key = listName[at];
        Localization::LocalizationManager* texts = Localization::LocalizationManager::Instance();
        // With three names, index 2 reads entry 1 and index 7 reads entry 2. An empty list leaves
        // the name blank and only the grade follows. The tutorial name is used as it stands,
        // without a lookup.
        name = texts && texts->localizedText.contains(key) ? texts->GetLocalizedValue(key) : key;
    }
    // Any type other than 1 or 2 reads as "III".
    const char* grade = type == 1 ? "I" : type == 2 ? "II" : "III";
    return name + " - " + grade;
}

void NameBossView::Display(int index, int type) {
    if (SceneObject* b = banner.Get()) b->SetActive(true);
    if (Text* t = nameBoss.Get()) {
        t->SetText(BannerText(index, type));
        Tweens::LocalMoveX(t->transform(), 0, SLIDE_SECONDS);
    }
    // Each showing hides the banner at its own 4 s, also when another showing came in between.
    CallLater(&NameBossView::EndShow, SHOW_SECONDS);
}

void NameBossView::EndShow() {
    if (SceneObject* b = banner.Get()) b->SetActive(false);
    if (Text* t = nameBoss.Get()) t->transform()->SetLocalPosition(savePos);
}
