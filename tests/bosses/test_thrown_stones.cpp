// The stones a mini boss throws, in the game's own play scenes: while stones fly, the ship's shots
// meet the stones and no other enemy bullet.
#include "BuildPaths.h"
#include "app/LevelRun.h"

#include "battle/GameLayers.h"
#include "bosses/parts/MiniBosses.h"
#include "bosses/parts/QXBossBullets.h"
#include "core/PoolUtils.h"

#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

namespace {

using engine::Physics2D;
using engine::Transform;

struct ThrownStone {
    engine::Ref<Transform> stone;
    // A stone is thrown from the mini boss to its place beside it, where it waits before it falls.
    explicit ThrownStone(engine::Vec3 from) {
        Transform* t = PoolUtils::Spawn(MiniBossStone::STONE_TEMPLATE, from, 0);
        stone = t;
        if (StoneBullet* s = t ? t->object()->GetComponent<StoneBullet>() : nullptr) s->StartMove(from + engine::Vec3{0, 0.5f, 0});
    }
    bool InPlay() const { return stone && stone->object()->activeSelf(); }
};

bool LoadScene(const char* name) { return engine::SceneLoader::Instance().LoadNow(name); }

} // namespace

TEST(ThrownStones, TheShipsShotsMeetTheStonesAndNoOtherEnemyBullet) {
    e2e::LevelRun run(NR_SOURCE_DIR "/resources");
    ASSERT_TRUE(LoadScene("Level"));
    run.Step();
    ThrownStone thrown({2.5f, 4, 0});
    ASSERT_TRUE(thrown.InPlay());
    run.Step();
    EXPECT_EQ(thrown.stone->object()->layer(), GameLayers::STONE);
    using namespace GameLayers;
    struct Pair {
        int a, b;
        bool meet;
    };
    for (const Pair& p : {Pair{PLAYER_BULLET, BULLET, false}, {PLAYER_BULLET, STONE, true}, {BULLET_BREAKER, STONE, true},
                          {BULLET_BREAKER, BULLET, true}, {STONE, PLAYER, true}, {STONE, 0, true}, {STONE, BULLET, false},
                          {STONE, ENEMY, false}, {STONE, STONE, false}}) {
        SCOPED_TRACE(testing::Message() << "layers " << p.a << " and " << p.b);
        EXPECT_EQ(Physics2D::GetLayerCollision(p.a, p.b), p.meet);
    }
}
