/*
 * Offers to resume a run from a pause popup. Show counts a daily quest step before opening,
 * OnEnable raises GAMESTATE::isPauseAds, and ClickResume restarts time, calls Relife and hides the
 * popup. The flag stays up until the callback given to Hide runs.
 */
#include "screens/ingame/DialogPauseAds.h"

#include "battle/GameManager.h"
#include "battle/SpawnEnemyBomb.h"
#include "economy/DailyQuestManager.h"
#include "screens/ScreenText.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"

#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"

using namespace engine;

NR_COMPONENT(DialogPauseAds) {
    type.Base<LumoraAPI::BasePopup>().Field("btnResume", &DialogPauseAds::btnResume).Method("ClickResume", &DialogPauseAds::ClickResume);
}

void DialogPauseAds::Start() {
    if (Button* b = btnResume.Get()) {
        // The listener looks the popup up through a Ref, so a press after its destruction does
        // nothing.
        Ref<DialogPauseAds> self = this;
        b->onClick.AddListener(
            [self] {
                if (DialogPauseAds* d = self.Get()) d->ClickResume();
            },
            this);
    }
}

void DialogPauseAds::OnEnable() { GAMESTATE::isPauseAds = true; }

void DialogPauseAds::Show() {
    DailyQuestManager::UpdateData(1, TypeDailyQuest::BOSS, 13);
    BasePopup::Show(nullptr, true, nullptr);
}

// The guard also keeps Relife from running twice for one pause. The pause flag and the time scale
// are restored before Relife is called.
void DialogPauseAds::ClickResume() {
    // Only the first press resumes: the popup is already on its way out after it.
    if (!IsShowed()) return;
    PlayClickSound();
    ItemManager::isPause = false;
    Time::SetTimeScale(1);
    if (GameManager* gm = GameManager::Instance()) gm->Relife();
    isClickResume = true;
    if (ItemManager::isSpecialSkin)
        if (SpawnEnemyBomb* bombs = SpawnEnemyBomb::instance()) bombs->StartAction();
    Hide([] { GAMESTATE::isPauseAds = false; });
}
