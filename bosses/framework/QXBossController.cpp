#include "bosses/framework/QXBossController.h"

#include "battle/BonusController.h"
#include "battle/GameManager.h"
#include "battle/Player.h"
#include "battle/PlayerController.h"
#include "battle/RandomBonusManager.h"
#include "battle/VlyBaseShot.h"
#include "battle/VlyShotCtrl.h"
#include "bosses/framework/BossMove.h"
#include "bosses/framework/QXAnim.h"
#include "bosses/framework/QXAnimEvent.h"
#include "bosses/framework/QXAttach.h"
#include "bosses/framework/QXBossMove.h"
#include "bosses/parts/BossMinimove.h"
#include "bosses/parts/QXSpawner.h"
#include "core/PoolUtils.h"
#include "core/QXUtils.h"
#include "core/SoundManager.h"
#include "state/GameContext.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <fmt/format.h>

using namespace engine;

NR_COMPONENT(QXBossController) {
    type.Base<QXBaseModule>()
        .Field("hpMult", &QXBossController::hpMult)
        .Field("asIntro", &QXBossController::asIntro)
        .Field("asShotSwitch", &QXBossController::asShotSwitch)
        .Field("asShotSwitchBack", &QXBossController::asShotSwitchBack)
        .Field("switchShotChance", &QXBossController::switchShotChance)
        .Field("phaseShots", &QXBossController::phaseShots)
        .Field("jumpRate", &QXBossController::jumpRate)
        .Field("anim", &QXBossController::anim)
        .Field("phase0Objs", &QXBossController::phase0Objs)
        .Field("phase1Objs", &QXBossController::phase1Objs)
        .Field("phase2Objs", &QXBossController::phase2Objs)
        .Field("deadExpPieces", &QXBossController::deadExpPieces)
        .Field("effectDeadExplosion", &QXBossController::effectDeadExplosion)
        .Field("qxBossMove", &QXBossController::qxBossMove)
        .Field("animEvent", &QXBossController::animEvent)
        .Field("expForce", &QXBossController::expForce)
        .Field("objsToPool", &QXBossController::objsToPool)
        .Field("manualMainShot", &QXBossController::manualMainShot)
        .Field("healthMult", &QXBossController::healthMult)
        .Field("bulletSpeedMult", &QXBossController::bulletSpeedMult)
        .Field("animSpeedMult", &QXBossController::animSpeedMult)
        .Field("enableShotDelay", &QXBossController::enableShotDelay)
        .Field("dropItemLoopDelay", &QXBossController::dropItemLoopDelay)
        .Method("KillCurrentPhase", &QXBossController::KillCurrentPhase)
        .Method("DistributeHealth", &QXBossController::DistributeHealth)
        .Method("SetHPMult", &QXBossController::SetHPMult)
        .Method("SetBulletSpeedMult", &QXBossController::SetBulletSpeedMult)
        .Method("SetAnimSpeedMult", &QXBossController::SetAnimSpeedMult);
}

namespace {

bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

void Remove(std::vector<int>& list, int value) { list.erase(std::remove(list.begin(), list.end(), value), list.end()); }

void Remove(std::vector<Ref<QXBaseModule>>& list, const QXBaseModule* part) {
    list.erase(std::remove_if(list.begin(), list.end(), [part](const Ref<QXBaseModule>& r) { return r.Get() == part; }),
               list.end());
}

template <typename T> void CollectOnce(const Component* root, std::vector<Ref<T>>& cache, bool includeInactive) {
    bool empty = std::none_of(cache.begin(), cache.end(), [](const Ref<T>& r) { return static_cast<bool>(r); });
    if (!empty) return;
    cache.clear();
    for (T* c : root->object()->GetComponentsInChildren<T>(includeInactive)) cache.emplace_back(c);
}

} // namespace

// --- Life cycle ---------------------------------------------------------------------------------

void QXBossController::OnCreate() {
    QXBaseModule::OnCreate();
    instance = this;
    if (!anim) anim = mAnimatior;
    if (!qxBossMove) qxBossMove = GetComponentInChildren<QXBossMove>(true);
    if (QXBossMove* move = qxBossMove.Get()) {
        move->owner = this;
        if (!move->miniMove) move->miniMove = GetComponentInChildren<BossMinimove>(false);
    }
    if (!animEvent) animEvent = GetComponentInChildren<QXAnimEvent>(true);
    if (QXAnimEvent* events = animEvent.Get()) events->owner = this;
    spawners.clear();
    for (QXSpawner* s : object()->GetComponentsInChildren<QXSpawner>(true)) {
        s->owner = this;
        spawners.emplace_back(s);
    }
}

void QXBossController::Start() {
    QXBaseModule::Start();
    phaseObjects = {phase0Objs, phase1Objs, phase2Objs};
    currentPhase = 0;
    listPhaseShots.clear();
    for (int n : phaseShots) {
        std::vector<int> shots;
        for (int k = 0; k < n; ++k) shots.push_back(k);
        listPhaseShots.push_back(shots);
    }
    hp = maxHp = hpMult * hp;
    DistributeHealth();
    ApplyStatMult();

    jumpers.clear();
    phaseMainShots.assign(PHASE_COUNT, {});
    listPhaseShotModules.assign(listPhaseShots.size(), {});
    float sum = 0;
    for (size_t j = 0; j < phaseObjects.size(); ++j) {
        for (const Ref<QXBaseModule>& ref : phaseObjects[j]) {
            QXBaseModule* part = ref.Get();
            if (!part) continue;
            sum += part->hp;
            part->parentBossController = this;
            if (!prefabBurning.empty() && part->prefabBurning.empty()) part->prefabBurning = prefabBurning;
            if (part->isJumper) jumpers.emplace_back(part);
            if (part->phaseMainShot >= 0 && part->phaseMainShot < static_cast<int>(phaseMainShots.size()))
                phaseMainShots[part->phaseMainShot].emplace_back(part);
            if (j < listPhaseShotModules.size())
                for (int k : part->disableShotsOnDes) listPhaseShotModules[j][k].emplace_back(part);
        }
    }
    SetHealth(sum);
    maxHp = hp;

    StartRoutine(LoopDropItem());
    InitPool();
    if (AudioSource* intro = asIntro.Get()) intro->PlayDelayed(INTRO_DELAY);
}

void QXBossController::Update() { Enemy::Update(); }

void QXBossController::InitPool() {
    for (const PoolTemplate& entry : objsToPool) {
        if (entry.path.empty() && !entry.prefab && entry.name.empty()) continue;
        PoolUtils::AddToPool(entry);
    }
}

// --- Multipliers and health ---------------------------------------------------------------------

void QXBossController::DistributeHealth() {
    Log::Info("DISTRIBUTE HEALTH");
    for (const Ref<QXBaseModule>& ref : childModules) {
        QXBaseModule* m = ref.Get();
        if (!m || m->parentHealthShare <= 0) continue;
        m->maxHp = m->hp = m->parentHealthShare * hp;
        Log::Info("{}: {}", m->name(), m->hp);
    }
}

void QXBossController::DebugSetHealthShare() {
    float sum = 0;
    for (const Ref<QXBaseModule>& ref : childModules)
        if (QXBaseModule* m = ref.Get()) sum += m->hp;
    Log::Info("HEALTH SHARE: TOTAL HP: {}", sum);
    for (const Ref<QXBaseModule>& ref : childModules) {
        QXBaseModule* m = ref.Get();
        if (!m) continue;
        m->parentHealthShare = sum != 0 ? m->hp / sum : 0;
        Log::Info("{}: {:.3f}", m->name(), m->parentHealthShare);
    }
    hp = maxHp = sum;
}

void QXBossController::SetHPMult(float mult) {
    if (mult > 0) healthMult = mult;
    float sumMax = 0, sumHp = 0;
    for (const Ref<QXBaseModule>& ref : childModules) {
        QXBaseModule* m = ref.Get();
        if (!m) continue;
        m->SetHealthMult(healthMult);
        sumHp += m->hp;
        sumMax += m->maxHp;
    }
    maxHp = sumMax;
    hp = sumHp;
    for (const Ref<QXSpawner>& s : spawners)
        if (QXSpawner* spawner = s.Get()) spawner->healthMult = healthMult;
}

void QXBossController::SetBulletSpeedMult(float spdMult) {
    if (spdMult >= 0) bulletSpeedMult = spdMult;
    CollectOnce(this, baseShots, true);
    for (const Ref<VlyBaseShot>& s : baseShots)
        if (VlyBaseShot* shot = s.Get()) shot->SetSpeedMult(bulletSpeedMult);
}

BossMove* QXBossController::FindBossMove() {
    if (!bossMove) bossMove = GetComponentInChildren<BossMove>(true);
    return bossMove.Get();
}

QXBossMove* QXBossController::FindQXBossMove() {
    if (!qxBossMove) qxBossMove = GetComponentInChildren<QXBossMove>(true);
    return qxBossMove.Get();
}

void QXBossController::SetAnimSpeedMult(float spdMult) {
    if (spdMult > 0) animSpeedMult = spdMult;
    if (Animator* a = anim.Get()) {
        if (oriAnimSpeed == 0) oriAnimSpeed = a->speed;
        a->speed = animSpeedMult * oriAnimSpeed;
    }
    // Faster animation, shorter pauses; never a pause of zero or less.
    float delayMult = std::max(2 - animSpeedMult, MIN_DELAY_MULT);
    CollectOnce(this, shotCtrls, false);
    CollectOnce(this, animGrps, false);
    CollectOnce(this, animFires, false);
    for (const Ref<VlyShotCtrl>& c : shotCtrls)
        if (VlyShotCtrl* ctrl = c.Get()) ctrl->shotDelayMult = delayMult;
    for (const Ref<QXAnimGroup>& g : animGrps)
        if (QXAnimGroup* group = g.Get()) group->shotDelayMult = delayMult;
    for (const Ref<QXAnimFire>& f : animFires)
        if (QXAnimFire* fire = f.Get()) fire->shotDelayMult = delayMult;

    if (BossMove* move = FindBossMove()) {
        if (oriMoveDurMult == 0) oriMoveDurMult = move->moveDurMult;
        move->moveDurMult = std::max(oriMoveDurMult + 1 - animSpeedMult, MIN_DELAY_MULT);
        if (QXBossMove* qx = FindQXBossMove()) {
            if (oriJumpDur == 0) oriJumpDur = qx->jumpDuration;
            qx->jumpDuration = oriJumpDur * move->moveDurMult;
        }
    }

    CollectOnce(this, audioSources, true);
    for (const Ref<AudioSource>& s : audioSources) {
        AudioSource* source = s.Get();
        if (!source) continue;
        if (SoundManager* sound = SoundManager::Existing()) source->outputAudioMixerGroup = sound->mixerGroupSFX;
        source->pitch *= animSpeedMult;
    }

    if (!miniMove) miniMove = GetComponentInChildren<BossMinimove>(false);
    BossMinimove* mini = miniMove.Get();
    if (!mini) return;
    if (oriRotSpeed == 0) oriRotSpeed = mini->rotSpeed;
    if (oriNonLerp == 0) oriNonLerp = mini->nonLerpDegPerSec;
    mini->rotSpeed = oriRotSpeed * animSpeedMult;
    mini->nonLerpDegPerSec = oriNonLerp * animSpeedMult;
}

void QXBossController::ApplyStatMult() {
    SetHPMult(0);
    SetBulletSpeedMult(-1);
    SetAnimSpeedMult(0);
}

// --- Phases -------------------------------------------------------------------------------------

std::string QXBossController::currentClipName() const {
    Animator* a = anim.Get();
    if (!a || !a->object()->activeInHierarchy()) return "";
    return a->CurrentClipName();
}

void QXBossController::OnChildDie(QXBaseModule* child) {
    if (!child) return;
    Animator* a = anim.Get();
    if (a && a->HasParameter(child->name())) a->SetBool(child->name(), false);
    if (child->isJumper) {
        Remove(jumpers, child);
        if (jumpers.empty()) DisableJumping();
    }
    if (child->phaseMainShot >= 0 && child->phaseMainShot < static_cast<int>(phaseMainShots.size()))
        Remove(phaseMainShots[child->phaseMainShot], child);
    const std::string clip = currentClipName();
    const bool phaseKnown = currentPhase >= 0 && currentPhase < static_cast<int>(listPhaseShotModules.size()) &&
                            currentPhase < static_cast<int>(listPhaseShots.size());
    for (int k : child->disableShotsOnDes) {
        if (!phaseKnown) break;
        auto& carriers = listPhaseShotModules[currentPhase];
        auto it = carriers.find(k);
        // A part of another phase (killed with the boss) has no entry here.
        if (it == carriers.end()) continue;
        Remove(it->second, child);
        std::vector<int>& shots = listPhaseShots[currentPhase];
        if (!Contains(shots, k) || !it->second.empty()) continue;
        Remove(shots, k);
        std::string param = fmt::format("P{}_S{}", currentPhase, k);
        if (a && a->HasParameter(param)) a->SetBool(param, false);
        if (child->autoDesAnim && currentShotTypeIndex == k && clip != currentShotTypeName + "_Out" && a)
            a->Play(currentShotTypeName + "_Out");
        InitPhaseShotRandom();
    }
    if (child->enableShotOnDes >= 0 && Contains(tmpDisabledShots, child->enableShotOnDes))
        StartRoutine(DelayEnableShot(child->enableShotOnDes, currentPhase));
    if (!child->playAnimOnDes.empty() && child->playAnimOnDes != clip && a) a->Play(child->playAnimOnDes);
    if (isAllPhaseChildrenDead()) ChangePhase(currentPhase + 1);
}

bool QXBossController::isAllPhaseChildrenDead() const {
    if (currentPhase < 0 || currentPhase >= static_cast<int>(phaseObjects.size())) return false;
    for (const Ref<QXBaseModule>& ref : phaseObjects[currentPhase])
        if (QXBaseModule* p = ref.Get(); p && !p->isDead) return false;
    return true;
}

void QXBossController::ChangePhase(int toPhase) {
    if (toPhase < 0 || toPhase >= static_cast<int>(phaseObjects.size()) || phaseObjects[toPhase].empty()) return;
    mainShotCount = 0;
    if (Animator* a = anim.Get()) a->SetInteger("phase", toPhase);
    ReleaseAllAnimOverrides();
    for (const Ref<QXBaseModule>& ref : phaseObjects[toPhase])
        if (QXBaseModule* p = ref.Get()) p->object()->SetActive(true);
    currentPhase = toPhase;
    tmpDisabledShots.clear();
    InitPhaseShotRandom();
}

void QXBossController::KillCurrentPhase() {
    if (currentPhase < 0 || currentPhase >= static_cast<int>(phaseObjects.size())) return;
    // A copy: the last death moves the boss on and must not change the list walked here.
    std::vector<Ref<QXBaseModule>> parts = phaseObjects[currentPhase];
    for (const Ref<QXBaseModule>& ref : parts)
        if (QXBaseModule* p = ref.Get()) p->Kill();
}

void QXBossController::DisableJumping() {
    jumpRate.assign(PHASE_COUNT, 0);
    isJumping = false;
}

// --- Shot selection -----------------------------------------------------------------------------

void QXBossController::InitPhaseShotRandom() {
    phaseShotRandom.clear();
    if (currentPhase < 0 || currentPhase >= static_cast<int>(listPhaseShots.size())) return;
    for (int k : listPhaseShots[currentPhase])
        if (k != 0) phaseShotRandom.push_back(k);
}

void QXBossController::FilterTmpDisabledShots() {
    for (int k : tmpDisabledShots) Remove(phaseShotRandom, k);
}

int QXBossController::GetNextShotIndex() {
    if (phaseShotRandom.empty()) InitPhaseShotRandom();
    FilterTmpDisabledShots();
    if (phaseShotRandom.empty()) return -1;
    int at = Random::Range(0, static_cast<int>(phaseShotRandom.size()));
    int shot = phaseShotRandom[at];
    phaseShotRandom.erase(phaseShotRandom.begin() + at);
    return shot;
}

void QXBossController::SwitchShotType(int typeIndex, const std::string& postFix) {
    if (typeIndex < 0) typeIndex = GetNextShotIndex();
    if (typeIndex < 0) return;
    currentShotTypeIndex = typeIndex;
    currentShotTypeName = fmt::format("P{}_S{}{}", currentPhase, typeIndex, postFix);
    if (Animator* a = anim.Get()) a->Play(currentShotTypeName);
    if (typeIndex > 0)
        if (AudioSource* s = asShotSwitch.Get()) s->Play();
}

Routine QXBossController::DelayEnableShot(int shotIndex, int phaseIndex) {
    co_await Wait(enableShotDelay);
    if (currentPhase == phaseIndex) Remove(tmpDisabledShots, shotIndex);
}

bool QXBossController::HasMainShotCarrier() const {
    if (currentPhase < 0 || currentPhase >= static_cast<int>(phaseMainShots.size())) return false;
    for (const Ref<QXBaseModule>& ref : phaseMainShots[currentPhase])
        if (ref) return true;
    return false;
}

// --- Death and drops ----------------------------------------------------------------------------

void QXBossController::ReleaseAllAnimOverrides() {
    ForEachPart([](QXBaseModule* p) { p->ReleaseAnimOverride(); });
}

void QXBossController::StopAllWeapons() {
    for (VlyBaseShot* shot : object()->GetComponentsInChildren<VlyBaseShot>(false)) shot->object()->SetActive(false);
}

void QXBossController::StopAllMovements() {
    for (BossMove* move : object()->GetComponentsInChildren<BossMove>(false)) move->SetEnabled(false);
    for (BossMinimove* mini : object()->GetComponentsInChildren<BossMinimove>(false)) mini->SetEnabled(false);
}

void QXBossController::ObjBossDes(bool /*disableOnly*/, float /*destroyDelay*/) {
    try {
        ObjBossDesSteps();
    } catch (const std::exception& e) {
        ReportFrameworkError("ObjBossDes", name(), e.what());
    }
}

void QXBossController::ObjBossDesSteps() {
    ReleaseAllAnimOverrides();
    StopAllWeapons();
    StopAllMovements();
    if (Animator* a = anim.Get()) a->SetEnabled(false);

    Transform* t = parentDes ? parentDes->transform() : transform()->parent();
    Transform* keeper = t ? t->parent() : nullptr;
    std::vector<Ref<SceneObject>> pieces;
    for (const Ref<SceneObject>& ref : deadExpPieces) {
        SceneObject* piece = ref.Get();
        if (!piece) continue;
        piece->transform()->SetParent(keeper, true);
        pieces.push_back(ref);
    }
    for (const Ref<SceneObject>& ref : pieces) {
        SceneObject* piece = ref.Get();
        piece->SetActive(true);
        float a = QXUtils::GetRandomPosOrNeg(0.5f, 1);
        float b = QXUtils::GetRandomPosOrNeg(0.5f, 1);
        float f = Random::Range(0.7f, 1.0f);
        if (Rigidbody2D* body = piece->GetComponent<Rigidbody2D>()) {
            body->SetGravityScale(0);
            body->AddForce({a * expForce * f, b * expForce * f}, ForceMode2D::Impulse);
            body->AddTorque(Random::Value() > 0.5f ? 2.0f : -2.0f, ForceMode2D::Impulse);
        }
        Tweens::Scale(piece->transform(), 0.001f, PIECE_SHRINK_SECONDS).SetEase(Ease::InQuad);
    }
    Ref<SceneObject> effect;
    if (ParticleSystem* ps = effectDeadExplosion.Get()) {
        ps->transform()->SetParent(keeper, true);
        ps->object()->SetActive(true);
        ps->Play(true);
        effect = ps->object();
    }
    if (GameManager* gm = GameManager::Instance()) gm->StartRoutine(CleanUpExplosion(pieces, effect));
    else {
        for (const Ref<SceneObject>& p : pieces) engine::Destroy(p.Get(), PIECE_LIFETIME);
        if (effect) engine::Destroy(effect.Get(), PIECE_LIFETIME);
    }
    Enemy::ObjBossDes(true, 0.01f);
}

Routine QXBossController::CleanUpExplosion(std::vector<Ref<SceneObject>> pieces, Ref<SceneObject> effect) {
    // Runs on the run's manager: the boss is gone long before it ends, so only handles are kept.
    co_await Wait(PIECE_LIFETIME);
    for (const Ref<SceneObject>& p : pieces)
        if (SceneObject* go = p.Get()) engine::Destroy(go);
    if (SceneObject* go = effect.Get()) engine::Destroy(go);
}

Routine QXBossController::LoopDropItem() {
    for (;;) {
        DropItem();
        co_await Wait(dropItemLoopDelay);
    }
}

void QXBossController::DropItem() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    PlayerController* ship = PlayerController::Instance();
    float minGap = ship ? ship->minDropBonusDuration : 0;
    if (gm->endless || gm->fourPvP) {
        int r = Random::Range(0, 100);
        if (r < 100 - 10 * gm->GetLevelBullPlayer() && BonusController::IsDropBonusTimePass(minGap)) {
            GameContext::Instance()->lastSpawShipTime = Time::realTime();
            if (Transform* t = PoolUtils::Spawn("Bonus", transform()->position(), 0))
                if (BonusController* bonus = t->object()->GetComponent<BonusController>())
                    bonus->SetType(BonusController::BULLET_ITEM_INDEX);
        }
    }
    if (gm->bossCampaign) {
        int r = Random::Range(0, 100);
        if (r <= 50 && BonusController::IsDropBonusTimePass(minGap)) {
            GameContext::Instance()->lastSpawShipTime = Time::realTime();
            RandomBonusManager chooser(BonusController::GetUnlockedShips());
            Player* player = Player::Instance();
            int current = player ? player->GetTypeShip() + 1 : 1;
            int shipNumber = static_cast<int>(chooser.GetRandomShip(current));
            if (shipNumber != -1)
                if (Transform* t = PoolUtils::Spawn("Bonus", transform()->position(), 0))
                    if (BonusController* bonus = t->object()->GetComponent<BonusController>())
                        bonus->SetType(shipNumber - 1);
        }
    }
}
