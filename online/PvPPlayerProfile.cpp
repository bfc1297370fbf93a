/*
 * Fills one waiting-room slot from a player record, or shows placeholders while the slot is empty.
 * SetData writes the texts and pictures and stops both animations; ClearData resets them and
 * starts the flag cycle in the arena mode or the avatar cycle in the others. Rank frame, medal and
 * stars all derive from the level PVPPointCalculator gives for the rank points. The two cycles are
 * routines, each with its own enable flag and handle.
 */
#include "online/PvPPlayerProfile.h"

#include "online/PVPPointCalculator.h"
#include "state/ItemManager.h"

#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <fmt/format.h>

using namespace engine;

NR_COMPONENT(PvPPlayerProfile) {
    type.Field("rankLayout", &PvPPlayerProfile::rankLayout)
        .Field("medal", &PvPPlayerProfile::medal)
        .Field("stars", &PvPPlayerProfile::stars)
        .Field("avata", &PvPPlayerProfile::avata)
        .Field("flag", &PvPPlayerProfile::flag)
        .Field("nickname", &PvPPlayerProfile::nickname)
        .Field("cp", &PvPPlayerProfile::cp)
        .Field("win", &PvPPlayerProfile::win)
        .Field("pvpPoint", &PvPPlayerProfile::pvpPoint)
        .Field("vip", &PvPPlayerProfile::vip)
        .Field("arenaWin", &PvPPlayerProfile::arenaWin)
        .Field("arenaRemainHeart", &PvPPlayerProfile::arenaRemainHeart);
}

namespace {
// A slot layout may lack some of the texts or pictures; an unset reference is skipped here and in
// Picture.
void Show(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) t->SetText(value);
}
void Picture(const Ref<Image>& image, const std::string& sprite) {
    if (Image* i = image.Get()) i->sprite = sprite;
}
// Three levels share a frame: 1 to 3 give 0, 4 to 6 give 1, 13 to 15 give 4. Level 0 also gives 0.
int RankFrame(int pvpPoint) { return std::max(0, (PVPPointCalculator::GetLevelPvP(pvpPoint) - 1) / 3); }
} // namespace

std::string PvPPlayerProfile::MedalSprite(int index) { return fmt::format("pvp_medal_{}", std::clamp(index, 0, MEDAL_PICTURES - 1)); }
std::string PvPPlayerProfile::StarSprite(bool lit) { return lit ? "icon_star" : "icon_star_empty"; }

void PvPPlayerProfile::SetData(const PvPPlayerData& playerData) {
    Show(nickname, EscapeRichText(playerData.name));
    Show(cp, FormatNumber(playerData.cp, 0));
    Show(win, fmt::format("{}%", playerData.winPercent));
    Show(pvpPoint, FormatNumber(playerData.pvpPoint, 0));
    // The arena mode leaves the VIP label as it was; elsewhere VIP 0 hides it.
    if (ItemManager::pvpMode != PvPMode::PVPArena) {
        if (Text* t = vip.Get()) {
            t->object()->SetActive(playerData.vip != 0);
            if (playerData.vip != 0) t->SetText(fmt::format("VIP {}", playerData.vip));
        }
    }
    // The slot shows the ship in the skin the player flies it in.
    ChangeAvatar(playerData.ownedShip, playerData.shipSkill);
    // Has to follow ChangeAvatar, which puts the rank frame back to medal 0.
    ChangeRankLayout(playerData.pvpPoint);
    SetActiveStar(playerData.pvpPoint);
    UpdateMedal(playerData.pvpPoint);
    // A cycle left running would replace the player's ship at its next step.
    StopAnimateAvatar();
    StopAnimateFlag();
    CheckShowArenaInfo(playerData);
}

void PvPPlayerProfile::ClearData() {
    for (const Ref<Text>* t : {&nickname, &cp, &win, &pvpPoint, &vip, &arenaWin, &arenaRemainHeart}) Show(*t, "...");
    // SetData may have hidden the label for a player without VIP, so the placeholder needs it
    // switched on again.
    if (Text* t = vip.Get()) t->object()->SetActive(true);
    Picture(avata, AvatarSprite(1, 0));
    Picture(rankLayout, MedalSprite(0));
    for (const Ref<Image>& s : stars) Picture(s, StarSprite(false));
    Picture(medal, MedalSprite(0));
    if (ItemManager::pvpMode == PvPMode::PVPArena) StartAnimateFlag();
    else StartAnimateAvatar();
}

void PvPPlayerProfile::ChangeAvatar(int shipIndex, int skin) {
    Picture(avata, AvatarSprite(shipIndex, skin));
    Picture(rankLayout, MedalSprite(0));
}

void PvPPlayerProfile::ChangeRankLayout(int points) { Picture(rankLayout, MedalSprite(RankFrame(points))); }

// Stars count the place within a group of three levels: level 4 lights one, level 5 two, level 6
// three, and level 0 none.
void PvPPlayerProfile::SetActiveStar(int points) {
    int level = PVPPointCalculator::GetLevelPvP(points);
    for (size_t i = 0; i < stars.size(); ++i) Picture(stars[i], StarSprite(level > 0 && static_cast<int>(i) <= (level - 1) % 3));
}

void PvPPlayerProfile::UpdateMedal(int points) { Picture(medal, MedalSprite(RankFrame(points))); }

// The enable flag is set before the routine starts because its loop tests it, and the old routine
// is stopped so that two never drive the same picture. On an inactive object only the flag is set.
// StartAnimateFlag works the same way.
void PvPPlayerProfile::StartAnimateAvatar() {
    mAvatarAnimateEnable = true;
    StopRoutine(avatarRoutine_);
    if (object()->activeInHierarchy()) avatarRoutine_ = StartRoutine(IChangeAvatar());
}

void PvPPlayerProfile::StartAnimateFlag() {
    mFlagAnimateEnable = true;
    StopRoutine(flagRoutine_);
    if (object()->activeInHierarchy()) flagRoutine_ = StartRoutine(IChangeFlag());
}

void PvPPlayerProfile::StopAnimateAvatar() {
    mAvatarAnimateEnable = false;
    StopRoutine(avatarRoutine_);
}

void PvPPlayerProfile::StopAnimateFlag() {
    mFlagAnimateEnable = false;
    StopRoutine(flagRoutine_);
}

Routine PvPPlayerProfile::IChangeAvatar() {
    // Every ship in every skin; past the last it starts again from the first.
    int index = 0;
    while (mAvatarAnimateEnable) {
        // Waiting first keeps the picture set by ClearData on screen for a tenth of a second
        // before the cycle begins.
        co_await Wait(0.1f);
        shownAvatar_ = index % AVATAR_PICTURES;
        // Skins change fastest: index 5 is ship 2 in skin 1, and index 39 is the last picture.
        Picture(avata, PvPAvatarSpriteByIndex(shownAvatar_));
        ++index;
    }
}

// Runs through the five medal pictures on the flag image, one round in about half a second.
Routine PvPPlayerProfile::IChangeFlag() {
    int index = 0;
    while (mFlagAnimateEnable) {
        co_await Wait(0.1f);
        Picture(flag, MedalSprite(index % MEDAL_PICTURES));
        ++index;
    }
}

void PvPPlayerProfile::CheckShowArenaInfo(const PvPPlayerData& playerData) {
    if (ItemManager::pvpMode != PvPMode::PVPArena) return;
    // Both -1 and 0 remaining hearts count as no arena figures to show.
    if (playerData.arenaRemainHeart != -1 && playerData.arenaRemainHeart != 0) {
        Show(arenaWin, std::to_string(playerData.arenaWin));
        Show(arenaRemainHeart, std::to_string(playerData.arenaRemainHeart));
        return;
    }
    // A waiting slot draws figures near the player's own run.
    ItemManager* items = ItemManager::Instance();
    // With 3 hearts m is 1, so x falls in 1 to 4 (the upper bound of Range is excluded) and the
    // wins shown in 0 to x - 1. The x > 0 test avoids an empty range. The hearts shown are 1 to 3.
    int m = std::max(0, (items ? items->GetArenaRemainHeart() : 3) - 2);
    int x = Random::Range(m, std::min(m + 4, 12));
    Show(arenaWin, std::to_string(x > 0 ? Random::Range(0, x) : 0));
    Show(arenaRemainHeart, std::to_string(Random::Range(1, 4)));
}
