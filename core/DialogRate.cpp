#include "core/DialogRate.h"

#include "core/BaseCode.h"
#include "core/GameSettings.h"
#include "core/WaitScene.h"

#include "engine/Device.h"
#include "engine/Format.h"
#include "engine/SceneObject.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"

NR_COMPONENT(DialogRate) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("btnStar", &DialogRate::btnStar)
        .Field("content", &DialogRate::content)
        .Field("activeSpr", &DialogRate::activeSpr)
        .Method("OnClick", &DialogRate::OnClick);
}

std::string DialogRate::StorePageUrl() {
    std::string pattern = GameSettings::Get(STORE_PAGE_SETTING);
    if (pattern.empty()) pattern = DEFAULT_STORE_PAGE;
    // The id is kept with a leading blank for the attribution service; a link must not have it.
    std::string id = BaseCode::APP_ID;
    id.erase(0, id.find_first_not_of(' '));
    return engine::FormatString(pattern, {id});
}

void DialogRate::Show() { BasePopup::Show(nullptr, true, nullptr); }

void DialogRate::OnClick(int index) {
    if (isClicked) return;
    isClicked = true;
    int lit = index;
    if (index >= 4) {
        engine::Prefs::SetInt(PREF_RATE_GAME, 1);
        engine::Device::OpenURL(StorePageUrl());
        lit = static_cast<int>(btnStar.size()) - 1;
    }
    for (int i = 0; i <= lit && i < static_cast<int>(btnStar.size()); ++i)
        if (btnStar[i]) btnStar[i]->sprite = activeSpr;
    if (content.size() > 0 && content[0]) content[0]->object()->SetActive(false);
    if (content.size() > 1 && content[1]) content[1]->object()->SetActive(true);
    GoToLevelMap();
}

void DialogRate::GoToLevelMap() {
    // Both the choice and the popup going away lead here: the level map is asked for once.
    if (leaving_) return;
    leaving_ = true;
    WaitScene::Instance()->LoadScene(NEXT_SCENE);
    // Through the popup's own hide, so it leaves the stack and the dim panel goes with it.
    if (IsShowed()) {
        Hide();
    } else if (!IsHiding()) {
        if (refStacks) refStacks->Remove(this);
        engine::Destroy(object());
    }
}

void DialogRate::OnDisable() {
    // Only when the popup goes away for good (not when the whole world is torn down).
    if (object()->IsDestroyPending()) GoToLevelMap();
}
