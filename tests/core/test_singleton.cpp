/*
 * Pins down how the singleton bases differ in where they find an instance, where a new one is
 * placed and what happens to a second copy. The tests let Instance() find or create a component,
 * then change its activity or the scene and ask again. Frames are run after a scene change so that
 * the old objects are really gone. Objects that may be destroyed meanwhile are held through
 * engine::Ref, which then tests false, where a raw pointer would dangle.
 */
#include "core/DontDesTroyObject.h"
#include "core/Singleton.h"

#include "helpers/EngineTest.h"

#include "engine/SceneObject.h"
#include "engine/Registry.h"
#include "engine/World.h"

using engine::SceneObject;
using engine::World;

namespace {
class SceneThing : public Singleton<SceneThing> {};
class PlayThing : public SingletonGame<PlayThing> {};
class KeptThing : public TSingleton<KeptThing> {};
class LumoraThing : public LumoraAPI::Singleton<LumoraThing> {};
class LocThing : public Localization::Singleton<LocThing> {};

// A manager that keeps itself alive and must not run twice.
class KeptManager : public engine::Component {
public:
    static inline engine::Ref<KeptManager> instance;
    static inline int starts = 0;
    // The losing copy remembers that it lost, so that Start does no work if it is still called
    // before the object is destroyed.
    bool duplicate = false;
    void OnCreate() override { duplicate = !ClaimPersistentInstance(this, instance); }
    void Start() override {
        if (!duplicate) ++starts;
    }
};

// Objects that outlive a scene change sit in the world's one persistent scene, so comparing scenes
// is enough.
bool IsPersistent(SceneObject* go) { return go->scene() == &World::Instance().PersistentScene(); }
} // namespace

class SingletonTest : public EngineTest {};

TEST_F(SingletonTest, SceneSingletonCreatesNamedObjectAndFollowsActivity) {
    SceneThing* made = SceneThing::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->object()->name(), "(singleton)" + singleton_detail::FullTypeName<SceneThing>());
    EXPECT_FALSE(IsPersistent(made->object()));
    EXPECT_EQ(SceneThing::Instance(), made);

    // Two active copies: the first active one answers; switching it off hands over to the other.
    SceneObject* other = SceneObject::Create("Other");
    SceneThing* second = other->AddComponent<SceneThing>();
    EXPECT_EQ(SceneThing::Instance(), made);
    made->object()->SetActive(false);
    EXPECT_EQ(SceneThing::Instance(), second);
    // None active any more: a new object, the switched-off one is not found.
    other->SetActive(false);
    // Both copies still exist but are switched off, and this base looks only at active ones, so it
    // has to make a third.
    SceneThing* fresh = SceneThing::Instance();
    EXPECT_NE(fresh, made);
    EXPECT_NE(fresh, second);
}

TEST_F(SingletonTest, SceneSingletonIsFoundAnewAfterItsSceneIsGone) {
    engine::Ref<SceneThing> first(SceneThing::Instance());
    World::Instance().BeginScene("Next");
    Frames(1);
    EXPECT_FALSE(first);
    SceneObject* holder = SceneObject::Create("Holder");
    SceneThing* placed = holder->AddComponent<SceneThing>();
    // The instance from the old scene must not be remembered; the lookup has to find the one
    // placed in the new scene.
    EXPECT_EQ(SceneThing::Instance(), placed);
    // A scene without one gets a new object.
    World::Instance().BeginScene("Empty");
    Frames(1);
    SceneThing* made = SceneThing::Instance();
    EXPECT_EQ(made->object()->name(), "(singleton)" + singleton_detail::FullTypeName<SceneThing>());
}

TEST_F(SingletonTest, PlaySingletonKeepsASwitchedOffInstance) {
    SceneObject* go = SceneObject::Create("Manager");
    PlayThing* placed = go->AddComponent<PlayThing>();
    EXPECT_EQ(PlayThing::Instance(), placed);
    go->SetActive(false);
    // Here the bases part: in the same state SceneThing would answer with a new object, while this
    // one keeps the instance it already has.
    EXPECT_EQ(PlayThing::Instance(), placed);
}

TEST_F(SingletonTest, PersistentSingletonSurvivesSceneChanges) {
    KeptThing* made = KeptThing::Instance();
    EXPECT_EQ(made->object()->name(), "[KeptThing]");
    EXPECT_TRUE(IsPersistent(made->object()));
    World::Instance().BeginScene("Next");
    Frames(2);
    EXPECT_EQ(KeptThing::Instance(), made);
}

TEST_F(SingletonTest, PersistentSingletonFoundInASceneStaysWithItsScene) {
    SceneObject* go = SceneObject::Create("Placed");
    KeptThing* placed = go->AddComponent<KeptThing>();
    EXPECT_EQ(KeptThing::Instance(), placed);
    // Only an instance the singleton creates itself is made persistent. One found in a scene stays
    // there and goes with it, so the later call has to create a new object.
    EXPECT_FALSE(IsPersistent(go));
    World::Instance().BeginScene("Next");
    Frames(1);
    KeptThing* made = KeptThing::Instance();
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(made->object()->name(), "[KeptThing]");
}

TEST_F(SingletonTest, LumoraSecondCopyRemovesItself) {
    LumoraThing* first = LumoraThing::Instance();
    EXPECT_EQ(first->object()->name(), "[LumoraThing]");
    EXPECT_FALSE(IsPersistent(first->object()));
    engine::Ref<SceneObject> copy(SceneObject::Create("Copy"));
    copy->AddComponent<LumoraThing>();
    // The second copy needs a frame to disappear; the reference then tests false.
    Frames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(LumoraThing::Instance(), first);
}

TEST_F(SingletonTest, LocalizationSingletonIsPersistentAndTakesTheNewest) {
    LocThing* made = LocThing::Instance();
    EXPECT_TRUE(IsPersistent(made->object()));
    LocThing* later = SceneObject::Create("Later")->AddComponent<LocThing>();
    // The newest copy takes over here, the opposite of LumoraThing, where the first one stays.
    EXPECT_EQ(LocThing::Instance(), later);
}

TEST_F(SingletonTest, PersistentManagerEnteredTwiceKeepsTheFirstCopy) {
    // The counter is static and would carry over if the test ran twice in one process.
    KeptManager::starts = 0;
    KeptManager* first = SceneObject::Create("Manager")->AddComponent<KeptManager>();
    Frames(1);
    EXPECT_TRUE(IsPersistent(first->object()));

    // The scene that holds the manager is entered again.
    World::Instance().BeginScene("Again");
    engine::Ref<SceneObject> second(SceneObject::Create("Manager"));
    second->AddComponent<KeptManager>();
    Frames(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(KeptManager::instance.Get(), first);
    // Two copies were added and frames ran after each, yet only the first may have counted a
    // start.
    EXPECT_EQ(KeptManager::starts, 1);
}

TEST_F(SingletonTest, DontDestroyObjectKeepsItsTreeFromStart) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* child = World::Instance().CreateObject("Child", root->transform());
    child->AddComponent<DontDesTroyObject>();
    EXPECT_FALSE(IsPersistent(root));
    // The component sits on the child, but the whole tree has to move, root included. That happens
    // only once a frame has run, not when the component is added.
    Frames(1);
    EXPECT_TRUE(IsPersistent(root));
    engine::Ref<SceneObject> kept(child);
    World::Instance().BeginScene("Next");
    Frames(1);
    EXPECT_TRUE(kept);
}
