// Contacts go only to the hooks a component type declares; stays and exits are not sent while no
// component handles them, but the pairs are still tracked, so an enter still comes once per touch.
#include "PhysicsFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace physics_test;

namespace {

class EnterOnly : public Component {
public:
    int enters = 0;
    void OnContactEnter(Collider*) override { ++enters; }
    bool WantsUpdate() const override { return false; }
};

class ExitOnly : public Component {
public:
    int exits = 0;
    void OnContactExit(Collider*) override { ++exits; }
    bool WantsUpdate() const override { return false; }
};

class InheritsExit : public ExitOnly {};
class Silent : public Component {};

static_assert(ContactEventsOf<EnterOnly>() == ContactEvent::ENTER);
static_assert(ContactEventsOf<ExitOnly>() == ContactEvent::EXIT);
static_assert(ContactEventsOf<InheritsExit>() == ContactEvent::EXIT);
static_assert(ContactEventsOf<ContactLog>() == ContactEvent::ALL);
static_assert(ContactEventsOf<Silent>() == 0);
static_assert(ContactEventsOf<CircleCollider2D>() == 0);
static_assert(ContactEventsOf<Rigidbody2D>() == 0);

} // namespace

class ContactHooks : public PhysicsTest {};

TEST_F(ContactHooks, EnterComesOncePerTouchAndExitsReachAnExitOnlyHandler) {
    SceneObject* a = Circle("A", {0, 0}, 0.5f, "Default", false);
    SceneObject* b = Circle("B", {0.8f, 0}, 0.5f, "Default", false);
    auto* enters = a->AddComponent<EnterOnly>();
    EXPECT_EQ(enters->handledContacts(), ContactEvent::ENTER);
    Frames(3);
    EXPECT_EQ(enters->enters, 1); // touching on: no second enter
    if (!Component::ContactHandlersMade(ContactEvent::STAY)) {
        EXPECT_EQ(Physics2D::LastStepStats().stays, 0);
    }

    b->transform()->SetPosition({3, 0});
    Frames(1);
    b->transform()->SetPosition({0.8f, 0});
    Frames(2);
    EXPECT_EQ(enters->enters, 2);

    // A handler made while the pair is touching hears its exit.
    auto* exits = b->AddComponent<ExitOnly>();
    Frames(1);
    b->transform()->SetPosition({3, 0});
    Frames(1);
    EXPECT_EQ(exits->exits, 1);
    EXPECT_EQ(enters->enters, 2);
}

TEST_F(ContactHooks, ADestroyedObjectsExitReachesAnExitOnlyHandler) {
    SceneObject* a = Circle("A", {0, 0}, 0.5f, "Default", false);
    SceneObject* b = Circle("B", {0.8f, 0}, 0.5f, "Default", false);
    auto* exits = a->AddComponent<ExitOnly>();
    Frames(2);
    EXPECT_EQ(exits->exits, 0);
    Destroy(b);
    Frames(1);
    EXPECT_EQ(exits->exits, 1);
    Frames(1);
    EXPECT_EQ(exits->exits, 1); // once, not again when the pair is gone
}

// Delivery keeps its own list of each object's handlers: it must follow components coming and going.
class DestroysNeighbour : public Component {
public:
    Component* victim = nullptr;
    void OnContactEnter(Collider*) override {
        if (victim) World::Instance().DestroyImmediate(victim);
        victim = nullptr;
    }
    bool WantsUpdate() const override { return false; }
};

TEST_F(ContactHooks, HandlersAddedAndRemovedAtRunTimeAreTheOnesCalled) {
    SceneObject* a = Circle("A", {0, 0}, 0.5f, "Default", false);
    SceneObject* b = Circle("B", {0.8f, 0}, 0.5f, "Default", false);
    auto touchAgain = [&] {
        b->transform()->SetPosition({3, 0});
        Frames(1);
        b->transform()->SetPosition({0.8f, 0});
        Frames(1);
    };
    auto* first = a->AddComponent<EnterOnly>();
    a->AddComponent<Silent>();
    Frames(1);
    EXPECT_EQ(first->enters, 1);

    World::Instance().DestroyImmediate(first);
    EXPECT_EQ(a->handledContacts(), 0);
    touchAgain(); // nobody left to call

    // A handler destroyed by the one called before it in the same contact is not called.
    auto* killer = a->AddComponent<DestroysNeighbour>();
    auto* second = a->AddComponent<EnterOnly>();
    killer->victim = second;
    touchAgain();
    ASSERT_EQ(a->ContactHandlers().size(), 1u);

    auto* third = a->AddComponent<EnterOnly>();
    touchAgain();
    EXPECT_EQ(third->enters, 1);
    EXPECT_EQ(a->handledContacts(), ContactEvent::ENTER);
}
