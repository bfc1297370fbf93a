/*
 * Runs the VIP screen: browsing the levels, claiming their rewards, and the badges and popups
 * around them. Each level has a claim state in Prefs, where 1 means ready to claim and 2 means
 * claimed. VipController holds the page being viewed, which is separate from the player's level in
 * ItemManager, and CollectVip turns state 1 into 2 before calling Vip::GrantReward. While the
 * player's own level waits in state 1, paging is blocked. Points are polled from Prefs each frame,
 * whereas the level is read into ItemManager when the screen starts.
 */
#include "economy/VipController.h"

#include "core/WaitScene.h"
#include "economy/DialogInapp.h"
#include "economy/InAppGrants.h"
#include "economy/InAppManager.h"
#include "economy/UIRewardAll.h"
#include "economy/VipRewards.h"
#include "hangar/ships/CardCatalogue.h"
#include "hangar/ships/ImageChange.h"
#include "hangar/ships/ViewParts.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenText.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

using namespace engine;
using hangar::SetLabel;
using hangar::SetShown;

NR_COMPONENT(VipController) {
    type.Field("_contentVip", &VipController::_contentVip)
        .Field("titleVip", &VipController::titleVip)
        .Field("imgVip", &VipController::imgVip)
        .Field("sprVipTop", &VipController::sprVipTop)
        .Field("listSprVip", &VipController::listSprVip)
        .Field("sprClaim", &VipController::sprClaim)
        .Field("next", &VipController::next)
        .Field("previous", &VipController::previous)
        .Field("helpBtn", &VipController::helpBtn)
        .Field("progressVip", &VipController::progressVip)
        .Field("requied", &VipController::requied)
        .Field("txtProgress", &VipController::txtProgress)
        .Field("lineVip", &VipController::lineVip)
        .Field("listReward", &VipController::listReward)
        .Method("Next", &VipController::Next)
        .Method("Previous", &VipController::Previous)
        .Method("Help", &VipController::Help)
        .Method("ClickForDetail", &VipController::ClickForDetail);
}

NR_COMPONENT(CollectVip) {
    type.Field("btnClaim", &CollectVip::btnClaim)
        .Field("txtClaim", &CollectVip::txtClaim)
        .Field("vipIndex", &CollectVip::vipIndex)
        .Method("ClickClaim", &CollectVip::ClickClaim)
        .Method("ClickGoCard", &CollectVip::ClickGoCard);
}

NR_COMPONENT(VipShow) {
    type.Field("contentV9", &VipShow::contentV9)
        .Field("contentV1", &VipShow::contentV1)
        .Field("contentV4", &VipShow::contentV4)
        .Field("showVip", &VipShow::showVip)
        .Field("isLocalVip", &VipShow::isLocalVip);
}

NR_COMPONENT(DialogGetVipPoint) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("btnOk", &DialogGetVipPoint::btnOk)
        .Field("btnDetail", &DialogGetVipPoint::btnDetail)
        .Field("txtGetPoint", &DialogGetVipPoint::txtGetPoint)
        .Field("txtVip", &DialogGetVipPoint::txtVip);
}

NR_COMPONENT(UIDialogHelpVip) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("btnOk", &UIDialogHelpVip::btnOk)
        .Field("txtContent1", &UIDialogHelpVip::txtContent1)
        .Field("txtContent2", &UIDialogHelpVip::txtContent2)
        .Field("skuInapp", &UIDialogHelpVip::skuInapp);
}

namespace {


// Builds the Prefs key for a level's claim state, so level 3 uses "CollectVip3". Reading and
// writing both go through here; a changed format would lose the claims already stored.
std::string CollectKey(int level) { return "CollectVip" + std::to_string(level); }

// Raises a card to a fixed level and leaves a better one alone. With below 3 and to 4, a card at
// level 1 or 3 becomes 4, and one at 5 stays 5. The to value must be above below, or the call
// could lower a card.
void RaiseCard(const char* card, int below, int to) {
    if (CardCatalogue::Level(card) <= below) Prefs::SetInt(card, to);
}


} // namespace

// ------------------------------------------------------------------------------------------ rewards

int Vip::State(int level) { return level >= 1 && level <= LEVELS ? Prefs::GetInt(CollectKey(level), 0) : 0; }

// Both lists are cleared first, so a level out of range gives empty lists rather than the caller's
// old contents. A valid level gives two entries, matched by position.
void Vip::RewardList(int level, std::vector<int>& kinds, std::vector<int>& amounts) {
    kinds.clear();
    amounts.clear();
    if (level < 1 || level > LEVELS) return;
    const VipRewards::Row& r = VipRewards::TABLE[static_cast<size_t>(level - 1)];
    kinds = {r.kindA, r.kindB};
    amounts = {r.amountA, r.amountB};
}

// Grants without looking at the claim state, so the caller must have marked the level as claimed
// first. What is granted is written in this switch, while what the popup shows comes from
// VipRewards::TABLE through RewardList. A change to one reward has to be made in both places, or
// the player sees something other than what was received.
void Vip::GrantReward(int level) {
    ItemManager* items = ItemManager::Instance();
    auto gold = [](int n) { GoldInapp::UpdateGold(n, CollectGold::VIPreward); };
    auto crystal = [](int n) { GoldInapp::UpdateCrystal(n, CollectCrystal::VIPreward); };
    switch (level) {
    case 1: gold(1000); RaiseCard("CardSheildTime", 0, 1); break;
    case 2: crystal(2); InAppGrants::AddBoosters(3, 2); break;
    case 3: gold(4000); InAppGrants::AddBoosters(4, 2); break;
    case 4: crystal(5); InAppGrants::AddBoosters(6, 5); break;
    case 5: gold(10000); crystal(10); break;
    case 6: InAppGrants::AddBoosters(5, 5); RaiseCard("CardSnowBullet", 0, 1); break;
    case 7: crystal(30); InAppGrants::AddBoosters(5, 10); break;
    case 8: gold(50000); crystal(50); break;
    case 9: gold(100000); RaiseCard("CardTimeSuper", 3, 4); break;
    case 10: crystal(100); RaiseCard("CardPower", 3, 4); break;
    case 11: items->AddNormalChest(30); RaiseCard("CardQuestDrop", 3, 4); break;
    case 12: items->AddEpicChest(30); RaiseCard("CardDroneTime", 3, 4); break;
    // An unknown level leaves here, before the popup, so it neither grants nor shows anything.
    default: return;
    }
    if (level >= 9) items->UpdateCP();
    std::vector<int> kinds, amounts;
    RewardList(level, kinds, amounts);
    UIRewardAll::ShowItem(kinds, amounts, false, false, 0, "", 0);
}

// ------------------------------------------------------------------------------------------ the screen

template <typename T> T* VipController::ByLevel(const std::vector<Ref<T>>& list, int level) {
    return level >= 1 && level <= static_cast<int>(list.size()) ? list[static_cast<size_t>(level - 1)].Get() : nullptr;
}

void VipController::SetButtonShown(const Ref<Button>& b, bool shown) {
    if (Button* button = b.Get()) button->object()->SetActive(shown);
}

void VipController::Start() {
    ItemManager::isVipShow = true;
    // The stored level is clamped because it is used as an index below and in UpdateVip.
    ItemManager::vip = std::clamp(Prefs::GetInt("Vip", 0), 0, Vip::LEVELS);
    vipPoint = Prefs::GetInt("PointVip", 0);
    int v = ItemManager::vip;
    // The screen opens on the level the player is working towards: at level 2 it shows page 3. At
    // the top there is no next level, so the last page is used.
    int page = std::min(v + 1, Vip::LEVELS);
    if (Image* t = titleVip.Get(); t && page <= static_cast<int>(listSprVip.size())) t->sprite = listSprVip[static_cast<size_t>(page - 1)];
    for (int level = 1; level <= static_cast<int>(_contentVip.size()); ++level) SetShown(_contentVip[static_cast<size_t>(level - 1)], level == page);
    // The badge list has an entry for level 0 and is indexed by the level itself, unlike the
    // titles and pages, which begin at level 1.
    if (Image* badge = imgVip.Get(); badge && v < static_cast<int>(sprVipTop.size())) badge->sprite = sprVipTop[static_cast<size_t>(v)];
    OnClick(next, this, &VipController::Next);
    OnClick(previous, this, &VipController::Previous);
    OnClick(helpBtn, this, &VipController::Help);
    index = v + 1;
    // With a claim waiting, the page of the next level stays as set above but the reward shown is
    // that of the current level. Otherwise Show brings page and reward to the same level.
    if (Vip::State(v) == 1) CheckCollectVip(v);
    else Show();
    if (index == 1) SetButtonShown(previous, false);
    // At the top level index was set one past the end. It is brought back here, before UpdateVip
    // compares it with the player's next level, so the progress line stays hidden.
    if (index >= Vip::LEVELS) {
        index = Vip::LEVELS;
        SetButtonShown(next, false);
    }
    UpdateVip();
}

// Clears the flag that Start set, so it does not outlast the screen.
void VipController::OnDestroy() { ItemManager::isVipShow = false; }

// Redraws everything that depends on index: title, page, reward and progress line. The line
// belongs to the one page after the player's level, since progress is measured towards that level.
void VipController::Show() {
    for (const auto& content : _contentVip) SetShown(content, false);
    index = std::min(index, Vip::LEVELS);
    if (Image* t = titleVip.Get(); t && index >= 1 && index <= static_cast<int>(listSprVip.size()))
        t->sprite = listSprVip[static_cast<size_t>(index - 1)];
    if (SceneObject* page = ByLevel(_contentVip, index)) page->SetActive(true);
    CheckCollectVip(index);
    SetShown(lineVip, index == ItemManager::vip + 1);
}

// Shows the reward of one level and hides the others. A level without an entry, such as 0, hides
// them all.
void VipController::CheckCollectVip(int indexVip) {
    for (int level = 1; level <= static_cast<int>(listReward.size()); ++level) SetShown(listReward[static_cast<size_t>(level - 1)], level == indexVip);
}

void VipController::Next() {
    PlayClickSound();
    // The player's own reward is claimed first.
    if (Vip::State(ItemManager::vip) == 1) return;
    if (index >= Vip::LEVELS) return;
    ++index;
    // Having stepped forward, there is a page behind, so the back arrow is shown again; the
    // forward arrow goes once the last page is reached. Previous mirrors this at page 1.
    SetButtonShown(previous, true);
    if (index >= Vip::LEVELS) SetButtonShown(next, false);
    Show();
}

void VipController::Previous() {
    PlayClickSound();
    if (Vip::State(ItemManager::vip) == 1) return;
    if (index <= 1) return;
    --index;
    SetButtonShown(next, true);
    if (index <= 1) SetButtonShown(previous, false);
    Show();
}

void VipController::UpdateVip() {
    int v = ItemManager::vip;
    Image* bar = progressVip.Get();
    if (v < Vip::LEVELS) {
        // THRESHOLDS is indexed by the current level and holds the points for the next one. With
        // 30 points and a threshold of 100, the text asks for 70 more and the bar fills to 0.3.
        // Points past the threshold give a full bar and 0 missing, not a negative number.
        int threshold = Vip::THRESHOLDS[static_cast<size_t>(v)];
        if (Text* t = requied.Get()) t->SetText(Localized("msg_you_need_more_vip_point", std::max(0, threshold - vipPoint), v + 1));
        if (Text* t = txtProgress.Get()) t->SetText(std::to_string(vipPoint) + " / " + std::to_string(threshold));
        if (bar) bar->SetFillAmount(vipPoint >= threshold ? 1.0f : static_cast<float>(vipPoint) / static_cast<float>(threshold));
    } else {
        // The top level has no entry in THRESHOLDS to aim at, so the bar is simply full and the
        // help button, which explains how to get further, is hidden.
        if (Text* t = requied.Get()) t->SetText("");
        if (bar) bar->SetFillAmount(1);
        if (Text* t = txtProgress.Get()) t->SetText(Localized("title_max"));
        SetButtonShown(helpBtn, false);
    }
    SetShown(lineVip, index == v + 1);
}

void VipController::Update() {
    // Points can change in Prefs while the screen is open, for instance through a purchase, so
    // they are compared each frame and the texts redrawn only on a difference. The level itself is
    // not read again here.
    int points = Prefs::GetInt("PointVip", 0);
    if (points == vipPoint) return;
    vipPoint = points;
    UpdateVip();
}

void VipController::Help() {
    PlayClickSound();
    UIDialogHelpVip::Show();
}

void VipController::ClickForDetail() {
    PlayClickSound();
    DialogInapp::Show(DialogInapp::CRYSTALS, true);
}

// ------------------------------------------------------------------------------------------ claims

void CollectVip::OnCreate() { imgClaim = GetComponent<Image>(); }

void CollectVip::Start() {
    if (bound_) return;
    bound_ = true;
    OnClick(btnClaim, this, &CollectVip::ClickClaim);
}

// Reads the state on every enable, because paging switches rewards off and on and the claim may
// have changed in between.
void CollectVip::OnEnable() { ChangeStatusButton(Vip::State(vipIndex)); }

// The index is a claim state, not a level. It picks the sprite from the screen's sprClaim, so 0, 1
// and 2 are its first three entries; state 2 reads as done, and both other states carry the claim
// caption.
void CollectVip::ChangeStatusButton(int index) {
    VipController* screen = VipController::instance();
    if (Image* img = imgClaim.Get(); img && screen && index >= 0 && index < static_cast<int>(screen->sprClaim.size()))
        img->sprite = screen->sprClaim[static_cast<size_t>(index)];
    if (Text* t = txtClaim.Get()) t->SetText(Localized(index == 2 ? "btn_done" : "btn_claim"));
}

void CollectVip::ClickClaim() {
    if (Vip::State(vipIndex) != 1) return;
    // The claimed mark is written before the reward is granted, so a second click fails the test
    // above and the reward is paid once. It also frees Next and Previous when this is the player's
    // own level.
    Prefs::SetInt(CollectKey(vipIndex), 2);
    ChangeStatusButton(2);
    if (VipController* screen = VipController::instance()) screen->CheckCollectVip(vipIndex);
    SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_DAILYTASK_SUCCESS, false);
    Vip::GrantReward(vipIndex);
}

void CollectVip::ClickGoCard() {
    ItemManager::isHome = false;
    PlayClickSound();
    WaitScene::Instance()->LoadScene("Card");
}

// ------------------------------------------------------------------------------------------ marks

void VipShow::Start() {
    int v = ItemManager::vip;
    // A local badge draws the level's picture and is kept current by Update. Any other instance
    // switches its contents once, here, at levels 1, 4 and 9, and does not follow later changes.
    if (isLocalVip) {
        if (ImageChange* badge = showVip.Get()) badge->ChangeImage(v);
        x = v;
        return;
    }
    SetShown(contentV1, v > 0);
    SetShown(contentV4, v > 3);
    // At most the first seven entries are switched; further ones keep their state.
    for (size_t i = 0; i < contentV9.size() && i < 7; ++i) SetShown(contentV9[i], v >= 9);
}

void VipShow::Update() {
    // The first frame draws again: the picture may not have had its skeleton when this started.
    if (!isLocalVip || (x == ItemManager::vip && redrawn_)) return;
    redrawn_ = true;
    x = ItemManager::vip;
    if (ImageChange* badge = showVip.Get()) badge->ChangeImage(x);
}

// ------------------------------------------------------------------------------------------ popups

void DialogGetVipPoint::Show(int vipPoint) {
    DialogGetVipPoint* popup = Instance();
    if (!popup) return;
    if (Text* t = popup->txtGetPoint.Get()) t->SetText(Localized("title_you_got_vip", vipPoint));
    if (Text* t = popup->txtVip.Get()) t->SetText("Vip " + std::to_string(Prefs::GetInt("Vip", 0)));
    popup->BasePopup::Show(nullptr, true, nullptr);
}

void DialogGetVipPoint::Start() {
    OnClick(btnOk, this, &DialogGetVipPoint::ClickOk);
    OnClick(btnDetail, this, &DialogGetVipPoint::ClickDetail);
}

void DialogGetVipPoint::ClickOk() {
    PlayClickSound();
    Hide();
}

void DialogGetVipPoint::ClickDetail() {
    PlayClickSound();
    // The scene loads only after this popup has hidden. If the shop is open as well, its own hide
    // comes in between, so the order is popup, shop, then the Vip scene. Both the flag and an
    // existing shop are needed for that; otherwise the scene loads directly.
    Hide([] {
        ItemManager::isHome = false;
        DialogInapp* shop = DialogInapp::Existing();
        if (!ItemManager::isDialogInappShow || !shop) {
            WaitScene::Instance()->LoadScene("Vip");
            return;
        }
        shop->Hide([] { WaitScene::Instance()->LoadScene("Vip"); });
    });
}

void UIDialogHelpVip::Show() {
    if (UIDialogHelpVip* popup = Instance()) popup->BasePopup::Show(nullptr, true, nullptr);
}

void UIDialogHelpVip::Start() {
    OnClick(btnOk, this, &UIDialogHelpVip::ClickOk);
    std::string price = InAppManager::GetPrice(skuInapp);
    // An empty price means none is available from the store, and "1$" stands in for it.
    if (Text* t = txtContent1.Get()) t->SetText(Localized("msg_you_will_gain_VP", price.empty() ? std::string("1$") : price));
    // Clamped one below the top, so the threshold lookup stays in range and v + 1 names a real
    // level even for a player at the maximum.
    int v = std::clamp(ItemManager::vip, 0, Vip::LEVELS - 1);
    VipController* screen = VipController::instance();
    // An open VIP screen supplies its own point count, so both show the same number; without one
    // the stored value is used.
    int missing = std::max(0, Vip::THRESHOLDS[static_cast<size_t>(v)] - (screen ? screen->vipPoint : Prefs::GetInt("PointVip", 0)));
    // With no store price the missing points are written as dollars, matching the "1$" above: 70
    // points become "70$".
    std::string points = std::to_string(missing) + (price.empty() ? "$" : "");
    if (Text* t = txtContent2.Get()) t->SetText(Localized("msg_need_x_vip_point_for_vip", points, v + 1));
}

void UIDialogHelpVip::ClickOk() {
    PlayClickSound();
    Hide();
}
