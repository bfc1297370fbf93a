/*
 * Checks the scene pieces around a battle: the camera's fit and shake, the row of life icons, the
 * sliding background strip and the decorations that wrap from bottom to top. The tests build their
 * objects by hand, step the engine with Frames or Seconds, then compare positions, flags and
 * static values with numbers worked out from the inputs. The decoration tests share a builder that
 * also places the decoration ahead, because the gap between the two decides whether a re-entry may
 * go on.
 */
#include "ShipTest.h"

#include "battle/Camera189.h"
#include "battle/CameraFollow.h"
#include "battle/GroupLife.h"
#include "battle/MovingBackground.h"
#include "battle/MovingObject.h"

#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"

#include <cmath>

using engine::SceneObject;
using engine::Vec3;

class FurnitureTest : public ShipTest {};

// The kept half width is 3.6 units, so the size is 3.6 * h / w: 1080x2160 gives 7.2 and 1440x3200
// gives 8. At 16:9 the scene's own size stays, even 5.5, and a 0x0 view must not lead to a
// division by zero.
TEST_F(FurnitureTest, TallScreensKeepTheDesignWidthAndPublishTheHalfHeight) {
    struct Case {
        float w, h, sceneSize, expected;
    };
    for (const Case& c : {Case{1080, 2160, 6.4f, 7.2f}, Case{1080, 1920, 5.5f, 5.5f}, Case{720, 1280, 6.4f, 6.4f},
                          Case{1440, 3200, 6.4f, 8.0f}, Case{0, 0, 6.4f, 6.4f}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        // Created inactive, so the scene size is in place before the components wake.
        SceneObject* go = engine::World::Instance().CreateObject("Camera", nullptr, false);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->orthographicSize = c.sceneSize;
        auto* fit = go->AddComponent<Camera189>();
        // An impossible value, so the check below proves that activation itself publishes the
        // size.
        ItemManager::sizeYCamera = -1;
        go->SetActive(true); // the headless view is 720x1280: the scene's size stays
        EXPECT_FLOAT_EQ(cam->orthographicSize, c.sceneSize);
        EXPECT_FLOAT_EQ(ItemManager::sizeYCamera, c.sceneSize);
        fit->Fit(c.w, c.h);
        EXPECT_NEAR(cam->orthographicSize, c.expected, 1e-4);
        EXPECT_NEAR(ItemManager::sizeYCamera, c.expected, 1e-4);
        engine::Destroy(go);
        Frames(1);
    }
}

TEST_F(FurnitureTest, ShakeProtectsTheShipAndAlwaysEndsWhereTheCameraStood) {
    MakeShip({0, -4, 0});
    SceneObject* go = SceneObject::Create("Camera");
    go->transform()->SetPosition({0, 0, -10});
    auto* follow = go->AddComponent<CameraFollow>();
    engine::Prefs::SetInt("NewGame", 0);
    // Half speed and a cleared NewGame flag are set up first, to show that the follower's first
    // frame restores both to 1.
    engine::Time::SetTimeScale(0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(engine::Prefs::GetInt("NewGame"), 1);

    follow->ShakeCamera();
    EXPECT_TRUE(Player::Instance()->SafeLife());
    Seconds(0.4);
    EXPECT_GT(Vec3::Distance(go->transform()->position(), {0, 0, -10}), 0.0f);
    follow->ShakeCamera(); // a second shake mid-way must not leave the camera off centre
    Seconds(1.1);
    Vec3 p = go->transform()->position();
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, 0, 1e-4);
    EXPECT_NEAR(p.z, -10, 1e-4);
    // 2.1 s have now passed since the second shake, just beyond its 2 s of safety.
    Seconds(1.0);
    EXPECT_FALSE(Player::Instance()->SafeLife()); // the 2 s of safety have run out

    engine::Prefs::SetInt("Gold", 500);
    follow->ResetAllData();
    EXPECT_FALSE(engine::Prefs::HasKey("Gold"));
    EXPECT_EQ(engine::Prefs::GetInt("Begin"), 1);
}

TEST_F(FurnitureTest, LifeRowShowsTheFirstLivesOnly) {
    SceneObject* go = SceneObject::Create("GroupLife");
    auto* row = go->AddComponent<GroupLife>();
    for (int i = 0; i < 3; ++i) row->lifes.push_back(SceneObject::Create("life" + std::to_string(i)));
    // 5 is more lives than icons and must light all three without running past the row; -1 must
    // light none.
    for (int life : {0, 2, 3, 5, -1}) {
        row->UpdateLife(life);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(row->lifes[i]->activeSelf(), i < life) << "life " << life << " icon " << i;
    }
}

TEST_F(FurnitureTest, StripSlidesDownAndJumpsBackEachPeriod) {
    SceneObject* go = SceneObject::Create("Strip");
    go->transform()->SetPosition({2, 5, 0});
    auto* strip = go->AddComponent<MovingBackground>();
    strip->moveSpeed = 2;
    strip->offSet = 4;
    // Slid by 2 units a second, wrapped into one period of 4.
    for (double until : {1.5, 1.9, 2.3}) {
        // Seconds takes a duration, so the time already elapsed is subtracted. The clock is read
        // again afterwards because whole frames need not land exactly on the wanted time.
        Seconds(until - engine::Time::timeAsDouble());
        double t = engine::Time::timeAsDouble();
        // Near 1.9 s the slide is 3.8, so y is 1.2; near 2.3 s it is 4.6, which wraps to 0.6 and
        // puts y at 4.4.
        EXPECT_NEAR(go->transform()->position().y, 5 - std::fmod(2 * t, 4.0), 1e-3) << "at " << t;
    }
    EXPECT_FLOAT_EQ(go->transform()->position().x, 2);
    EXPECT_FLOAT_EQ(MovingBackground::Slide(10, 1, 0), 0); // no period: no NaN
}

class MovingObjectTest : public FurnitureTest {
protected:
    // Builds a decoration at the origin and the one ahead of it at y -50, far enough from the top
    // that it does not hold up a re-entry. A test that wants waiting moves lastSprite itself.
    MovingObject* Make(float minX, float maxX) {
        SceneObject* last = SceneObject::Create("Last");
        last->transform()->SetPosition({5, -50, 0});
        lastSprite = last->AddComponent<engine::SpriteRenderer>();
        SceneObject* go = SceneObject::Create("Deco");
        go->transform()->SetPosition({0, 0, 0});
        go->AddComponent<engine::SpriteRenderer>();
        auto* m = go->AddComponent<MovingObject>();
        m->lastObject = lastSprite;
        m->speed = 0.1f;
        m->minX = minX;
        m->maxX = maxX;
        Frames(1);
        return m;
    }
    engine::SpriteRenderer* lastSprite = nullptr;
};

// A random x is used only when the range reaches to both sides of zero; with either limit at 0, x
// becomes 0.
TEST_F(MovingObjectTest, ReentersAtTheTopInsideItsRangeOrAtZero) {
    struct Case {
        float minX, maxX;
        bool ranged;
    };
    for (const Case& c : {Case{0, 3, false}, Case{-3, 0, false}, Case{0, 0, false}, Case{-3, 3, true}}) {
        SCOPED_TRACE(testing::Message() << c.minX << ".." << c.maxX);
        MovingObject* m = Make(c.minX, c.maxX);
        for (int round = 0; round < 5; ++round) {
            // Saved before the frame, since the offset may be drawn anew on re-entry.
            float top = m->offset;
            // Just past the lower edge, and at x 1 so that a result of 0 shows x was really set.
            m->transform()->SetPosition({1, -top - 0.01f, 0});
            Frames(1);
            Vec3 p = m->transform()->position();
            EXPECT_NEAR(p.y, top - 0.1f, 1e-4); // re-entered and moved on by one frame's step
            if (c.ranged) {
                EXPECT_GE(p.x, c.minX);
                EXPECT_LE(p.x, c.maxX);
            } else {
                EXPECT_FLOAT_EQ(p.x, 0);
            }
            EXPECT_GE(m->offset, 20);
            EXPECT_LE(m->offset, 23);
        }
        engine::World::Instance().Reset();
    }
}

// The top is at 16 here. With the one ahead at 15 the gap is 1, less than the distance of 3, so it
// waits; at 10 the gap is 6 and it may go.
TEST_F(MovingObjectTest, WaitsAtTheTopWhileTooCloseToTheDecorationAhead) {
    MovingObject* m = Make(0, 0);
    m->distance = 3;
    lastSprite->transform()->SetPosition({0, 15, 0});
    m->transform()->SetPosition({0, -16.5f, 0});
    Frames(1);
    EXPECT_TRUE(m->waitToSpawn);
    Frames(5);
    EXPECT_FLOAT_EQ(m->transform()->position().y, 16);
    lastSprite->transform()->SetPosition({0, 10, 0});
    Frames(1); // the gap is clear again: it leaves the next frame
    EXPECT_FALSE(m->waitToSpawn);
    EXPECT_FLOAT_EQ(m->transform()->position().y, 16);
    Frames(1);
    EXPECT_NEAR(m->transform()->position().y, 15.9f, 1e-4);
}
