/*
 * Runs the player's ship through a battle: Start picks its body and power, OnContactEnter decides
 * what a hit costs, and short spells of protection follow. A hit is tried against the booster
 * life, then an endless life or the form change of ship type 9, before Die ends the run.
 * ActiveSafeZone, Invisiable and ActiveShield share the safeLife flag and the delayed calls that
 * clear it, so a change to one touches the others. The beam setters read the static type and power
 * in PlayerController, which must be current before they run.
 */
#include "battle/Player.h"

#include "battle/GameManager.h"
#include "battle/LineBasedLaser.h"
#include "battle/MiniShipController.h"
#include "battle/PlayerController.h"
#include "battle/PowerController.h"
#include "battle/PvPGameManager.h"
#include "battle/Ship10Controller.h"
#include "core/SoundManager.h"
#ifdef NR_DEVELOPMENT
#include "devtools/QXDebugHotkey.h"
#endif
#include "economy/AchivermentManager.h"
#include "economy/DailyQuestManager.h"
#include "state/GAMESTATE.h"
#include "state/GameContext.h"
#include "state/ItemManager.h"

#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/Transform.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Registry.h"
#include "engine/World.h"

#include <algorithm>

using namespace engine;

// A cached player whose object is about to be destroyed no longer counts; the search then caches a
// live one. The result is null when there is none, so callers have to check it.
Player* Player::Instance() {
    if (Player* p = mInstance.Get(); p && !p->object()->IsDestroyPending()) return p;
    for (Player* p : FindComponents<Player>())
        if (!p->object()->IsDestroyPending()) {
            mInstance = p;
            return p;
        }
    return nullptr;
}

void Player::OnCreate() {
    mInstance = this;
    // An unset controller is looked for under the body at index 9, which exists only with at least
    // ten entries.
    if (!ship10Controller.Get() && playerType.size() > 9)
        if (SceneObject* body = playerType[9].Get()) ship10Controller = body->GetComponentInChildren<Ship10Controller>(true);
    Controller();
    startPos = transform()->position();
    if (GameContext::Instance() && GameContext::Instance()->isTutorial) {
        ItemManager::powerUp = ItemManager::superPower = true;
    }
}

void Player::Start() {
    GameManager* gm = GameManager::Instance();
    if (gm) gm->startShip = ItemManager::startShip;
    int startShip = ItemManager::startShip;
    // Special mode decides first, then a trial ship on a campaign run with levelScene 0; otherwise
    // the chosen startShip stands. Both overrides count from 1, so levelSpecial 3 gives index 2,
    // and shipTryNow 0 means no trial.
    if (ItemManager::isSpecialMode) {
        if (!ItemManager::isSpecialSkin) {
            ItemManager::indexSkinSpaceship1 = ItemManager::indexSkinSpaceship2 = ItemManager::indexSkinSpaceship3 = 0;
            ItemManager::indexSkinSpaceship4 = ItemManager::indexSkinSpaceship5 = ItemManager::indexSkinSpaceship6 = 0;
            ItemManager::indexSkinSpaceship7 = ItemManager::indexSkinSpaceship8 = 0;
        }
        startShip = ItemManager::levelSpecial - 1;
    } else if (gm && gm->isCampaign && GameManager::levelScene == 0 && ItemManager::shipTryNow > 0) {
        startShip = ItemManager::shipTryNow - 1;
    }
    endless = gm && gm->endless;
    bool noBoosters = gm && (gm->bossCampaign || gm->multiPlayer || gm->fourPvP || gm->isEvent);
    // The modes above skip this whole block: no ship change, no wingman trial, no booster counts,
    // and ItemManager::startShip keeps its value.
    if (!noBoosters) {
        if (startShip != 0 && GameManager::levelScene != 0) CountBoosterUse();
        // Called ahead of ChangePlayer, which sizes the beams from PlayerController's static
        // power.
        if (PlayerController* ctrl = Controller()) ctrl->UpdateLevelBull(startShip);
        ChangePlayer(startShip);
        if (startShip != 0) DailyQuestManager::UpdateData(1, TypeDailyQuest::OTHER, 24);
        ChangeMiniShip(ItemManager::miniShipTryNow);
        // Clears the choice so it is used for one battle; gm->startShip still has the copy taken
        // at the top.
        ItemManager::startShip = 0;
    }
    if (ItemManager::life) {
        // These modes drop the booster life uncounted. Elsewhere the flag stays set until a hit
        // spends it in OnContactEnter, and safeZone shows that it is there.
        if (gm && (gm->multiPlayer || gm->fourPvP || gm->bossCampaign || gm->isEvent)) {
            ItemManager::life = false;
        } else {
            if (SceneObject* z = safeZone.Get()) z->SetActive(true);
            CountBoosterUse();
        }
    }
    // RealiveOnTutorial puts the ship back at this spot.
    savePosition = transform()->localPosition();
    if (PlayerController* ctrl = Controller()) ctrl->LevelBullUp(Prefs::GetInt("CardPower", 0));
    // Needed for the modes that skipped ChangePlayer, which would otherwise have no cached
    // skeleton to animate.
    CacheGraphic();
}

void Player::Update() {
    if (!fade) return;
    fadeTime -= Time::deltaTime();
    if (fadeTime <= 0) fade = false;
}

// Halves the power as counted from 1, rounding down: level 7 counts as 8, halves to 4 and is
// stored as 3. Level 2 counts as 3, halves to 1 and is stored as 0. Level 0 stays 0.
int Player::HalvedPower(int level) {
    int L = level + 1;
    return L > 1 ? L / 2 - 1 : 0;
}

// Maps a ship and its skin to a picture index. A skill not listed for a ship gives its plain
// picture, and an unknown type gives base 0. Outside the two-player case the index is one higher:
// type 4 with skill 2 is 16 for two players and 17 otherwise.
int Player::GetPvPShipImageIndex(int type, int skill, bool twoPlayer) {
    int base = 0;
    switch (type) {
    case 0: base = skill == 3 ? 10 : skill == 2 ? 9 : skill == 1 ? 17 : 0; break;
    case 1: base = skill == 1 ? 11 : 1; break;
    case 2: base = skill == 1 ? 12 : 2; break;
    case 3: base = skill == 1 ? 15 : 3; break;
    case 4: base = skill == 2 ? 16 : skill == 1 ? 13 : 4; break;
    case 5: case 7: case 8: base = type; break;
    case 6: base = skill == 1 ? 14 : 6; break;
    case 9: base = 18; break;
    default: base = 0; break;
    }
    return twoPlayer ? base : base + 1;
}

void Player::Explode() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(GAMESTATE::SOUND_EXPLOSE1);
    if (!explo.empty())
        if (const Template* t = Resources::LoadTemplate(explo.name)) Instantiate(t, transform()->position(), 0, nullptr);
}

void Player::OnContactEnter(Collider* other) {
    if (!other || !other->CompareTag("Ebull")) return;
    GameManager::State state = GameManager::state;
    // Any one of these makes the hit cost nothing. safeLife is the flag that the safe zone, ship
    // 8's shield and Invisiable all raise.
    if (safeLifeShieldBomb || state == GameManager::State::WaitWin || state == GameManager::State::Win4Pvp || isDie ||
        ItemManager::isInvi || safeLife)
        return;
    // With canDie off a hit costs nothing and only plays effects, reusing a single explosion
    // object from hit to hit.
    if (!canDie) {
        if (!objExp.Get())
            if (const Template* t = explo.empty() ? nullptr : Resources::LoadTemplate(explo.name))
                objExp = Instantiate(t, transform()->position(), 0, nullptr);
        if (SceneObject* e = objExp.Get()) {
            e->transform()->SetPosition(transform()->position());
            // Off and on again, so that the reused explosion is enabled afresh for this hit.
            e->SetActive(false);
            e->SetActive(true);
        }
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(GAMESTATE::SOUND_EXPLOSE1);
#ifdef NR_DEVELOPMENT
        QXDebugHotkey::CountDeath();
#endif
        return;
    }
    if (PlayerController* ctrl = Controller()) ctrl->isFireSheildStart = false;
    bool tutorial = GameContext::Instance() && GameContext::Instance()->isTutorial;
    // The booster life takes the hit before any endless life or form change. A tutorial death
    // returns earlier and leaves the flag set.
    if (ItemManager::life) {
        if (tutorial) {
            DieOnTutorial();
            return;
        }
        if (SceneObject* z = safeZone.Get()) z->SetActive(false);
        ItemManager::life = false;
        Invisiable();
        return;
    }
    GameManager* gm = GameManager::Instance();
    const bool versus = gm && gm->GetGameMode() == GamePlayMode::PVP;
    // A lambda because the count is read again after LoseEndlessLife has changed it. PvP keeps its
    // lives in PvPGameManager, other modes in GameManager; with no manager there are none.
    auto livesLeft = [gm, versus] { return versus ? PvPGameManager::playerData.life : gm ? gm->endlessLife : 0; };
    if (endless && livesLeft() > 0) {
        if (Ship10Controller* ship10 = PlayerController::typeBull == 9 ? ship10Controller.Get() : nullptr) {
            ship10->DisableSkill();
            // While isRelife is unset, the hit costs a form change instead of a life. Once it is
            // set, the skill is restarted below and the hit goes on to take a life.
            if (!ship10->isRelife) {
                // A resumed run keeps the transformed ship.
                Prefs::SetInt(GAMESTATE::STATE_GUN10_ENDLESS, 2);
                ship10->ChangeLife();
                ActiveSafeZone();
                return;
            }
            ship10->StopSkill();
            ship10->ReStartSkill();
        }
        if (tutorial) {
            DieOnTutorial();
            return;
        }
        LoseEndlessLife(versus);
        // In PvP, 2 lives drop to 1 and play goes on, while 1 drops to 0 and falls through to Die.
        if (livesLeft() > 0) return;
        // Set here because Die returns before touching the state in an endless run. The
        // multiplayer modes keep their state, so one player's death does not end the match from
        // here.
        if (!(gm && (gm->multiPlayer || gm->fourPvP))) GameManager::state = GameManager::State::GameOver;
        Die();
        return;
    }
    if (endless) {
        // No life left to lose (a resumed save may carry none): the run still has to end.
        if (!(gm && (gm->multiPlayer || gm->fourPvP))) GameManager::state = GameManager::State::GameOver;
        Die();
        return;
    }
    // The same form change outside endless runs, but without writing it to Prefs, as there is no
    // run to resume. A ship that has already changed goes on to Die.
    if (Ship10Controller* ship10 = PlayerController::typeBull == 9 ? ship10Controller.Get() : nullptr) {
        ship10->DisableSkill();
        if (!ship10->isRelife) {
            ship10->ChangeLife();
            ActiveSafeZone();
            return;
        }
    }
    Die();
}

void Player::LoseEndlessLife(bool versus) {
    // Has to come before Invisiable: it cancels pending calls, and would drop the DeactiveShield
    // that Invisiable schedules.
    ActiveSafeZone();
    if (versus) {
        --PvPGameManager::playerData.life;
    } else if (GameManager* gm = GameManager::Instance()) {
        gm->LoseLife();
        gm->SaveLife();
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(GAMESTATE::SOUND_EXPLOSE1);
    if (!explo.empty())
        if (const Template* t = Resources::LoadTemplate(explo.name)) Instantiate(t, transform()->position(), 0, nullptr);
    PlayerController::levelBull = HalvedPower(PlayerController::levelBull);
    if (PlayerController* ctrl = Controller()) ctrl->levelBulletSave = PlayerController::levelBull;
    // The beam's width follows the power, so it is set again after the halving.
    if (PlayerController::typeBull == 4) SetLevelLaze(false);
    Invisiable();
    PowerController::Refresh();
}

// Loses a life from the PvP count, whatever the mode. On the last one it marks the ship dead and
// hides it by itself instead of calling Die, so GameManager::state is not changed here.
void Player::DieInEndless() {
    if (GameContext::Instance() && GameContext::Instance()->isTutorial) {
        DieOnTutorial();
        return;
    }
    ActiveSafeZone();
    --PvPGameManager::playerData.life;
    if (GameManager* gm = GameManager::Instance()) gm->SaveLife();
    Explode();
    PlayerController::levelBull = HalvedPower(PlayerController::levelBull);
    if (PlayerController* ctrl = Controller()) ctrl->levelBulletSave = PlayerController::levelBull;
    SetLevelLaze(false);
    SetLevelLaze10(false);
    Invisiable();
    PowerController::Refresh();
    if (PvPGameManager::playerData.life <= 0) {
        isDie = true;
        if (PlayerController* ctrl = Controller()) ctrl->BreakFrozen();
        object()->SetActive(false);
    }
}

void Player::CountBoosterUse() {
    ++AchivermentManager::coutBoosterUse;
    AchivermentManager::UpdateData();
    DailyQuestManager::UpdateData(1, TypeDailyQuest::OTHER, 22);
}

void Player::SetShip(int type, int level) {
    // The values come from a save: keep them to a ship that exists and a power it can have.
    int t = std::clamp(type, 0, 9);
    // The cap depends on the ship, so the type is clamped first: a saved type 12 becomes 9, and
    // the level is then held between 0 and PowerCap(9).
    int l = std::clamp(level, 0, PlayerController::PowerCap(t));
    if (t != type || l != level) Log::Warn("saved ship {} at power {} is out of range: using {} at {}", type, level, t, l);
    // Both statics are written before ChangePlayer, since the beam setters it calls read them.
    PlayerController::typeBull = t;
    PlayerController::levelBull = l;
    if (PlayerController* ctrl = Controller()) ctrl->levelBulletSave = l;
    ChangePlayer(t);
    if (t == 4) SetLevelLaze(false);
    if (t == 9) {
        // OnContactEnter stores 2 when the ship changes form in an endless run, so the change is
        // repeated on resuming. The beams are sized after it.
        if (Prefs::GetInt(GAMESTATE::STATE_GUN10_ENDLESS, 1) == 2)
            if (Ship10Controller* ship10 = ship10Controller.Get()) ship10->ChangeLife();
        SetLevelLaze10(false);
    }
    if (t == 8) SetLevelLaze9(false);
}

void Player::Die() {
    if (GameContext::Instance() && GameContext::Instance()->isTutorial) {
        DieOnTutorial();
        return;
    }
    Explode();
    isDie = true;
    if (PlayerController* ctrl = Controller()) ctrl->BreakFrozen();
    object()->SetActive(false);
    GameManager* gm = GameManager::Instance();
    // In these modes the state is left alone; for an endless run OnContactEnter has already dealt
    // with it.
    if (gm && (gm->endless || gm->fourPvP)) return;
    GameManager::state = GameManager::State::GameOver;
}

void Player::DieOnTutorial() {
    Explode();
    object()->SetActive(false);
    // The delayed call has to outlive the deactivation above, because RealiveOnTutorial is what
    // switches the object on again. isDie stays unset, as the ship is coming back.
    CallLater(&Player::RealiveOnTutorial, 1);
}

// Takes back the powerUp and superPower that OnCreate grants in the tutorial, zeroes their counts
// and records the progress in Prefs.
void Player::PassFirstToutorial() {
    ItemManager::powerUp = false;
    ItemManager::numPower = 0;
    ItemManager::superPower = false;
    ItemManager::numSuper = 0;
    Prefs::SetInt("Level", 1);
    Prefs::SetInt("firstTutorialPass", 1);
}

void Player::RealiveOnTutorial() {
    transform()->SetLocalPosition(savePosition);
    GameManager::countMove = 2;
    object()->SetActive(true);
    ActiveSafeZone();
}

void Player::ActiveSafeZone() {
    safeLife = true;
    // Ship 8's shield would otherwise stay on screen once its pending end is cancelled.
    bool shield8Pending = IsCallPending(&Player::DeactiveShield);
    // An older DeactiveShield left pending would clear safeLife in the middle of the new safe
    // zone. The pending state is read above because this call erases it.
    CancelCalls();
    Log::Info("Active");
    if (SceneObject* z = safeZone.Get()) z->SetActive(true);
    else Log::Error("safeZone nullllllllllllllllll");
    // Restarts the three seconds instead of letting the older routine end them: a second call 2
    // seconds in makes the zone last until second 5.
    if (deActiveSafe_.IsRunning()) StopRoutine(deActiveSafe_);
    deActiveSafe_ = StartRoutine(EndSafeZone(shield8Pending));
}

Routine Player::EndSafeZone(bool shield8Pending) {
    co_await Wait(3);
    // Stays visible while the fade from Relife is still running; ReCheck hides it in that case.
    if (SceneObject* z = safeZone.Get()) z->SetActive(fade);
    if (shield8Pending)
        if (SceneObject* s = safeSpaceShip8.Get()) s->SetActive(false);
    safeLife = false;
    Log::Info("DeActive");
}

void Player::ReCheck() {
    if (SceneObject* z = safeZone.Get()) z->SetActive(false);
    else Log::Error("safeZone nullllllllllllllllll");
}

void Player::Relife() {
    if (PlayerController* ctrl = Controller()) ctrl->checkPoint = false;
    fade = true;
    checkActive = false;
    ActiveSafeZone();
    fadeTime = 3;
    // Scheduled after ActiveSafeZone, which would have cancelled it. The fade lasts as long as the
    // safe zone, so EndSafeZone may still find it set and leave the zone showing; this call hides
    // it regardless.
    CallLater(&Player::ReCheck, 3);
    isDie = false;
    PowerController::Refresh();
}

void Player::OnEnable() {
    // Puts the ship back into its run animation when it is switched on again, as after a tutorial
    // death. Before the first CacheGraphic there is no skeleton and nothing happens.
    if (playerSkel_.Get()) ChangePlayerDirection(PlayerDirection::none);
}

void Player::CacheGraphic() {
    // Cleared first, so a failed lookup cannot leave the previous ship's skeleton behind. The
    // skeleton is taken from the body's first child.
    playerSkel_ = nullptr;
    if (currentType < 0 || currentType >= static_cast<int>(playerType.size())) return;
    SceneObject* body = playerType[currentType].Get();
    if (!body || body->transform()->childCount() == 0) return;
    playerSkel_ = body->transform()->Children()[0]->GetComponent<SkeletonAnimation>();
}

void Player::ChangePlayerDirection(PlayerDirection dir) {
    SkeletonAnimation* skel = playerSkel_.Get();
    if (!skel) return;
    // Left and right are set on each call, while run is set only if another animation is playing,
    // so repeated calls do not restart it.
    if (dir == PlayerDirection::right) skel->state().SetAnimation(0, "right", true);
    else if (dir == PlayerDirection::left) skel->state().SetAnimation(0, "left", true);
    else if (skel->CurrentAnimationName(0) != "run") skel->state().SetAnimation(0, "run", true);
}

void Player::OnDestroy() {
    // A newer player may already have taken the slot, and its entry must survive this one's
    // destruction.
    if (mInstance.Get() == this) mInstance = nullptr;
}

PlayerController* Player::Controller() {
    if (!playerCtrl.Get()) playerCtrl = GetComponent<PlayerController>();
    return playerCtrl.Get();
}

void Player::ChangePlayer(int type) {
    // Exactly the body at index type is switched on; a type outside the list hides them all.
    for (size_t i = 0; i < playerType.size(); ++i)
        if (SceneObject* body = playerType[i].Get()) body->SetActive(static_cast<int>(i) == type);
    currentType = type;
    CacheGraphic();
    PlayerController* ctrl = Controller();
    if (type == 9) SetLevelLaze10(false);
    // Type 8 leaves early and keeps its shield state. The other ships clear safeLifeShieldBomb
    // further down, since a leftover flag would make OnContactEnter ignore hits.
    if (type == 8) {
        if (ctrl) ctrl->isFireSheildStart = false;
        SetLevelLaze9(false);
        return;
    }
    if (type == 4) SetLevelLaze(false);
    safeLifeShieldBomb = false;
    if (ctrl) ctrl->CancelPrepareSheild();
}

void Player::ActiveShield() {
    if (checkActive) return;
    Log::Info("Shield 8 Active");
    if (SceneObject* s = safeSpaceShip8.Get()) s->SetActive(true);
    CallLater(&Player::DeactiveShield, 4);
    // The cooldown runs from the raising of the shield, not from its end: a draw of 15 leaves 11
    // seconds without it after the 4 seconds of cover.
    cooldownShield8 = static_cast<float>(Random::Range(14, 22));
    if (waitShield8_.IsRunning()) StopRoutine(waitShield8_);
    waitShield8_ = StartRoutine(ReArmShield8());
    checkActive = true;
    safeLife = true;
}

Routine Player::ReArmShield8() {
    co_await Wait(cooldownShield8);
    checkActive = false;
}

void Player::DeactiveShield() {
    if (SceneObject* s = safeSpaceShip8.Get()) s->SetActive(false);
    safeLife = false;
}

// Two seconds of protection without showing a zone. It borrows DeactiveShield as its end, so ship
// 8's shield object is hidden then as well.
void Player::Invisiable() {
    safeLife = true;
    CallLater(&Player::DeactiveShield, 2);
}

// Both beam setters run whichever ship is flying; beams or lasers that are not there are skipped.
void Player::SuperPower() {
    PlayerController::super = true;
    if (PlayerController* ctrl = Controller()) ctrl->timesuper = 0;
    SetLevelLaze(true);
    SetLevelLaze10(true);
}

// Null for an index outside the list or an empty slot, which lets WingmanFlying report false
// without checks of its own.
MiniShipController* Player::Wingman(int index) const {
    if (index < 0 || index >= static_cast<int>(miniShip.size())) return nullptr;
    SceneObject* go = miniShip[index].Get();
    return go ? go->GetComponent<MiniShipController>() : nullptr;
}

bool Player::WingmanFlying(int index) const {
    MiniShipController* w = Wingman(index);
    return w && w->Flying();
}

void Player::ChangeMiniShip(int type) {
    if (type == 0) return;
    // Types count from 1, so type 2 is index 1, and 0 means no trial. The lookup comes before the
    // others are hidden, so an unknown number leaves the present wingmen as they were.
    MiniShipController* tried = Wingman(type - 1);
    if (!tried) {
        Log::Error("there is no wingman {} to try", type);
        return;
    }
    for (const Ref<SceneObject>& w : miniShip)
        if (SceneObject* go = w.Get()) go->SetActive(false);
    tried->StartTrial();
}

void Player::SpawEffectTakeBonus() {
    if (exTakeBonus.empty()) return;
    const Template* t = Resources::LoadTemplate(exTakeBonus.name);
    if (!t) return;
    // Parented to the ship so that it moves along, and destroyed after a fixed time.
    if (SceneObject* fx = Instantiate(t, transform()->position(), 0, transform()))
        engine::Destroy(fx, TAKE_BONUS_EFFECT_SECONDS);
}

int Player::GetPower() { return PlayerController::levelBull; }
int Player::GetTypeShip() { return PlayerController::typeBull; }

void Player::ShowLaserSkin() {
    int skin = ItemManager::indexSkinSpaceship5;
    for (size_t i = 0; i < laserSkills.size(); ++i)
        if (SceneObject* look = laserSkills[i].Get()) look->SetActive(static_cast<int>(i) == skin);
}

void Player::SetLaserRenderer(bool superLook) {
    int type = PlayerController::typeBull;
    // The laser is looked up under the body of the current typeBull; ships without one leave the
    // method just below.
    SceneObject* body = type >= 0 && type < static_cast<int>(playerType.size()) ? playerType[type].Get() : nullptr;
    LineBasedLaser* laser = body ? body->GetComponentInChildren<LineBasedLaser>() : nullptr;
    if (!laser) return;
    if (superLook) {
        laser->ActiveSubList(11);
        laser->SetArcY(-0.37f, 0.37f);
    } else {
        float L = static_cast<float>(PlayerController::levelBull);
        // The arc opens by 0.02 on each side per level: level 5 gives -0.25 to 0.25.
        laser->SetArcY(-0.15f - 0.02f * L, 0.15f + 0.02f * L);
        laser->ActiveSubList(PlayerController::levelBull);
    }
}

void Player::SetLevelLaze(bool sp) {
    // A running super keeps its look even when the caller passes false, as ChangePlayer does.
    const bool superLook = sp || PlayerController::super;
    const float L = superLook ? 13.0f : static_cast<float>(PlayerController::levelBull);
    ShowLaserSkin();
    int skin = ItemManager::indexSkinSpaceship5;
    if (skin >= 0 && skin < static_cast<int>(lazeMain.size()))
        if (LineRenderer* beam = lazeMain[skin].Get()) {
            // The super look counts as level 13. Level 4 gives 0.6 + 0.3 = 0.9, or 1.1 with skin
            // 1; super gives 2.25, or 2.45 with skin 1.
            float width = 0.15f * L + (skin == 1 ? 0.5f : 0.3f);
            beam->SetWidth(width, width);
        }
    SetLaserRenderer(superLook);
}

void Player::SetLevelLaze10(bool sp) {
    const bool superLook = sp || PlayerController::super;
    const float L = superLook ? 13.0f : static_cast<float>(PlayerController::levelBull);
    ShowLaserSkin();
    // Level 4 gives a width of 1.0 and super 1.9, the same for the left and right beams.
    float width = 0.1f * L + 0.6f;
    for (LineRenderer* beam : {lazeMainLeft10.Get(), lazeMainRight10.Get()})
        if (beam) beam->SetWidth(width, width);
    SetLaserRenderer(superLook);
}

void Player::SetLevelLaze9(bool sp) {
    // Level 6 gives 0.45 + 0.5 = 0.95. An explicit sp takes its own value ahead of a running
    // super.
    float s = sp ? 1.4f : PlayerController::super ? 1.475f : 0.075f * static_cast<float>(PlayerController::levelBull) + 0.5f;
    if (Transform* beam = ship9MainFire.Get()) {
        Vec3 scale = beam->localScale();
        // Only x follows the power; y and z keep their present scale.
        beam->SetLocalScale({s, scale.y, scale.z});
    }
    // The glow stays 0.7 larger than the beam's x scale, in all directions: 0.95 gives 1.65.
    if (Transform* glow = ship9HeadFire.Get()) glow->SetLocalScale({s + 0.7f, s + 0.7f, s + 0.7f});
}

NR_COMPONENT(Player) {
    type.Field("currentType", &Player::currentType)
        .Field("playerType", &Player::playerType)
        .Field("miniShip", &Player::miniShip)
        .Field("ship10Controller", &Player::ship10Controller)
        .Field("laserSkills", &Player::laserSkills)
        .Field("lazeMain", &Player::lazeMain)
        .Field("lazeMainLeft10", &Player::lazeMainLeft10)
        .Field("lazeMainRight10", &Player::lazeMainRight10)
        .Field("ship9MainFire", &Player::ship9MainFire)
        .Field("ship9HeadFire", &Player::ship9HeadFire)
        .Field("safeZone", &Player::safeZone)
        .Field("safeSpaceShip8", &Player::safeSpaceShip8)
        .Field("explo", &Player::explo)
        .Field("exTakeBonus", &Player::exTakeBonus)
        .Field("canDie", &Player::canDie)
        .Method("DeactiveShield", &Player::DeactiveShield)
        .Method("ReCheck", &Player::ReCheck)
        .Method("RealiveOnTutorial", &Player::RealiveOnTutorial)
        .Method("Invisiable", &Player::Invisiable);
}
