/*
 * Exercises the object tree: parenting and world placement, sibling order and path lookup, typed
 * component queries, building from templates, cloning and scene changes. Template data fills
 * Marker through its registered fields, and its OnCreate records what was already set at that
 * moment, which a later test reads back. Templates and scenes are looked up by name, so the
 * asserted values must stay in step with that data. The scene test drives its load forward with
 * Frames and samples the progress between frames.
 */
#include "helpers/EngineTest.h"

#include "engine/Instantiate.h"
#include "engine/Registry.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {
class Marker : public Component {
public:
    int value = 0;
    Ref<SceneObject> target;
    Ref<Marker> peer;
    std::vector<float> speeds;
    Color tint;
    Vec3 offset;
    TemplateRef bullet;
    // Starts at -1 so that a test can tell "OnCreate never ran" from "OnCreate ran while value was
    // still 0".
    int createSawValue = -1;
    bool createSawTarget = false;
    // Takes a snapshot of value and of whether target resolves. Fields assigned after this call
    // leave the snapshot as it was, which is what exposes a wrong order of filling and creating.
    void OnCreate() override {
        createSawValue = value;
        createSawTarget = static_cast<bool>(target);
    }
};
// Adds nothing to Marker, so a query that treats the two differently can do so by type alone.
class SubMarker : public Marker {};

// A handler interface laid out after the component, so its pointer is not the component's.
struct Pinged {
    virtual ~Pinged() = default;
    // Raised through the cast Pinged pointer and read back through PingedMarker, so the count
    // comes out right only if the cast lands on the real subobject.
    int pings = 0;
};
class PingedMarker : public Marker, public Pinged {};

// Turning by 90° in floats leaves small residues where the exact answer is 0, so positions are
// compared within this tolerance.
constexpr float EPS = 1e-4f;
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, EPS);
    EXPECT_NEAR(a.y, b.y, EPS);
    EXPECT_NEAR(a.z, b.z, EPS);
}
} // namespace

// Registered by the tests' component list (helpers/TestComponents.cpp).
NR_COMPONENT(Marker) {
    // createSawValue and createSawTarget are left out of this list on purpose of the check:
    // OnCreate alone writes them, never template data.
    type.Field("value", &Marker::value)
        .Field("target", &Marker::target)
        .Field("peer", &Marker::peer)
        .Field("speeds", &Marker::speeds)
        .Field("tint", &Marker::tint)
        .Field("offset", &Marker::offset)
        .Field("bullet", &Marker::bullet);
}
NR_COMPONENT(SubMarker) { type.Base<Marker>(); }

class Tree : public EngineTest {};

TEST_F(Tree, ReparentKeepsWorldPositionAndRotation) {
    SceneObject* a = SceneObject::Create("a");
    a->transform()->SetPosition({10, 0, 0});
    a->transform()->SetRotation(90);
    a->transform()->SetLocalScale({2, 2, 1});
    SceneObject* b = SceneObject::Create("b");
    b->transform()->SetPosition({10, 4, 0});
    b->transform()->SetRotation(30);
    // The world pose is kept, so the local one is worked out anew: the offset from a is (0,4),
    // turning it back by 90° gives (4,0), and halving it for the scale of 2 gives (2,0).
    b->transform()->SetParent(a->transform());
    ExpectNear(b->transform()->position(), {10, 4, 0});
    EXPECT_NEAR(b->transform()->rotation(), 30, EPS);
    ExpectNear(b->transform()->localPosition(), {2, 0, 0}); // (0,4) seen from a turned 90° and doubled
    // The child follows by its local position: (2,0) doubled is (4,0), turned by 90° is (0,4), and
    // the parent now adds nothing.
    a->transform()->SetPosition({0, 0, 0});
    ExpectNear(b->transform()->position(), {0, 4, 0});
    // With false the local position is kept instead of the world one, so (2,0,0) is now read
    // without a parent and the object jumps there from (0,4,0).
    b->transform()->SetParent(nullptr, false);
    ExpectNear(b->transform()->position(), {2, 0, 0});
}

TEST_F(Tree, SiblingOrderAndPaths) {
    SceneObject* root = SceneObject::Create("root");
    std::vector<SceneObject*> kids;
    for (const char* n : {"x", "y", "z"}) kids.push_back(World::Instance().CreateObject(n, root->transform()));
    // The order x, y, z becomes z, x, y; the next move puts z back at the end, index 2.
    kids[2]->transform()->SetSiblingIndex(0);
    EXPECT_EQ(root->transform()->GetChild(0)->object()->name(), "z");
    kids[2]->transform()->SetSiblingIndex(99);
    EXPECT_EQ(kids[2]->transform()->GetSiblingIndex(), 2) << "past the end means last";
    World::Instance().CreateObject("deep", kids[1]->transform());
    EXPECT_NE(SceneObject::Find("root/y/deep"), nullptr);
    // Only y is switched off. "deep" keeps its own active flag, so the failed lookup below comes
    // from an inactive ancestor.
    kids[1]->SetActive(false);
    EXPECT_EQ(SceneObject::Find("root/y/deep"), nullptr) << "Find sees active objects only";
    // This path starts below the transform it is called on, so it leaves out "root", while Path()
    // includes it.
    EXPECT_NE(root->transform()->Find("y/deep"), nullptr) << "a transform finds inactive children too";
    EXPECT_EQ(root->transform()->Find("y/deep")->Path(), "root/y/deep");
}

TEST_F(Tree, ComponentsByTypeGiveTheSameAsACastEveryTime) {
    SceneObject* go = SceneObject::Create("go");
    Marker* plain = go->AddComponent<Marker>();
    SubMarker* sub = go->AddComponent<SubMarker>();
    PingedMarker* pinged = go->AddComponent<PingedMarker>();
    for (int round = 0; round < 3; ++round) { // the first asks, the others are remembered
        SCOPED_TRACE(round);
        std::vector<Component*> all{go->transform(), plain, sub, pinged};
        for (Component* c : all) {
            // dynamic_cast is the reference for misses as well as hits: the plain transform is no
            // Marker and plain is no SubMarker, and those null answers must also hold in the later
            // rounds.
            EXPECT_EQ(ComponentCast<Marker>(c), dynamic_cast<Marker*>(c));
            EXPECT_EQ(ComponentCast<SubMarker>(c), dynamic_cast<SubMarker*>(c));
            EXPECT_EQ(ComponentCast<Pinged>(c), dynamic_cast<Pinged*>(c));
            EXPECT_EQ(ComponentCast<Component>(c), c);
        }
        // Derived components count as Markers, and the exact vector also fixes the order, which is
        // the order they were added in.
        EXPECT_EQ(go->GetComponents<Marker>(), (std::vector<Marker*>{plain, sub, pinged}));
        EXPECT_EQ(go->GetComponent<SubMarker>(), sub);
        Pinged* handler = ComponentCast<Pinged>(static_cast<Component*>(pinged));
        ASSERT_EQ(handler, static_cast<Pinged*>(pinged));
        // The two addresses differ, so a remembered answer has to carry the pointer adjustment and
        // not just a yes or no.
        EXPECT_NE(static_cast<void*>(handler), static_cast<void*>(pinged));
        ++handler->pings;
    }
    EXPECT_EQ(pinged->pings, 3);
    EXPECT_EQ(ComponentCast<Marker>(static_cast<Component*>(nullptr)), nullptr);

    // Another object's components of the same classes share the answers; a component that has
    // not joined an object yet, and a transform turned into a rectangle, are answered too.
    SceneObject* other = SceneObject::Create("other");
    PingedMarker* second = other->AddComponent<PingedMarker>();
    // Same class as pinged but another instance: a remembered answer must be applied to the
    // pointer passed in, not hand back the earlier object's.
    EXPECT_EQ(ComponentCast<Pinged>(static_cast<Component*>(second)), static_cast<Pinged*>(second));
    EXPECT_EQ(other->GetComponent<Marker>(), second);
    EXPECT_EQ(other->GetComponent<SubMarker>(), nullptr);
    auto loose = MakeComponent<SubMarker>();
    EXPECT_EQ(ComponentCast<Marker>(static_cast<Component*>(loose.get())), loose.get());
    EXPECT_EQ(ComponentCast<Pinged>(static_cast<Component*>(loose.get())), nullptr);
    EXPECT_EQ(ComponentCast<RectTransform>(other->transform()), nullptr);
    // The new RectTransform takes the place of the object's plain Transform, so components that
    // were already there have to reach the new one too.
    RectTransform* rect = other->AddComponent<RectTransform>();
    EXPECT_EQ(other->transform(), rect);
    EXPECT_EQ(second->transform(), rect) << "a component made before the rectangle reaches it";
    EXPECT_EQ(other->AddComponent<Marker>()->transform(), rect);
    EXPECT_EQ(ComponentCast<RectTransform>(other->transform()), rect);
    EXPECT_EQ(other->GetComponent<Transform>(), rect);
    EXPECT_EQ(go->GetComponent<RectTransform>(), nullptr);
}

TEST_F(Tree, FindByTagTypeAndInChildren) {
    SceneObject* a = SceneObject::Create("a");
    a->SetTag("Player");
    SceneObject* child = World::Instance().CreateObject("c", a->transform());
    child->AddComponent<Marker>()->value = 1;
    // Created inactive by the last argument, so the plain search below counts 1 Marker and the
    // search with true counts 2.
    SceneObject* hidden = World::Instance().CreateObject("h", nullptr, false);
    hidden->AddComponent<SubMarker>()->value = 2;
    EXPECT_EQ(SceneObject::FindByTag("Player"), a);
    EXPECT_EQ(FindComponents<Marker>().size(), 1u);
    EXPECT_EQ(FindComponents<Marker>(true).size(), 2u);
    EXPECT_EQ(a->GetComponentInChildren<Marker>()->value, 1);
    // The upward search starts at the object itself: the Marker sits on child, and its parent has
    // none.
    EXPECT_EQ(child->GetComponentInParent<Marker>()->value, 1);
    child->SetActive(false);
    EXPECT_EQ(a->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_NE(a->GetComponentInChildren<Marker>(true), nullptr);
}

TEST_F(Tree, TemplateFieldsAndReferencesAreSetBeforeOnCreate) {
    SceneObject* go = InstantiateTemplate("Marked");
    ASSERT_NE(go, nullptr);
    auto* m = go->GetComponent<Marker>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->value, 7);
    EXPECT_EQ(m->createSawValue, 7);
    // The target was already bound when OnCreate ran, so references between a template's objects
    // are resolved before any of this component's creation code uses them.
    EXPECT_TRUE(m->createSawTarget);
    EXPECT_EQ(m->target->name(), "Gun");
    ASSERT_TRUE(m->peer);
    EXPECT_EQ(m->peer->value, 3);
    EXPECT_EQ(m->speeds, (std::vector<float>{1.5f, 2, 3}));
    EXPECT_EQ(m->tint, Color::FromBytes(0xff, 0x80, 0x00));
    EXPECT_EQ(m->bullet.name, "Bullet");
    ExpectNear(go->transform()->Find("Gun")->localPosition(), {0, 1, 0});
    EXPECT_EQ(go->tag(), "Player");
    EXPECT_FALSE(go->transform()->Find("Gun/Off")->object()->activeSelf());
}

TEST_F(Tree, InstantiateRebindsInnerReferencesAndKeepsOuterOnes) {
    SceneObject* outside = SceneObject::Create("outside");
    SceneObject* first = InstantiateTemplate("Marked");
    auto* m = first->GetComponent<Marker>();
    // Gives the source one reference that leaves its own tree, next to m->target, which stays
    // inside it, so a single copy tests both cases.
    m->peer->target = outside;
    SceneObject* copy = Instantiate(first);
    auto* mc = copy->GetComponent<Marker>();
    ASSERT_NE(mc, nullptr);
    EXPECT_NE(mc->target.Get(), m->target.Get());
    EXPECT_EQ(mc->target->transform()->parent(), copy->transform()) << "inner reference points into the copy";
    EXPECT_EQ(mc->peer->target.Get(), outside) << "outer reference is kept";
    EXPECT_EQ(mc->value, 7);
}

TEST_F(Tree, NestedTemplateWithOverrides) {
    SceneObject* go = InstantiateTemplate("Squad");
    ASSERT_NE(go, nullptr);
    ASSERT_EQ(go->transform()->childCount(), 2);
    auto* lead = go->transform()->GetChild(0)->object();
    EXPECT_EQ(lead->name(), "Lead");
    EXPECT_EQ(lead->GetComponent<Marker>()->value, 42);
    EXPECT_EQ(lead->GetComponent<Marker>()->target->name(), "Gun") << "the nested template's own reference";
    // The second member still has 7 while the lead has 42, so an override touches its own instance
    // and does not leak into the other one.
    EXPECT_EQ(go->transform()->GetChild(1)->object()->GetComponent<Marker>()->value, 7);
}

TEST_F(Tree, BrokenTemplatesAreReportedNotFatal) {
    EXPECT_EQ(InstantiateTemplate("DoesNotExist"), nullptr);
    EXPECT_EQ(InstantiateTemplate("Malformed"), nullptr);
    EXPECT_EQ(InstantiateTemplate("../escape"), nullptr);
    SceneObject* go = InstantiateTemplate("BadFields");
    ASSERT_NE(go, nullptr) << "bad fields and unknown types are skipped";
    // 0 is Marker's own default, so the field was left alone when its data could not be used.
    EXPECT_EQ(go->GetComponent<Marker>()->value, 0);
}

TEST_F(Tree, ScenesLoadAsyncWithProgressAndKeepPersistentObjects) {
    ASSERT_TRUE(SceneLoader::Instance().LoadNow("first"));
    SceneObject* keeper = SceneObject::Create("keeper");
    KeepAcrossScenes(keeper);
    // A Ref and not a raw pointer, because it turns false once the scene change destroys the
    // object, which is checked below.
    Ref<SceneObject> firstObject(SceneObject::Find("World"));
    ASSERT_TRUE(firstObject);
    auto op = SceneLoader::Instance().LoadAsync("SECOND"); // names ignore case
    bool called = false;
    op->OnCompleted([&](SceneLoad&) { called = true; });
    std::vector<float> progress;
    while (!op->isDone()) {
        // Sampled while the load is still unfinished, so even the last sample must be below 1;
        // exactly 1 is reached only with isDone().
        progress.push_back(op->progress());
        Frames(1);
    }
    EXPECT_TRUE(called);
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LT(progress.back(), 1.0f);
    EXPECT_EQ(SceneLoader::Instance().ActiveScene().name(), "second");
    EXPECT_FALSE(firstObject);
    EXPECT_NE(SceneObject::Find("keeper"), nullptr);
    EXPECT_NE(SceneObject::Find("Other/Child"), nullptr);
    // An unknown scene fails at once, without a frame passing, and the active scene stays in
    // place.
    auto missing = SceneLoader::Instance().LoadAsync("nowhere");
    EXPECT_TRUE(missing->isDone());
    EXPECT_TRUE(missing->failed());
    EXPECT_EQ(SceneLoader::Instance().ActiveScene().name(), "second");
}
