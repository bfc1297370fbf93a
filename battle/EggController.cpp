/*
 * Update lowers the egg until it passes the floor, while contacts with objects tagged "bull" take
 * its hp down. At zero it may score, then spawns its hatchling and is destroyed.
 */
#include "battle/EggController.h"

#include "battle/BulletController.h"
#include "battle/ContactTag.h"
#include "battle/GameManager.h"
#include "screens/ingame/Score.h"
#include "screens/ingame/UIGameplay.h"

#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"

using namespace engine;

NR_COMPONENT(EggController) {
    type.Field("chicken", &EggController::chicken)
        .Field("speed", &EggController::speed)
        .Field("hp", &EggController::hp)
        .Field("point", &EggController::point);
}

void EggController::OnCreate() { mTransform = transform(); }

void EggController::Update() {
    Vec3 p = mTransform->position();
    p.y -= speed * Time::deltaTime();
    mTransform->SetPosition(p);
    // An egg lost this way gives neither points nor a hatchling.
    if (p.y <= FLOOR_Y) engine::Destroy(object());
}

void EggController::OnContactEnter(Collider* other) {
    // A destroyed egg can still receive contacts while its removal is pending; without this test a
    // second bullet would score and hatch again.
    if (!other || ContactTag(other) != "bull" || object()->IsDestroyPending()) return;
    BulletController* bullet = other->GetComponentInParent<BulletController>();
    // With hp 3, a bullet of dmg 2 leaves 1 and the next one breaks the egg.
    if (bullet) hp -= bullet->dmg;
    if (hp <= 0) {
        GameManager* gm = GameManager::Instance();
        if (gm && (gm->endless || gm->isEvent || gm->isTournament))
            if (UIGameplay* ui = UIGameplay::instance())
                if (Score* score = ui->scoreController.Get()) score->AddPoint(point);
        // The hatchling takes the egg's place in its wave, which waits for it as it waited for the egg.
        if (const Template* tmpl = chicken.empty() ? nullptr : Resources::LoadTemplate(chicken.name))
            Instantiate(tmpl, mTransform->position(), 0, mTransform->parent());
        else Log::ErrorOnce("the egg's hatchling template '" + chicken.name + "' is missing");
        // Comes after the hatchling has taken the egg's position and parent, and also runs when no
        // template was found.
        engine::Destroy(object());
    }
    // The bullet goes whether or not the egg broke.
    if (bullet) bullet->Destroy2(false);
    else other->object()->SetActive(false);
}
