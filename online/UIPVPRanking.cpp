/*
 * Fills the ranking screen from the saved rank points, out of which the level, medal and stars are
 * worked out again at each refresh. Opening a tab redraws the player's own panel, lays an
 * unclaimed reward over it if there is one, and reads the board, whose rows are filled in a
 * callback. OwnerRank stores the level in the shared levelRank, which CheckRewardRank reads, so it
 * has to run first. Claiming pays one entry, marks its level and checks again, until nothing is
 * open and the real standing is drawn back.
 */
#include "online/UIPVPRanking.h"

#include "core/Share.h"
#include "economy/RewardKinds.h"
#include "economy/UIRewardAll.h"
#include "online/FBAvatarDownloader.h"
#include "online/PVPPointCalculator.h"
#include "online/PvPRecords.h"
#include "online/TavPvPLeaderBoard.h"
#include "screens/ScreenText.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

using namespace engine;

NR_COMPONENT(UIPVPRankRow) {
    type.Field("rank", &UIPVPRankRow::rank)
        .Field("nickname", &UIPVPRankRow::nickname)
        .Field("point", &UIPVPRankRow::point)
        .Field("stars", &UIPVPRankRow::stars);
}

// ClaimRewardRank gets no listener in Start, unlike the share and tab buttons; it is registered
// here as a method under its name.
NR_COMPONENT(UIPVPRanking) {
    type.Field("btnGlobal", &UIPVPRanking::btnGlobal)
        .Field("btnRank", &UIPVPRanking::btnRank)
        .Field("sprSelect", &UIPVPRanking::sprSelect)
        .Field("sprDeselect", &UIPVPRanking::sprDeselect)
        .Field("contentGlobal", &UIPVPRanking::contentGlobal)
        .Field("contentRank", &UIPVPRanking::contentRank)
        .Field("loadingStatus", &UIPVPRanking::loadingStatus)
        .Field("txtCurrentRank", &UIPVPRanking::txtCurrentRank)
        .Field("imgCurrentRank", &UIPVPRanking::imgCurrentRank)
        .Field("listSprRank", &UIPVPRanking::listSprRank)
        .Field("imgAvatarUser", &UIPVPRanking::imgAvatarUser)
        .Field("txtNameUser", &UIPVPRanking::txtNameUser)
        .Field("txtPointUser", &UIPVPRanking::txtPointUser)
        .Field("txtRankUser", &UIPVPRanking::txtRankUser)
        .Field("progressBarPoint", &UIPVPRanking::progressBarPoint)
        .Field("imgBadgeUser", &UIPVPRanking::imgBadgeUser)
        .Field("imgBadgeUserNext", &UIPVPRanking::imgBadgeUserNext)
        .Field("listStarUser", &UIPVPRanking::listStarUser)
        .Field("listStarUserNext", &UIPVPRanking::listStarUserNext)
        .Field("groupStarNext", &UIPVPRanking::groupStarNext)
        .Field("btnShare", &UIPVPRanking::btnShare)
        .Field("rewardRank", &UIPVPRanking::rewardRank)
        .Field("txtRewardRank", &UIPVPRanking::txtRewardRank)
        .Field("imgRewardRank", &UIPVPRanking::imgRewardRank)
        .Field("sprCoin", &UIPVPRanking::sprCoin)
        .Field("sprCrystal", &UIPVPRanking::sprCrystal)
        .Field("sprNormalChest", &UIPVPRanking::sprNormalChest)
        .Field("sprEpicChest", &UIPVPRanking::sprEpicChest)
        .Field("rowsGlobal", &UIPVPRanking::rowsGlobal)
        .Field("rowsRank", &UIPVPRanking::rowsRank)
        .Method("ClaimRewardRank", &UIPVPRanking::ClaimRewardRank)
        .Method("ClickGlobal", &UIPVPRanking::ClickGlobal)
        .Method("ClickRank", &UIPVPRanking::ClickRank)
        .Method("ClickShare", &UIPVPRanking::ClickShare);
}

namespace {

// An unset reference is skipped, so a layout that lacks the element still works; SetShown does the
// same.
void SetText(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) t->SetText(value);
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.Get()) o->SetActive(shown);
}

// Read from the preferences at every call, so a changed score shows at the next refresh; a player
// without a saved score counts as 0.
int RankPoint() { return Prefs::GetInt(PVPPointCalculator::PREF_RANK_POINT, 0); }

std::string NameUser() { return Prefs::GetString("NameUser", "NoName"); }

} // namespace

void UIPVPRankRow::SetData(int place, const std::string& name, int pvpPoint, int starCount) {
    if (Text* t = rank.Get()) t->SetText(std::to_string(place));
    // The nickname is free text from a player, so it is escaped before it reaches a text element
    // that understands markup.
    if (Text* t = nickname.Get()) t->SetText(EscapeRichText(name));
    if (Text* t = point.Get()) t->SetText(FormatNumber(pvpPoint, 0));
    // Stars light up from the left: a count of 2 turns on indexes 0 and 1 and turns off the rest,
    // which also clears what an earlier record left in the row.
    for (size_t i = 0; i < stars.size(); ++i)
        if (SceneObject* s = stars[i].Get()) s->SetActive(static_cast<int>(i) < starCount);
}

// ----------------------------------------------------------------------------- the record

UIPVPRanking::RewardKind UIPVPRanking::KindOfEntry(int entry) {
    // The entry is the level minus one, so levels 2 to 5 pay gold, 6 to 9 crystals, 10 to 12
    // normal chests and higher ones epic chests. These bounds must move together with the amounts
    // in costRewardRank.
    if (entry <= 4) return RewardKind::Gold;
    if (entry <= 8) return RewardKind::Crystal;
    if (entry <= 11) return RewardKind::NormalChest;
    return RewardKind::EpicChest;
}

// Besides building the record it updates the static levelRank, even when another screen calls it.
// The record's stars and badge come from that same level, so they agree with each other.
PvPRankUser UIPVPRanking::OwnerRank() {
    PvPRankUser user;
    user.pvpPoint = RankPoint();
    levelRank = PVPPointCalculator::GetLevelPvP(user.pvpPoint);
    PvPBadgeInfo badge = PvPBadgeInfo::Parse(levelRank);
    user.badge = badge.badge;
    user.stars = StarsOf(levelRank);
    user.userId = GAMESTATE::user_id;
    user.nickname = NameUser();
    user.id = TavPvPLeaderBoard::GetOrRandomUserId();
    return user;
}

// Without an item manager the claims can't be read, and the answer is 0, as if nothing were open.
int UIPVPRanking::FirstUnclaimedLevel(int level) {
    ItemManager* items = ItemManager::Instance();
    if (!items) return 0;
    // The search runs upward, so rewards come in level order even after a jump of several levels:
    // at level 5 with 2 and 3 claimed it returns 4.
    for (int l = 2; l <= std::min(level, PVPPointCalculator::MAX_LEVEL); ++l)
        if (items->GetRewardPVPRank(l) == 0) return l;
    return 0;
}

// Works from the saved points alone and leaves levelRank untouched, so it can be asked while the
// ranking screen is closed.
bool UIPVPRanking::HasRewardToClaim() { return FirstUnclaimedLevel(PVPPointCalculator::GetLevelPvP(RankPoint())) != 0; }

std::string UIPVPRanking::RewardText(int amount) { return fmt::format("{}{}", amount < 1000 ? "x" : "", FormatNumber(amount, 0)); }

// ------------------------------------------------------------------------------ the screen

void UIPVPRanking::Start() {
    if (Button* b = btnShare.Get()) b->onClick.AddListener([this] { ClickShare(); }, this);
    if (Button* b = btnGlobal.Get()) b->onClick.AddListener([this] { ClickGlobal(); }, this);
    if (Button* b = btnRank.Get()) b->onClick.AddListener([this] { ClickRank(); }, this);
    // Remembered before ActiveTabPVP below, which may start loading the player's own picture into
    // this image.
    if (Image* avatar = imgAvatarUser.Get()) defaultAvatar_ = avatar->sprite;
    int m = MedalOf(PVPPointCalculator::GetLevelPvP(RankPoint()));
    randomBadge = m + 1;
    // RANK_TITLES is indexed without a check, unlike the sprite list below, so the level must not
    // exceed 15, whose medal is 14 / 3 = 4.
    SetText(txtCurrentRank, Localized(RANK_TITLES[static_cast<size_t>(m)]));
    if (Image* medal = imgCurrentRank.Get(); medal && m < static_cast<int>(listSprRank.size()))
        medal->sprite = listSprRank[static_cast<size_t>(m)];
    ActiveTabPVP(true);
}

void UIPVPRanking::ActiveTabPVP(bool isActiveGlobal) {
    SetShown(loadingStatus, true);
    // Redraws the panel and looks for a reward at every tab change, so an unclaimed reward is
    // offered again on either tab.
    SetInfoOwnerRank(false, true);
    auto face = [this](const Ref<Button>& button, bool chosen) {
        if (Button* b = button.Get())
            if (Image* i = b->object()->GetComponent<Image>()) i->sprite = chosen ? sprSelect : sprDeselect;
    };
    face(btnGlobal, isActiveGlobal);
    face(btnRank, !isActiveGlobal);
    SetShown(contentGlobal, isActiveGlobal);
    SetShown(contentRank, !isActiveGlobal);
    // The click handlers compare with this flag, so a tap on the tab already open plays the sound
    // but starts no second read.
    isGlobal = isActiveGlobal;
    // The board is read as its tab opens; its rows come with the answer.
    QueryFirebasePvPLeaderboard(OwnerRank(), isActiveGlobal);
}

void UIPVPRanking::ClickGlobal() {
    PlayClickSound();
    if (!isGlobal) ActiveTabPVP(true);
}

void UIPVPRanking::ClickRank() {
    PlayClickSound();
    if (isGlobal) ActiveTabPVP(false);
}

void UIPVPRanking::ShowStars(const std::vector<Ref<SceneObject>>& stars, int count) {
    for (size_t i = 0; i < stars.size(); ++i)
        if (SceneObject* s = stars[i].Get()) s->SetActive(static_cast<int>(i) < count);
}

// The unnamed first argument has no effect. isCheckReward decides whether an open reward may
// replace the standing drawn here; CheckRewardRank passes false when it calls back, which keeps
// the two from calling each other endlessly.
void UIPVPRanking::SetInfoOwnerRank(bool, bool isCheckReward) {
    ShowStars(listStarUser, 0);
    ShowStars(listStarUserNext, 0);
    PvPRankUser owner = OwnerRank();
    if (!GAMESTATE::user_id.empty()) Setimagewithid(imgAvatarUser.Get(), GAMESTATE::user_id);
    const int L = PVPPointCalculator::GetLevelPvP(owner.pvpPoint);
    pvpOwnerRankNext = PvPRankUser();
    // The stars of level L + 1, written without StarsOf: at level 6, three stars in the second
    // league, 6 % 3 + 1 gives 1, the first star of the third league.
    pvpOwnerRankNext.stars = L % 3 + 1;
    SetText(txtNameUser, NameUser());
    // The level itself is the index, so PointDatas needs an entry for every level that GetLevelPvP
    // can return.
    const int threshold = PVPPointCalculator::PointDatas[static_cast<size_t>(L)];
    SetText(txtPointUser, fmt::format("{}/{}", owner.pvpPoint, threshold));
    if (Text* t = txtPointUser.Get()) t->object()->SetActive(true);
    // At 0 points the threshold is 0 too: an empty bar rather than a division by zero.
    float fill = threshold > 0 ? static_cast<float>(owner.pvpPoint) / static_cast<float>(threshold) : 0.0f;
    // Past the last threshold the ratio would exceed 1, so the bar is held at full.
    if (owner.pvpPoint > PVPPointCalculator::PointDatas.back()) fill = 1;
    if (Image* bar = progressBarPoint.Get()) bar->SetFillAmount(fill);
    ShowStars(listStarUser, owner.stars);
    // Three stars in Diamond is the top level, so there are no next stars to show.
    if (owner.stars == 3 && owner.badge == PvPBadge::Diamond) {
        SetShown(groupStarNext, false);
    } else {
        SetShown(groupStarNext, true);
        ShowStars(listStarUserNext, L % 3 + 1);
    }
    // L / 3 is the medal of level L + 1: level 3 shows medals 0 and 1, level 4 shows 1 and 1.
    SetMedalForUser(MedalOf(L), L / 3);
    if (isCheckReward) CheckRewardRank();
}

// Redraws the panel as the step from level U - 1 to U, where U is the lowest unclaimed level,
// whatever the player's real level is. It relies on levelRank as last set by OwnerRank.
void UIPVPRanking::CheckRewardRank() {
    if (levelRank < 2) return;
    currentRankCheck = 0;
    const int U = FirstUnclaimedLevel(levelRank);
    // After a claim the panel still shows the step of the reward just paid, so the real standing
    // is drawn again. With no claim made it is already on screen.
    if (U == 0) {
        if (countClaim > 0) SetInfoOwnerRank(false, false);
        return;
    }
    // The real points don't belong to the step shown, so they are hidden and the bar is drawn
    // full; SetInfoOwnerRank brings the text back.
    if (Text* t = txtPointUser.Get()) t->object()->SetActive(false);
    currentRankCheck = U - 1;
    if (Image* bar = progressBarPoint.Get()) bar->SetFillAmount(1);
    // For U = 4 this gives medals 0 and 1, and the stars below become 3 and 1: from the last star
    // of Bronze to the first of Silver. The reward is then entry 3, 4000 gold.
    SetMedalForUser((U - 2) / 3, (U - 1) / 3);
    ShowStars(listStarUser, 0);
    ShowStars(listStarUserNext, 0);
    SetShown(groupStarNext, true);
    ShowStars(listStarUser, (U - 1) % 3 == 0 ? 3 : (U - 1) % 3);
    ShowStars(listStarUserNext, (U - 1) % 3 + 1);
    SetShown(rewardRank, true);
    SetText(txtRewardRank, RewardText(costRewardRank[static_cast<size_t>(currentRankCheck)]));
    if (Image* picture = imgRewardRank.Get()) {
        switch (KindOfEntry(currentRankCheck)) {
        case RewardKind::Gold: picture->sprite = sprCoin; break;
        case RewardKind::Crystal: picture->sprite = sprCrystal; break;
        case RewardKind::NormalChest: picture->sprite = sprNormalChest; break;
        case RewardKind::EpicChest: picture->sprite = sprEpicChest; break;
        }
    }
}

void UIPVPRanking::ClaimRewardRank() {
    // Entry i belongs to level i + 1. CheckRewardRank leaves 0 here when nothing is on offer, and
    // the lower bound below refuses it.
    const int i = currentRankCheck;
    ItemManager* items = ItemManager::Instance();
    SceneObject* panel = rewardRank.Get();
    // Only the reward on offer, and only while it is still open: a second tap pays nothing twice.
    if (claiming_ || !items || !panel || !panel->activeSelf() || i < 1 || i >= static_cast<int>(costRewardRank.size()) ||
        items->GetRewardPVPRank(i + 1) != 0)
        return;
    // Stays set while the reward is paid and announced, so a call arriving in between returns at
    // the check above.
    claiming_ = true;
    if (SoundManager* s = SoundManager::Instance()) s->PlaySoundUI(GAMESTATE::SOUND_DAILY_SUCCESS);
    const int amount = costRewardRank[static_cast<size_t>(i)];
    switch (KindOfEntry(i)) {
    case RewardKind::Gold:
        GoldInapp::UpdateGold(amount, CollectGold::PVPReward);
        UIRewardAll::ShowGold(amount, false);
        break;
    case RewardKind::Crystal:
        GoldInapp::UpdateCrystal(amount, CollectCrystal::PVPReward);
        UIRewardAll::ShowCrystal(amount, false);
        break;
    case RewardKind::NormalChest:
        items->AddNormalChest(amount);
        UIRewardAll::ShowItem({static_cast<int>(TypeRewardAll::NORMAL_CHEST)}, {amount}, false, false, 0, "", 0);
        break;
    case RewardKind::EpicChest:
        items->AddEpicChest(amount);
        UIRewardAll::ShowItem({static_cast<int>(TypeRewardAll::EPIC_CHEST)}, {amount}, false, false, 0, "", 0);
        break;
    }
    Log::Info("the rank reward of level {} is paid", i + 1);
    // Must come before the check at the end, or the same level would be found open again and
    // offered once more.
    items->SetRewardPVPRank(i + 1);
    panel->SetActive(false);
    // Counted before the check, which uses it to tell that the panel has to return to the real
    // standing.
    ++countClaim;
    claiming_ = false;
    // Offers the next open level at once: at level 3 with nothing claimed, 1000 gold is followed
    // by 2000, then the normal view returns.
    CheckRewardRank();
}

void UIPVPRanking::SetMedalForUser(int left, int right) {
    auto sprite = [this](int m) { return m >= 0 && m < static_cast<int>(listSprRank.size()) ? listSprRank[static_cast<size_t>(m)] : ""; };
    if (Image* medal = imgBadgeUser.Get()) medal->sprite = sprite(left);
    if (Image* next = imgBadgeUserNext.Get()) {
        // Beyond the last league there is no next medal: with five sprites, level 15 asks for
        // index 5 and the image is hidden.
        bool shown = right < static_cast<int>(listSprRank.size());
        next->object()->SetActive(shown);
        if (shown) next->sprite = sprite(right);
    }
}

void UIPVPRanking::Setimagewithid(Image* ava, const std::string& id) {
    if (!ava) return;
    if (id.empty()) {
        ava->sprite = defaultAvatar_;
        return;
    }
    // The picture is left as it is when there is no downloader.
    if (FBAvatarDownloader* loader = FBAvatarDownloader::Instance()) loader->DownloadAvatar(ava, id);
}

void UIPVPRanking::ClickShare() {
    PlayClickSound();
    if (Share* share = Share::Instance()) share->ShareScreenshotWithText(fmt::format("{}\n{}", SHARE_TEXT, SHARE_LINK));
}

void UIPVPRanking::SetOwnerRank(const std::string& rank) {
    // The pattern is put together at run time from the translated label, hence fmt::runtime.
    // Braces inside the translation would be read as format fields.
    SetText(txtRankUser, fmt::format(fmt::runtime(Localized("txt_rank") + ": {0}"), rank));
}

void UIPVPRanking::QueryFirebasePvPLeaderboard(const PvPRankUser& pvpRankuser, bool globalTab) {
    // The callback holds a Ref rather than this, so an answer that comes after the screen is gone
    // is dropped.
    Ref<UIPVPRanking> self(this);
    TavPvPLeaderBoard::Instance()->ReadPvPLeaderboard(pvpRankuser, globalTab, false,
                                                       [self, globalTab](const std::vector<PvPRankUser>& topUsers, int) {
        UIPVPRanking* screen = self.Get();
        if (!screen) return;
        SetShown(screen->loadingStatus, false);
        for (size_t i = 0; i < topUsers.size(); ++i) {
            const PvPRankUser& u = topUsers[i];
            // The tab captured with the request decides, not isGlobal, so a late answer still
            // fills the board it was read for.
            if (globalTab) screen->SetData(static_cast<int>(i), u.userId, u.nickname, u.pvpPoint);
            else screen->SetData2(static_cast<int>(i), u.userId, u.nickname, u.pvpPoint, u.stars);
        }
    });
}

void UIPVPRanking::SetData(int index, const std::string&, const std::string& nickname, int pvpPoint) {
    // A board longer than the prepared rows is cut off at the last one. The index counts from 0,
    // the place shown from 1.
    if (index < 0 || index >= static_cast<int>(rowsGlobal.size())) return;
    if (UIPVPRankRow* row = rowsGlobal[static_cast<size_t>(index)].Get()) {
        row->object()->SetActive(true);
        row->SetData(index + 1, nickname, pvpPoint, 0);
    }
}

// Same as SetData but for the league board, whose rows also show the stars.
void UIPVPRanking::SetData2(int index, const std::string&, const std::string& nickname, int pvpPoint, int stars) {
    if (index < 0 || index >= static_cast<int>(rowsRank.size())) return;
    if (UIPVPRankRow* row = rowsRank[static_cast<size_t>(index)].Get()) {
        row->object()->SetActive(true);
        row->SetData(index + 1, nickname, pvpPoint, stars);
    }
}

void UIPVPRanking::UpdateUser(const std::vector<PvPRankUser>&, int index) { Log::Info("Updating user index: {}", index); }
