/*
 * Runs a list of shot patterns as one coroutine, pausing after each entry. Start() launches it
 * after an optional delay, or other code calls StartShotRoutine(). The _Shooting flag keeps a
 * second run from overlapping the first, so each way of ending a run has to clear it. After each
 * pattern fired, the controller may also roll a pickup, depending on the play mode.
 */
#include "battle/VlyShotCtrl.h"

#include "battle/BonusController.h"
#include "battle/GameManager.h"
#include "battle/PathMovement.h"
#include "battle/PlayerController.h"
#include "battle/RandomBonusManager.h"
#include "battle/VlyBaseShot.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

using namespace engine;

NR_COMPONENT(VlyShotCtrl) {
    type.Field("shotDelayMult", &VlyShotCtrl::shotDelayMult)
        .Field("_AxisMove", &VlyShotCtrl::_AxisMove)
        .Field("_StartOnAwake", &VlyShotCtrl::_StartOnAwake)
        .Field("_StartOnAwakeDelay", &VlyShotCtrl::_StartOnAwakeDelay)
        .Field("_Loop", &VlyShotCtrl::_Loop)
        .Field("_AtRandom", &VlyShotCtrl::_AtRandom)
        .Field("_ShotList", &VlyShotCtrl::_ShotList)
        .Field("checkMove", &VlyShotCtrl::checkMove)
        .Field("isBoss", &VlyShotCtrl::isBoss)
        .Method("StartShotRoutine", &VlyShotCtrl::StartShotRoutine)
        .Method("StopShotRoutine", &VlyShotCtrl::StopShotRoutine);
}

namespace engine {
void FieldCodec<VlyShotCtrl::ShotInfo>::Read(const Json& j, VlyShotCtrl::ShotInfo& v, BuildContext& ctx) {
    // A value that is not an object is reported and leaves the entry as it was; a missing key
    // likewise keeps that member's current value.
    if (!j.is_object()) {
        ctx.Error("expected a shot {\"_ShotObj\": {\"ref\": path}, \"_AfterDelay\": seconds}");
        return;
    }
    if (j.contains("_ShotObj")) FieldCodec<Ref<VlyBaseShot>>::Read(j["_ShotObj"], v._ShotObj, ctx);
    if (j.contains("_AfterDelay")) FieldCodec<float>::Read(j["_AfterDelay"], v._AfterDelay, ctx);
}

Json FieldCodec<VlyShotCtrl::ShotInfo>::Write(const VlyShotCtrl::ShotInfo& v, WriteContext& ctx) {
    Json out = Json::object();
    out["_ShotObj"] = FieldCodec<Ref<VlyBaseShot>>::Write(v._ShotObj, ctx);
    out["_AfterDelay"] = v._AfterDelay;
    return out;
}
} // namespace engine

void VlyShotCtrl::OnCreate() {
    mTransform = transform();
    // The travel time is added here, before Start() reads the delay, so firing waits for the move.
    // A later SetShoot() replaces the sum, including this addition.
    if (checkMove)
        if (PathMovement* move = GetComponent<PathMovement>())
            _StartOnAwakeDelay += move->cuverPath ? move->durationMove : move->delayTimeStart;
    mPlayerController = PlayerController::Instance();
}

void VlyShotCtrl::Start() {
    if (_StartOnAwake) StartRoutine(StartOnAwake());
}

Routine VlyShotCtrl::StartOnAwake() {
    if (_StartOnAwakeDelay > 0) co_await VlyUtil::WaitForSeconds(_StartOnAwakeDelay);
    StartShotRoutine();
}

// Without this a run cut short by disabling would leave the flag set, and the next ShotCoroutine()
// would return at once.
void VlyShotCtrl::OnDisable() { _Shooting = false; }

void VlyShotCtrl::StartShotRoutine() { StartRoutine(ShotCoroutine()); }

void VlyShotCtrl::StopShotRoutine() {
    StopAllRoutines();
    // A stopped coroutine never reaches its own reset at the end, so the flag is cleared here.
    _Shooting = false;
}

void VlyShotCtrl::SetShoot(const VlyShotCtrl* shotCrtl) {
    if (!shotCrtl) return;
    _Loop = shotCrtl->_Loop;
    _StartOnAwakeDelay = shotCrtl->_StartOnAwakeDelay;
    _StartOnAwake = shotCrtl->_StartOnAwake;
    if (!_ShotList.empty() && !shotCrtl->_ShotList.empty()) _ShotList[0]._AfterDelay = shotCrtl->_ShotList[0]._AfterDelay;
}

Routine VlyShotCtrl::ShotCoroutine() {
    if (_ShotList.empty()) {
        Log::Warn("Cannot shot because ShotList is not set.");
        co_return;
    }
    bool anyShot = false, anyPause = false;
    for (const ShotInfo& info : _ShotList) {
        if (info._ShotObj) anyShot = true;
        if (info._AfterDelay * shotDelayMult > 0) anyPause = true;
    }
    // At least one positive pause is required because the pause is the loop's only suspension
    // point: a looping list without one would never give control back.
    if (!anyShot && anyPause) {
        Log::Warn("Cannot shot because all ShotObj of ShotList is not set.");
        co_return;
    }
    if (!anyPause) {
        if (!anyShot) Log::Warn("Cannot shot because all ShotObj of ShotList is not set.");
        Log::Warn("Cannot shot because all AfterDelay of ShotList is zero.");
        co_return;
    }
    if (_Shooting) co_return;
    _Shooting = true;

    // Works on a copy because random order removes entries as they fire. In list order, edits to
    // _ShotList are not seen until the next run; in random order they are picked up at each
    // refill.
    std::vector<ShotInfo> list = _ShotList;
    int index = 0;
    for (;;) {
        if (_AtRandom) index = Random::Range(0, static_cast<int>(list.size()));
        Log::Debug("shot controller '{}' fires pattern {}", object()->name(), index);
        ShotInfo entry = list[index];
        // An entry without a pattern still takes its pause, so it can serve as a plain rest.
        if (VlyBaseShot* shot = entry._ShotObj.Get()) {
            shot->SetShotCtrl(this);
            shot->Shot();
            RollBossPickups();
        }
        float pause = entry._AfterDelay * shotDelayMult;
        if (pause > 0) co_await VlyUtil::WaitForSeconds(pause);

        if (_AtRandom) {
            // Each pattern fires once before any repeats, though the last of one round may also
            // come first in the next.
            list.erase(list.begin() + index);
            if (list.empty()) {
                if (!_Loop) break;
                list = _ShotList;
            }
        } else {
            // The pause after the last entry has already passed here, so _Shooting stays set
            // through it. _Loop is read live: clearing it lets the current round finish.
            if (!_Loop && index >= static_cast<int>(list.size()) - 1) break;
            index = (index + 1) % static_cast<int>(list.size());
        }
    }
    _Shooting = false;
}

void VlyShotCtrl::RollBossPickups() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    PlayerController* ship = mPlayerController.Get();
    float interval = ship ? ship->minDropBonusDuration : PlayerController::SHIP_DROP_INTERVAL;
    Vec3 at = mTransform ? mTransform->position() : transform()->position();
    auto shipPickup = [&] {
        // The time is marked before the choice, so a draw of NoThing also uses up the interval.
        BonusController::MarkShipDropTime();
        RandomBonusManager chooser(BonusController::GetUnlockedShips());
        int chosen = static_cast<int>(chooser.GetRandomShip(PlayerController::typeBull + 1));
        if (chosen != static_cast<int>(ShipType::NoThing))
            if (BonusController* b = BonusController::Spawn(at)) b->SetType(chosen - 1);
    };
    // Half the firings may give power (less often the stronger the ship), half a ship.
    auto powerOrShip = [&] {
        int a = Random::Range(0, 100), b = Random::Range(0, 100);
        if (a < 50) {
            // At power level 3, b must be below 70, so about 35 percent of firings pass both
            // rolls; from level 10 on none do. Power and ship pickups share one drop time, so
            // either delays the other.
            if (b < 100 - 10 * gm->GetLevelBullPlayer() && BonusController::IsDropBonusTimePass(interval)) {
                BonusController::MarkShipDropTime();
                if (BonusController* bonus = BonusController::Spawn(at)) bonus->SetType(BonusController::BULLET_ITEM_INDEX);
            }
        } else if (b <= 50 && BonusController::IsDropBonusTimePass(interval)) {
            shipPickup();
        }
    };
    if (isBoss && (gm->endless || gm->fourPvP || gm->multiPlayer)) powerOrShip();
    if (gm->bossCampaign && isBoss) {
        if (Random::Range(0, 100) <= 50 && BonusController::IsDropBonusTimePass(interval)) shipPickup();
    } else if (gm->isBossWorld) {
        powerOrShip();
    }
}
