/*
 * Supplies the ground that physics tests stand on: SetUp names the layers and empties the log,
 * Circle and Box place trigger shapes, and ContactLog writes what they receive to one shared list.
 * A test places shapes, runs frames and compares TakeLog with the lines it expects. The order of
 * the lines counts, as they are kept in the order the contacts arrive.
 */
#pragma once
// A fresh physics world with the battle's layer names, and a component that writes down every
// contact it receives.
#include "helpers/EngineTest.h"

#include "engine/Instantiate.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <string>
#include <vector>

namespace physics_test {

// One list for the whole program, as inline gives the files that include this header the same
// variable.
inline std::vector<std::string> contactLog;

// Logs "receiver>kind:other" for every contact, kind one of enter, stay, exit.
class ContactLog : public engine::Component {
public:
    void OnContactEnter(engine::Collider* other) override { Write("enter", other); }
    void OnContactStay(engine::Collider* other) override { Write("stay", other); }
    void OnContactExit(engine::Collider* other) override { Write("exit", other); }
    // Contacts arrive through the callbacks above, so there is nothing to do each frame.
    bool WantsUpdate() const override { return false; }

private:
    void Write(const char* kind, engine::Collider* other) {
        // The receiver is the object that holds this component, while the other name is that of
        // the collider's own object, which may be a child of the body that moves it.
        contactLog.push_back(name() + ">" + kind + ":" + other->object()->name());
    }
};

// Hands over the log and empties it, so each check sees just the contacts since the one before.
inline std::vector<std::string> TakeLog() {
    auto out = contactLog;
    contactLog.clear();
    return out;
}

} // namespace physics_test

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A name's place is its layer number: Player 6, Enemy 7, Bullet 8, EnemyBullet 9. Circle
        // and Box look layers up by name, so this has to come before them.
        engine::Builder::SetLayerNames({"Default", "", "", "", "", "", "Player",
                                        "Enemy", "Bullet", "EnemyBullet"});
        // The list outlives a test, so entries left by the one before must go.
        physics_test::contactLog.clear();
    }

    // An object at a position with a circle trigger and a contact log.
    static engine::SceneObject* Circle(const std::string& name, engine::Vec2 at, float radius,
                                      const std::string& layer = "Default", bool log = true) {
        engine::SceneObject* go = engine::SceneObject::Create(name);
        go->transform()->SetPosition(at);
        go->SetLayer(engine::LayerMask::NameToLayer(layer));
        auto* c = go->AddComponent<engine::CircleCollider2D>();
        c->SetRadius(radius);
        c->SetIsTrigger(true);
        // Without a log the shape still takes part in contacts; it merely writes no lines of its
        // own.
        if (log) go->AddComponent<physics_test::ContactLog>();
        return go;
    }

    static engine::SceneObject* Box(const std::string& name, engine::Vec2 at, engine::Vec2 size, float rotation = 0,
                                   const std::string& layer = "Default", bool log = true) {
        engine::SceneObject* go = engine::SceneObject::Create(name);
        go->transform()->SetPosition(at);
        go->transform()->SetRotation(rotation);
        go->SetLayer(engine::LayerMask::NameToLayer(layer));
        auto* c = go->AddComponent<engine::BoxCollider2D>();
        c->SetSize(size);
        c->SetIsTrigger(true);
        if (log) go->AddComponent<physics_test::ContactLog>();
        return go;
    }

    using Log = std::vector<std::string>;
};
