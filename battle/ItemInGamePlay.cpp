/*
 * Runs the two boosters offered over the ship during slow motion, a bomb and a shield. ShowItem
 * puts up the buttons of those still armed, and OnPointerClick sends a tap to BoomClick or
 * InviClick. Each of these spends its booster, raises ItemManager::isInvi and starts a timed
 * routine that lowers it again; while it is up, ShowItem shows nothing. checkShow carries the wish
 * to show across that wait: HiddenItem clears it, and the ending routines bring slow motion back
 * only if it is set.
 */
#include "battle/ItemInGamePlay.h"

#include "battle/CameraFollow.h"
#include "battle/DownTimeShield.h"
#include "battle/Enemy.h"
#include "battle/Stone.h"
#include "core/PoolUtils.h"
#include "core/SoundManager.h"
#include "economy/AchivermentManager.h"
#include "economy/DailyQuestManager.h"
#include "screens/ingame/UIGameplay.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

using namespace engine;

NR_COMPONENT(ItemInGamePlay) {
    type.Field("objBoom", &ItemInGamePlay::objBoom)
        .Field("objInvisiable", &ItemInGamePlay::objInvisiable)
        .Field("objShied", &ItemInGamePlay::objShied)
        .Field("checkClick", &ItemInGamePlay::checkClick)
        .Method("ShowItem", &ItemInGamePlay::ShowItem)
        .Method("HiddenItem", &ItemInGamePlay::HiddenItem)
        .Method("BoomClick", &ItemInGamePlay::BoomClick)
        .Method("InviClick", &ItemInGamePlay::InviClick);
}

namespace {
// An unset or destroyed reference is skipped, so callers need no check of their own.
void Show(const Ref<SceneObject>& obj, bool show) {
    if (SceneObject* go = obj.Get()) go->SetActive(show);
}
void Place(const Ref<SceneObject>& obj, Vec3 local) {
    if (SceneObject* go = obj.Get()) go->transform()->SetLocalPosition(local);
}
} // namespace

void ItemInGamePlay::OnCreate() { _instance = this; }

void ItemInGamePlay::OnPointerClick(PointerEvent& e) {
    SceneObject* hit = e.rawPointerPress.Get();
    auto within = [hit](const Ref<SceneObject>& button) {
        // Climbs from the pressed object through its parents, so a tap on a button's child counts
        // as the button; with nothing pressed the loop never runs.
        for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
            if (t->object() == button.Get()) return true;
        return false;
    };
    if (within(objBoom)) BoomClick();
    else if (within(objInvisiable)) InviClick();
}

void ItemInGamePlay::OnDestroy() {
    // Clears the shared reference only if it still points here, so an instance created later keeps
    // its place.
    if (_instance.Get() == this) _instance = nullptr;
}

ItemInGamePlay* ItemInGamePlay::InScene() {
    // An instance already marked for destruction is passed over, and the scene is searched
    // instead.
    if (ItemInGamePlay* cached = Existing(); cached && !cached->object()->IsDestroyPending()) return cached;
    return FindComponent<ItemInGamePlay>();
}

float ItemInGamePlay::BombBossPercent() {
    int card = Prefs::GetInt("CardSheildTime", 0);
    // Stored 0 gives 5, 1 gives 7 and 4 gives 10.
    return card == 0 ? 5.0f : static_cast<float>(card + 6);
}

float ItemInGamePlay::ShieldSeconds() {
    int card = Prefs::GetInt("CardSheildTime", 0);
    // Each card level adds two seconds, so level 3 adds 6 to the base.
    return card >= 1 ? SHIELD_SECONDS + 2.0f * static_cast<float>(card) : SHIELD_SECONDS;
}

void ItemInGamePlay::ShowItem() {
    // Set before the early returns, so a request made while a booster runs is still remembered
    // when it ends.
    checkShow = true;
    if (ItemManager::isInvi || Time::timeScale() == 1) return;
    const bool bomb = ItemManager::activeBoom, shield = ItemManager::activeInvi;
    if (bomb) Show(objBoom, true);
    if (shield) Show(objInvisiable, true);
    if (!bomb && !shield) return;
    // A lone button sits centred; two are spread 150 to each side.
    if (bomb != shield) {
        Place(bomb ? objBoom : objInvisiable, {0, 150, 0});
    } else {
        Place(objBoom, {-150, 150, 0});
        Place(objInvisiable, {150, 150, 0});
    }
    // Near an edge the outer button moves over the ship.
    Transform* follower = transform()->parent() ? transform()->parent() : transform();
    // At the left edge the bomb moves from -150 to 0 while the shield stays at 150; the right edge
    // mirrors this.
    float x = follower->position().x;
    if (x <= -EDGE_X) Place(objBoom, {0, 150, 0});
    else if (x >= EDGE_X) Place(objInvisiable, {0, 150, 0});
}

void ItemInGamePlay::HiddenItem() {
    checkShow = false;
    Show(objBoom, false);
    Show(objInvisiable, false);
}

void ItemInGamePlay::ReportUse() {
    DailyQuestManager::UpdateData(1, TypeDailyQuest::OTHER, 22);
}

void ItemInGamePlay::BoomClick() {
    Log::Info("Bomb");
    ReportUse();
    ItemManager::activeBoom = false;
    ++AchivermentManager::coutBoosterUse;
    AchivermentManager::UpdateData();
    ItemManager::isInvi = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(GAMESTATE::SOUND_BOMB);
    if (UIGameplay* ui = UIGameplay::instance())
        if (CameraFollow* cam = ui->mCamera.Get()) cam->ShakeCamera();
    for (int i = 0; i < BOMB_EXPLOSIONS; ++i) StartRoutine(Explode(Random::Range(0.0f, 1.5f)));
    // Read once, so every enemy caught by this bomb takes the same boss percentage.
    const float bossPercent = BombBossPercent();
    // Only what is on the field now: an enemy that comes later is not hit.
    for (Enemy* e : FindComponents<Enemy>())
        StartRoutine(HurtEnemy(Ref<Enemy>(e), Random::Range(0.0f, 1.0f), bossPercent));
    for (Stone* rock : FindComponents<Stone>()) StartRoutine(HurtRock(Ref<Stone>(rock), Random::Range(0.0f, 1.0f)));
    HiddenItem();
    // HiddenItem has just cleared the flag; without setting it again EndBomb would not restore
    // slow motion.
    checkShow = true;
    StartRoutine(EndBomb());
}

Routine ItemInGamePlay::Explode(float delay) {
    co_await Wait(delay);
    PoolUtils::Spawn("Explosion", {Random::Range(-3.4f, 3.4f), Random::Range(-4.0f, 6.0f), 0}, 0);
}

Routine ItemInGamePlay::HurtEnemy(Ref<Enemy> enemy, float delay, float bossPercent) {
    co_await Wait(delay);
    // Gone, out of health or behind its shield by now: not hurt (the enemy checks the last two).
    if (Enemy* e = enemy.Get()) e->TakeDamageByLazer(BOMB_DAMAGE, bossPercent);
}

Routine ItemInGamePlay::HurtRock(Ref<Stone> rock, float delay) {
    co_await Wait(delay);
    // A rock gone or broken by now is left alone (the rock checks both).
    if (Stone* s = rock.Get()) s->TakeDamageByLaser(BOMB_DAMAGE);
}

Routine ItemInGamePlay::EndBomb() {
    co_await Wait(BOMB_SECONDS);
    // Still no touch since the bomb: the slow motion comes back with what is left to use.
    if (checkShow) Time::SetTimeScale(0.1f);
    // Must be lowered before ShowItem, which returns early while it is up. A shield still armed
    // then gets its button back.
    ItemManager::isInvi = false;
    ShowItem();
}

void ItemInGamePlay::InviClick() {
    // One shield per arming: a second tap on a shield already running spends nothing.
    if (!ItemManager::activeInvi) return;
    Log::Info("Shield");
    ReportUse();
    ItemManager::activeInvi = false;
    // Only the shield's button goes; a bomb button on display stays.
    Show(objInvisiable, false);
    ++AchivermentManager::coutBoosterUse;
    AchivermentManager::UpdateData();
    Show(objShied, true);
    ItemManager::isInvi = true;
    float duration = ShieldSeconds();
    // Without a card the countdown keeps its own time; with one it must match the lengthened wait
    // of EndShield.
    if (Prefs::GetInt("CardSheildTime", 0) >= 1)
        if (DownTimeShield* countdown = GetComponentInChildren<DownTimeShield>(true)) countdown->timeShield = duration;
    StartRoutine(EndShield(duration));
}

Routine ItemInGamePlay::EndShield(float duration) {
    co_await Wait(duration);
    ItemManager::isInvi = false;
    Show(objShied, false);
    if (checkShow) Time::SetTimeScale(0.1f);
}
