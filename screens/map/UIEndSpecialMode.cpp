/*
 * Shows the result of a special mission and pays its reward. Start does nearly all the work, once:
 * it takes the mission from ItemManager and the outcome from GameManager, fills the texts and
 * pictures and, after a win, picks the reward. The amount travels in valueReward, which must be
 * set before Pay chooses the method that shows and credits it. The buttons hand over to
 * UIGameplay, whose dark background Start turns on and disabling the panel turns off.
 */
#include "screens/map/UIEndSpecialMode.h"

#include "battle/GameManager.h"
#include "battle/SpawnEnemyBomb.h"
#include "core/AnalysticManager.h"
#include "economy/UIRewardAll.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenText.h"
#include "screens/ingame/TimeController.h"
#include "screens/ingame/UIGameplay.h"
#include "screens/map/UILevelSpecial.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

using namespace engine;

NR_COMPONENT(UIEndSpecialMode) {
    type.Field("txtTitle", &UIEndSpecialMode::txtTitle)
        .Field("txtMission", &UIEndSpecialMode::txtMission)
        .Field("txtTime", &UIEndSpecialMode::txtTime)
        .Field("txtAward", &UIEndSpecialMode::txtAward)
        .Field("imgAward", &UIEndSpecialMode::imgAward)
        .Field("sprGold", &UIEndSpecialMode::sprGold)
        .Field("sprCrystal", &UIEndSpecialMode::sprCrystal)
        .Field("sprNormal", &UIEndSpecialMode::sprNormal)
        .Field("sprEpic", &UIEndSpecialMode::sprEpic)
        .Field("btnHome", &UIEndSpecialMode::btnHome)
        .Field("btnNext", &UIEndSpecialMode::btnNext)
        .Field("btnReplay", &UIEndSpecialMode::btnReplay)
        .Field("lightDead", &UIEndSpecialMode::lightDead)
        .Field("lightStar", &UIEndSpecialMode::lightStar)
        .Field("timeController", &UIEndSpecialMode::timeController)
        .Field("imgShip", &UIEndSpecialMode::imgShip)
        .Field("imgDarkShip", &UIEndSpecialMode::imgDarkShip)
        .Field("sprShip", &UIEndSpecialMode::sprShip)
        .Field("sprShipSkin1", &UIEndSpecialMode::sprShipSkin1)
        .Field("sprShipSkin2", &UIEndSpecialMode::sprShipSkin2)
        .Field("sprShipSkin3", &UIEndSpecialMode::sprShipSkin3)
        .Field("sprShipSkin4", &UIEndSpecialMode::sprShipSkin4)
        .Field("sprShipSkin5", &UIEndSpecialMode::sprShipSkin5)
        .Field("sprShipSkin6", &UIEndSpecialMode::sprShipSkin6)
        .Field("sprShipSkin7", &UIEndSpecialMode::sprShipSkin7)
        .Field("sprShipSkin8", &UIEndSpecialMode::sprShipSkin8)
        .Method("ClickHome", &UIEndSpecialMode::ClickHome)
        .Method("ClickNext", &UIEndSpecialMode::ClickNext)
        .Method("ClickReplay", &UIEndSpecialMode::ClickReplay)
        .Method("DeactiveAll", &UIEndSpecialMode::DeactiveAll);
}

namespace {


// The sprite is set before SetNativeSize, because the native size is taken from the sprite. A
// missing image is skipped.
void SetPicture(Image* img, const std::string& sprite) {
    if (!img) return;
    img->sprite = sprite;
    img->SetNativeSize();
}

} // namespace

// Decides by amount, not by reward kind: 5 shows as "x5", while 6 and above go through
// FormatNumber.
std::string UIEndSpecialMode::AwardText(int value) {
    if (value < 6) return fmt::format("x{}", value);
    return FormatNumber(value, 0);
}

// The epic chest leaves the switch and shares the final return, so a value outside the enum gets
// that icon too.
std::string UIEndSpecialMode::IconOf(SpecialReward kind) const {
    switch (kind) {
    case SpecialReward::Gold: return sprGold;
    case SpecialReward::Crystal: return sprCrystal;
    case SpecialReward::NormalChest: return sprNormal;
    case SpecialReward::EpicChest: break;
    }
    return sprEpic;
}

// Ships count from 1, so ship 3 reads lists[2]; anything outside 1 to 8 gives null. The pointer
// refers to a member of this panel and must not be kept beyond its life.
const std::vector<std::string>* UIEndSpecialMode::SkinPictures(int ship) const {
    const std::vector<std::string>* lists[8] = {&sprShipSkin1, &sprShipSkin2, &sprShipSkin3, &sprShipSkin4,
                                                &sprShipSkin5, &sprShipSkin6, &sprShipSkin7, &sprShipSkin8};
    return ship >= 1 && ship <= 8 ? lists[ship - 1] : nullptr;
}

void UIEndSpecialMode::Start() {
    // Start pays the reward, so a second call has to stop here or it would pay again.
    if (started_) return;
    started_ = true;
    OnClick(btnHome, this, &UIEndSpecialMode::ClickHome);
    OnClick(btnNext, this, &UIEndSpecialMode::ClickNext);
    OnClick(btnReplay, this, &UIEndSpecialMode::ClickReplay);
    UIGameplay* hud = UIGameplay::instance();
    if (hud)
        if (SceneObject* dark = hud->bgDark.Get()) dark->SetActive(true);

    int n = ItemManager::levelSpecial;
    bool skin = ItemManager::isSpecialSkin;
    // Skin and ordinary missions are numbered separately: number 3 reads "Mission SS3" as a skin
    // mission and "Mission S3" otherwise.
    if (Text* t = txtMission.Get()) t->SetText(std::string(skin ? "Mission SS" : "Mission S") + std::to_string(n));
    if (skin)
        if (SpawnEnemyBomb* bombs = SpawnEnemyBomb::instance()) bombs->StopAction();
    // The play scene's clock, when the panel was not given one.
    TimeController* clock = timeController ? timeController.Get() : singleton_detail::FindFirst<TimeController>();
    // Without any clock the time shows as 0.
    if (Text* t = txtTime.Get()) t->SetText(std::to_string(clock ? clock->timebonus : 0));
    CheckSpriteShip();

    ItemManager* items = ItemManager::Instance();
    GameManager* run = GameManager::Instance();
    // A missing GameManager is treated as a loss, so nothing is paid without a recorded win.
    if (run && run->isWinSpecialMode) {
        if (SceneObject* light = lightStar.Get()) light->SetActive(true);
        if (Text* t = txtTitle.Get()) t->SetText(Localized("popup_victory"));
        // Read before the pass is stored below; read afterwards, every first win would look like a
        // repeat. Skin missions keep their own pass records, so winning mission 3 does not count
        // for skin mission 3.
        bool wonBefore = skin ? items->GetPassSkinSpecial(n) == 1 : items->GetPassLevelSpecial(n) == 1;
        if (wonBefore) {
            // A repeat win pays gold whatever kind the first win gave.
            valueReward = SpecialMissions::RepeatGold(n, skin);
            Pay(SpecialReward::Gold);
        } else {
            valueReward = SpecialMissions::FirstWinAmount(n, skin);
            AnalysticManager::Instance()->WinSpecial(n);
            Pay(SpecialMissions::FirstWinKind(n, skin));
            // Stored right after the payment, so a result pays its first-win reward once.
            if (skin) items->SetPassSkinSpecial(n);
            else items->SetPassLevelSpecial(n);
        }
        if (Text* t = txtAward.Get()) t->SetText(AwardText(valueReward));
        return;
    }
    Log::Info("Lose");
    AnalysticManager::Instance()->LoseSpecial(n);
    if (SceneObject* light = lightDead.Get()) light->SetActive(true);
    if (Text* t = txtTitle.Get()) t->SetText(Localized("txt_defeated"));
    if (Text* t = txtAward.Get()) t->SetText("0");
    // A loss shows the icon of the first-win reward beside an amount of 0, even if the mission was
    // won before.
    if (Image* img = imgAward.Get()) img->sprite = IconOf(SpecialMissions::FirstWinKind(n, skin));
}

// Each target method reads valueReward itself, so only the kind is passed on.
void UIEndSpecialMode::Pay(SpecialReward kind) {
    switch (kind) {
    case SpecialReward::Gold: ShowRewardGold(); break;
    case SpecialReward::Crystal: ShowRewardCrystal(); break;
    case SpecialReward::NormalChest: ShowRewardNormal(); break;
    case SpecialReward::EpicChest: ShowRewardEpic(); break;
    }
}

// The reward is first shown through UIRewardAll, then credited through GoldInapp under the
// SpecialMode source. The other three reward methods follow the same pattern.
void UIEndSpecialMode::ShowRewardGold() {
    UIRewardAll::ShowGold(valueReward, false);
    GoldInapp::UpdateGold(valueReward, CollectGold::SpecialMode);
    if (Image* img = imgAward.Get()) img->sprite = sprGold;
}

void UIEndSpecialMode::ShowRewardCrystal() {
    UIRewardAll::ShowCrystal(valueReward, false);
    GoldInapp::UpdateCrystal(valueReward, CollectCrystal::SpecialMode);
    if (Image* img = imgAward.Get()) img->sprite = sprCrystal;
}

void UIEndSpecialMode::ShowRewardNormal() {
    // Type and amount go in as two lists with one entry each, matched by position.
    UIRewardAll::ShowItem({static_cast<int>(TypeRewardAll::NORMAL_CHEST)}, {valueReward}, false, false, 0, "", 0);
    ItemManager::Instance()->AddNormalChest(valueReward, CollectChest::SpecialMode);
    if (Image* img = imgAward.Get()) img->sprite = sprNormal;
}

void UIEndSpecialMode::ShowRewardEpic() {
    UIRewardAll::ShowItem({static_cast<int>(TypeRewardAll::EPIC_CHEST)}, {valueReward}, false, false, 0, "", 0);
    ItemManager::Instance()->AddEpicChest(valueReward, CollectChest::SpecialMode);
    if (Image* img = imgAward.Get()) img->sprite = sprEpic;
}

// The mission number doubles as the ship number. For a skin mission the worn skin counts from 1,
// so skin 2 of ship 3 is sprShipSkin3[1]. A null or zero skin index, or one past the list, leaves
// the picture empty, and both images then keep what they had.
void UIEndSpecialMode::CheckSpriteShip() {
    int n = ItemManager::levelSpecial;
    std::string picture;
    if (ItemManager::isSpecialSkin) {
        const std::vector<std::string>* skins = SkinPictures(n);
        int* worn = ItemManager::IndexSkinSpaceship(n);
        int w = worn ? *worn : 0;
        if (skins && w >= 1 && static_cast<size_t>(w) <= skins->size()) picture = (*skins)[static_cast<size_t>(w - 1)];
    } else if (n >= 1 && static_cast<size_t>(n) <= sprShip.size()) {
        picture = sprShip[static_cast<size_t>(n - 1)];
    }
    if (picture.empty()) return;
    SetPicture(imgShip.Get(), picture);
    SetPicture(imgDarkShip.Get(), picture);
}

// Home and Next call this before handing over to UIGameplay, and it runs even when there is no
// UIGameplay. Replay leaves it out.
void UIEndSpecialMode::UpdateSkin() { ItemManager::EnableSkinSuperLeague(); }

void UIEndSpecialMode::ClickHome() {
    UpdateSkin();
    if (UIGameplay* hud = UIGameplay::instance()) hud->ClickHome();
}

void UIEndSpecialMode::ClickNext() {
    UpdateSkin();
    if (UIGameplay* hud = UIGameplay::instance()) hud->ClickNextLevel();
}

// The same replay call serves wins and losses.
void UIEndSpecialMode::ClickReplay() {
    if (UIGameplay* hud = UIGameplay::instance()) hud->ClickReplayLose();
}

void UIEndSpecialMode::DeactiveAll() {
    if (UIGameplay* hud = UIGameplay::instance())
        if (SceneObject* dark = hud->bgDark.Get()) dark->SetActive(false);
}

// Keeps the play screen from staying dark, however the panel is closed. UIGameplay may already be
// gone by then, which DeactiveAll allows for.
void UIEndSpecialMode::OnDisable() { DeactiveAll(); }
