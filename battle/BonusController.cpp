/*
 * Chooses which pickup to drop and runs its fall, catch and effect. The static choosers return a
 * kind or NO_DROP; Spawn takes an object from the pool, and SetType or SuperPower then gives it a
 * kind and picture. Update lowers it until it passes the bottom or touches the player, and either
 * way it is despawned. The time of the last ship drop lives in GameContext, so the wait between
 * ship drops is shared by all pickups.
 */
#include "battle/BonusController.h"

#include "battle/ContactTag.h"
#include "battle/GameManager.h"
#include "battle/Player.h"
#include "battle/PlayerController.h"
#include "battle/PowerController.h"
#include "battle/RandomBonusManager.h"
#include "core/PoolUtils.h"
#include "core/SoundManager.h"
#include "hangar/Rentmanager.h"
#include "hangar/UpgradeWP.h"
#include "state/GAMESTATE.h"
#include "state/GameContext.h"
#include "state/ItemManager.h"

#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

using namespace engine;

NR_COMPONENT(BonusController) {
    type.Field("minDropDuration", &BonusController::minDropDuration)
        .Field("type", &BonusController::type)
        .Field("sprites", &BonusController::sprites)
        .Field("render", &BonusController::render)
        .Field("speed", &BonusController::speed)
        .Field("totalShip", &BonusController::totalShip);
}

namespace {

// The stored limit raises a base cap of 9, and its key counts from 1: typeBullet 0 reads
// "LimitPower1", and a stored 2 puts the cap at level 11.
bool AtPowerCap(int typeBullet, int levelBullet) {
    return levelBullet >= Prefs::GetInt("LimitPower" + std::to_string(typeBullet + 1), 0) + 9;
}

bool BossMode() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->bossCampaign;
}

// RandomBonusManager numbers ships from 1 while pickup kinds start at 0, hence the +1 going in and
// the -1 coming out: a drawn ship 4 becomes kind 3.
int ChooseShip(const std::vector<int>& owned, int typeBullet, float duration) {
    if (!BonusController::IsDropBonusTimePass(duration)) return BonusController::NO_DROP;
    ShipType s = RandomBonusManager(owned).GetRandomShip(typeBullet + 1);
    return s == ShipType::NoThing ? BonusController::NO_DROP : static_cast<int>(s) - 1;
}

} // namespace

int BonusController::GetRandomType(int typeBullet, int levelBullet, float duration) {
    bool atCap = AtPowerCap(typeBullet, levelBullet);
    GameManager* gm = GameManager::Instance();
    bool trialLevel = gm && gm->isCampaign && GameManager::levelScene == 0;
    if (trialLevel || ItemManager::isSpecialMode) return POWER_CHOICE;
    // Drawn even when the cap or boss mode rules power out, so a call that gets this far uses up
    // this roll; the stone version draws only when the result can matter.
    int roll = Random::Range(0, 100);
    std::vector<int> owned = GetUnlockedShips();
    if (!atCap && !BossMode() && roll < 40) return POWER_CHOICE;
    return ChooseShip(owned, typeBullet, duration);
}

int BonusController::GetRandomTypeForStone(int typeBullet, int levelBullet, float duration) {
    bool atCap = AtPowerCap(typeBullet, levelBullet);
    // Level 0 is enough here, with no check for campaign play as in GetRandomType.
    if (GameManager::levelScene == 0 || ItemManager::isSpecialMode) return POWER_CHOICE;
    std::vector<int> owned = GetUnlockedShips();
    if (!atCap && !BossMode() && Random::Range(0, 100) > 38) return POWER_CHOICE;
    return ChooseShip(owned, typeBullet, duration);
}

std::vector<int> BonusController::GetUnlockedShips() {
    // Entry n - 1 stands for ship n. Ships 1 to 3 always count as owned; the rest come from the
    // prefs, except that a ship rented for the match counts as not owned.
    std::vector<int> owned(10, 1);
    if (ItemManager::isPvpFullSkill) return owned;
    int rented = Rentmanager::RentedShipInMatch();
    for (int n = 4; n <= 10; ++n) owned[n - 1] = n == rented ? 0 : Prefs::GetInt(UpgradeWP::GetSpaceShipPrefs(n), 0);
    return owned;
}

bool BonusController::IsDropBonusTimePass(float duration) {
    GameContext* ctx = GameContext::Instance();
    float last = ctx ? ctx->lastSpawShipTime : 0;
    // With a wait of 20 and the last drop at 100, 115 is too early and 120 passes. Without a
    // GameContext the last drop counts as time 0.
    return Time::realTime() - last >= duration;
}

void BonusController::OnCreate() {
    mTransform = transform();
    if (!render.Get()) render = GetComponentInChildren<SpriteRenderer>(true);
    mPlayerController = PlayerController::Instance();
    mPlayer = Player::Instance();
}

void BonusController::OnEnable() {
    // Pooled pickups are used again, so the flag is cleared here; left set, it would make the next
    // contact do nothing.
    collected_ = false;
    super = false;
}

void BonusController::SetType(int typeBonus) {
    // Counted by the kind passed in, before the next line may turn it into a picture index.
    if (typeBonus >= SHIP_1_INDEX && typeBonus <= SHIP_10_INDEX) ++GAMESTATE::turnDropSpaceShip[typeBonus];
    // Kinds from POWER_CHOICE up count back from the end of the picture list: in that range 19
    // would give the last picture and 20 the one before it.
    type = typeBonus >= POWER_CHOICE ? static_cast<int>(sprites.size()) - typeBonus + 18 : typeBonus;
    ShowPicture();
    Vec3 p = mTransform->position();
    // A pickup at or beyond a side border is moved inside it and its z set to 0; elsewhere it
    // stays put.
    if (p.x >= BORDER_X) {
        posRightBorder = {INSIDE_BORDER_X, p.y, 0};
        mTransform->SetPosition(posRightBorder);
    } else if (p.x <= -BORDER_X) {
        posLeftBorder = {-INSIDE_BORDER_X, p.y, 0};
        mTransform->SetPosition(posLeftBorder);
    }
}

void BonusController::SuperPower() {
    // OnEnable clears this flag, so SuperPower has to come after the pickup is enabled.
    super = true;
    type = Random::Range(0, 100) > 50 ? SUPER_ITEM_INDEX : BULLET_ITEM_INDEX;
    ShowPicture();
}

void BonusController::ShowPicture() {
    SpriteRenderer* r = render.Get();
    if (!r || type < 0) return;
    // A kind past the end of the list logs one error and keeps the picture already shown, as a
    // reused pickup may carry one.
    if (type >= static_cast<int>(sprites.size())) {
        Log::ErrorOnce("pickup without a picture for kind " + std::to_string(type));
        return;
    }
    r->sprite = sprites[type];
}

void BonusController::Update() {
    // Ship pickups fall a little faster than power and super.
    float k = type == BULLET_ITEM_INDEX || type == SUPER_ITEM_INDEX ? 1.0f : 1.1f;
    Vec3 p = mTransform->position();
    p.y -= speed * k * Time::deltaTime();
    mTransform->SetPosition(p);
    if (p.y <= BOTTOM_Y) PoolUtils::Despawn(mTransform);
}

void BonusController::OnContactEnter(Collider* other) {
    // Despawning comes at the end of Collect, so the flag keeps a further contact from applying
    // the effect twice.
    if (collected_ || !other || ContactTag(other) != "Player") return;
    Collect();
}

void BonusController::Collect() {
    collected_ = true;
    // OnCreate may have found no player yet, so empty references are looked up again at the catch.
    if (!mPlayerController.Get()) mPlayerController = PlayerController::Instance();
    if (!mPlayer.Get()) mPlayer = Player::Instance();
    PlayerController* ctrl = mPlayerController.Get();
    Player* ship = mPlayer.Get();
    // Tested before the ship range: kind 3 while typeBull is 3 raises the bullet level by one, but
    // while typeBull is 5 it switches to kind 3.
    if (type == PlayerController::typeBull || type == BULLET_ITEM_INDEX) {
        if (ctrl) ctrl->LevelBullUp(1);
    } else if (type >= SHIP_1_INDEX && type <= SHIP_10_INDEX) {
        if (ctrl) ctrl->UpdateLevelBull(type);
        if (ship) ship->ChangePlayer(type);
    } else if (type == SUPER_ITEM_INDEX) {
        if (ship) ship->SuperPower();
    }
    PowerController::Refresh();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(GAMESTATE::SOUND_COIN);
    if (ship) ship->SpawEffectTakeBonus();
    PoolUtils::Despawn(mTransform);
}

// Returns null when the pool gives nothing or the object has no BonusController; in the latter
// case the object is despawned again. The kind is still to be set by the caller.
BonusController* BonusController::Spawn(Vec3 at) {
    Transform* t = PoolUtils::Spawn(TEMPLATE, at, 0);
    BonusController* bonus = t ? t->object()->GetComponent<BonusController>() : nullptr;
    if (t && !bonus) {
        Log::ErrorOnce(std::string("pickup template without a BonusController: ") + TEMPLATE);
        PoolUtils::Despawn(t);
    }
    return bonus;
}

// Restarts the wait that IsDropBonusTimePass measures. Spawn does not do this itself, so whoever
// drops a ship pickup has to call it.
void BonusController::MarkShipDropTime() {
    if (GameContext* ctx = GameContext::Instance()) ctx->lastSpawShipTime = Time::realTime();
}
