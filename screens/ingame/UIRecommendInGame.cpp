/*
 * Shows the picture of a given ship in a panel and leads on to the "Upgrade" scene. ShowRecommend
 * checks the ship number before it touches the panel, and Start connects the button to
 * ClickRecommend, which hands the scene change to WaitScene.
 */
#include "screens/ingame/UIRecommendInGame.h"

#include "core/WaitScene.h"
#include "screens/ScreenText.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

NR_COMPONENT(UIRecommendInGame) {
    type.Field("panelRecommend", &UIRecommendInGame::panelRecommend)
        .Field("btnRecommend", &UIRecommendInGame::btnRecommend)
        .Field("iconRecommend", &UIRecommendInGame::iconRecommend)
        .Field("listIcon", &UIRecommendInGame::listIcon)
        .Method("ShowRecommend", &UIRecommendInGame::ShowRecommend)
        .Method("ClickRecommend", &UIRecommendInGame::ClickRecommend);
}

void UIRecommendInGame::Start() {
    if (engine::Button* b = btnRecommend.Get()) {
        engine::Ref<UIRecommendInGame> self = this;
        b->onClick.AddListener(
            [self] {
                if (UIRecommendInGame* r = self.Get()) r->ClickRecommend();
            },
            this);
    }
}

void UIRecommendInGame::ShowRecommend(int indexShip) {
    // Ships count from 1 and the list from 0: with 8 pictures ship 8 reads entry 7, while 0 and 9
    // are logged and refused.
    if (indexShip < 1 || indexShip > static_cast<int>(listIcon.size())) {
        engine::Log::Error("ship recommendation: no picture for ship {}", indexShip);
        return;
    }
    if (engine::SceneObject* panel = panelRecommend.Get()) panel->SetActive(true);
    if (engine::Image* icon = iconRecommend.Get()) {
        icon->sprite = listIcon[static_cast<size_t>(indexShip - 1)];
        // Comes after the sprite is set, so that the size follows the new picture.
        icon->SetNativeSize();
    }
}

void UIRecommendInGame::ClickRecommend() {
    PlayClickSound();
    if (WaitScene* ws = WaitScene::Instance()) ws->LoadScene("Upgrade");
}
