// The stones a mini boss throws, in the game's own play scenes: one move carries a stone through
// its whole fall, and every play scene that can throw one takes it back at the bottom of the
// screen; while stones fly, the ship's shots meet the stones and no other enemy bullet.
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
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Physics2D;
using engine::Transform;
using engine::Tweens;

constexpr float VIEW_BOTTOM = -6.4f;

struct ThrownStone {
    engine::Ref<Transform> stone;
    // A stone is thrown from the mini boss to its place beside it, where it waits before it falls.
    explicit ThrownStone(engine::Vec3 from) {
        Transform* t = PoolUtils::Spawn(MiniBossStone::STONE_TEMPLATE, from, 0);
        stone = t;
        if (StoneBullet* s = t ? t->object()->GetComponent<StoneBullet>() : nullptr) s->StartMove(from + engine::Vec3{0, 0.5f, 0});
    }
    bool InPlay() const { return stone && stone->object()->activeSelf(); }
    // The moves that drive it now (pausing and playing them again leaves them as they were).
    int Moves() const {
        int n = Tweens::Pause(stone.Get());
        Tweens::Play(stone.Get());
        return n;
    }
};

bool LoadScene(const char* name) { return engine::SceneLoader::Instance().LoadNow(name); }

} // namespace

TEST(ThrownStones, EveryPlaySceneEndsAFallingStoneAtTheBottomOfTheScreen) {
    for (const char* scene : {"Level", "EndLess", "BossCampaign", "BossWorldPlay"}) {
        SCOPED_TRACE(scene);
        e2e::LevelRun run(NR_SOURCE_DIR "/resources");
        ASSERT_TRUE(LoadScene(scene));
        run.Step();
        ThrownStone thrown({2.5f, 4, 0});
        ASSERT_TRUE(thrown.InPlay());
        run.RunUntil([] { return false; }, StoneBullet::PLACED_SECONDS + 0.2);
        ASSERT_TRUE(thrown.InPlay());
        ASSERT_TRUE(thrown.stone->object()->GetComponent<StoneBullet>()->isFire);
        EXPECT_EQ(thrown.Moves(), 1) << "one move for the whole fall";
        float lowest = thrown.stone->position().y;
        run.RunUntil(
            [&] {
                if (thrown.InPlay()) lowest = std::min(lowest, thrown.stone->position().y);
                return !thrown.InPlay();
            },
            StoneBullet::FALL_SECONDS + 0.5);
        EXPECT_FALSE(thrown.InPlay()) << "the stone is still in play at y " << thrown.stone->position().y;
        EXPECT_LT(lowest, VIEW_BOTTOM) << "taken back before it left the screen";
    }
}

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
