// The bullet patterns: the angle helpers, the shot controller's order and pauses, the pattern
// clock, the bullets' movement, and the fans, rings, spirals and sprays of the pattern family.
#include "ShipTest.h"

#include "battle/BonusController.h"
#include "state/GAMESTATE.h"
#include "battle/VlyAimedShots.h"
#include "battle/VlyBullet.h"
#include "battle/VlyHelpers.h"
#include "battle/VlyNwayShots.h"
#include "battle/VlyObjectPool.h"
#include "battle/VlyRandomShots.h"
#include "battle/VlyShotCtrl.h"
#include "battle/VlySpiralShots.h"
#include "battle/VlyTimer.h"

#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

#include <spdlog/sinks/ringbuffer_sink.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Fires bullet patterns without a level and checks the headings, speeds and moments of their
// bullets. MakePattern and Marker build single patterns, MakeController strings them into a
// VlyShotCtrl, and the results are read from VlyBullet::Moving(), the list of bullets in flight.
// That list is shared by the patterns of a test, so loops over cases switch off the old bullets
// before firing again. Pauses, lines and bullet movement run on VlyTimer's pattern clock, which
// can be paused apart from game time. Warnings are caught by a log sink that SetUp adds and
// TearDown removes.
class PatternTest : public ShipTest {
protected:
    void SetUp() override {
        ShipTest::SetUp();
        logSink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256);
        // Message text only, without time or level.
        logSink->set_pattern("%v");
        Log::Get().sinks().push_back(logSink);
    }
    void TearDown() override {
        auto& sinks = Log::Get().sinks();
        // Removed by identity, not position, so sinks added during a test do not matter.
        sinks.erase(std::remove(sinks.begin(), sinks.end(), logSink), sinks.end());
        ShipTest::TearDown();
    }

    // Matches part of a line among the last 256. The sink is not cleared between the cases of one
    // test, so a line logged by an earlier case also counts.
    bool Logged(const std::string& text) const {
        for (const std::string& line : logSink->last_formatted())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // A pattern of type T on a new object, its fields set before its creation runs.
    template <typename T> T* MakePattern(const std::function<void(T&)>& set = {}, Vec3 at = {0, 2, 0}) {
        SceneObject* go = SceneObject::Create("Shooter");
        // Inactive while it is being built: the component's creation waits for SetActive(true)
        // below and so sees the fields that set has chosen.
        go->SetActive(false);
        go->transform()->SetPosition(at);
        T* shot = go->AddComponent<T>();
        shot->_BulletPrefab.name = "EnemyBulletOrb";
        // Stops creation from filling the pool. These defaults come before set, so a test can
        // still turn pooling on or clear the template's name.
        shot->_InitialPooling = false;
        if (set) set(*shot);
        go->SetActive(true);
        return shot;
    }

    // A controller firing the patterns with these pauses; patterns on child objects.
    VlyShotCtrl* MakeController(const std::vector<std::pair<VlyBaseShot*, float>>& list,
                                const std::function<void(VlyShotCtrl&)>& set = {}) {
        SceneObject* go = SceneObject::Create("Controller");
        go->SetActive(false);
        VlyShotCtrl* ctrl = go->AddComponent<VlyShotCtrl>();
        // The test starts the controller itself, so that it can take the time of the first firing.
        ctrl->_StartOnAwake = false;
        for (auto [shot, pause] : list) {
            // A null pattern is allowed, because the warning tests need such an entry. As
            // children, the patterns are switched off together with the controller.
            if (shot) shot->transform()->SetParent(go->transform());
            ctrl->_ShotList.push_back({Ref<VlyBaseShot>(shot), pause});
        }
        if (set) set(*ctrl);
        go->SetActive(true);
        return ctrl;
    }

    // A one-bullet pattern whose bullet flies at the given heading (names the pattern in checks).
    VlyNwayShot* Marker(float heading) {
        return MakePattern<VlyNwayShot>([heading](VlyNwayShot& s) {
            // One bullet in one way is way 0, which gets no shift, so it flies exactly at the
            // centre angle.
            s._BulletNum = 1;
            s._WayNum = 1;
            s._CenterAngle = heading;
        });
    }

    // In the order of the moving list; the timing tests rely on new bullets being added at the
    // end. Bullets that are switched off are not in it.
    static std::vector<float> Headings() {
        std::vector<float> out;
        for (VlyBullet* b : VlyBullet::Moving()) out.push_back(b->Heading());
        return out;
    }
    static std::vector<float> Speeds() {
        std::vector<float> out;
        for (VlyBullet* b : VlyBullet::Moving()) out.push_back(b->Speed());
        return out;
    }
    static void ExpectAngles(const std::vector<float>& got, const std::vector<float>& want) {
        // A failed ASSERT leaves only this helper, and the calling test goes on. Angles are
        // compared as they stand, so 450 does not match 90.
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-3) << "bullet " << i;
    }

    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> logSink;
};

TEST_F(PatternTest, AngleHelpers) {
    struct Shift {
        int way;
        float base, between, want;
    };
    // Way 0 keeps the base; odd ways go up and even ways go down, one step further for each pair.
    // Way 3 is 180 + 2 * 10 = 200 and way 4 is 180 - 2 * 10 = 160.
    for (Shift c : {Shift{0, 180, 10, 180}, {1, 180, 10, 190}, {2, 180, 10, 170}, {3, 180, 10, 200}, {4, 180, 10, 160},
                    {3, 90, 10, 110}, {4, 90, 10, 70}})
        EXPECT_FLOAT_EQ(VlyUtil::GetShiftedAngle(c.way, c.base, c.between), c.want) << c.way << " " << c.base;

    // Whole turns are added or taken off, so -450 becomes 270, but 360 itself is kept and not
    // folded to 0.
    for (auto [in, want] : std::vector<std::pair<float, float>>{{-90, 270}, {-450, 270}, {370, 10}, {360, 360}, {0, 0}})
        EXPECT_FLOAT_EQ(VlyUtil::Get360Angle(in), want) << in;

    SceneObject* from = SceneObject::Create("From");
    SceneObject* to = SceneObject::Create("To");
    struct Aim {
        Vec3 target;
        float want;
    };
    // Zero points up and the angle runs down to the right: right is -90, down -180, left -270. A
    // missing target gives 0.
    for (Aim c : {Aim{{1, 0, 0}, -90}, {{0, 1, 0}, 0}, {{-1, 0, 0}, -270}, {{0, -1, 0}, -180}}) {
        to->transform()->SetPosition(c.target);
        EXPECT_NEAR(VlyUtil::GetZangleFromTwoPosition(from->transform(), to->transform()), c.want, 1e-4);
        EXPECT_NEAR(VlyUtil::GetAngleFromTwoPosition(from->transform(), to->transform(), VlyUtil::AXIS::X_AND_Y), c.want,
                    1e-4);
    }
    EXPECT_EQ(VlyUtil::GetZangleFromTwoPosition(from->transform(), nullptr), 0);
}

TEST_F(PatternTest, ABulletTurnedByMinusNinetyFliesToTheRight) {
    auto* fan = Marker(-90);
    fan->Shot();
    VlyBullet* b = VlyBullet::Moving().at(0);
    Vec3 start = b->transform()->position();
    Seconds(1);
    Vec3 moved = b->transform()->position() - start;
    EXPECT_NEAR(moved.x, 2, 0.05); // default speed 2
    EXPECT_NEAR(moved.y, 0, 1e-3);
}

TEST_F(PatternTest, FansSpreadTheirWaysSymmetrically) {
    struct Case {
        const char* name;
        std::function<VlyBaseShot*()> make;
        std::vector<float> angles; // the first frame's bullets
        std::vector<float> speeds; // empty: not checked
    };
    std::vector<Case> cases;
    // The defaults make five ways; the second line of five comes later and is not in this first
    // frame.
    cases.push_back({"n-way defaults", [&] { return MakePattern<VlyNwayShot>(); }, {180, 190, 170, 200, 160}, {}});
    // With an even number of ways no bullet flies down the centre: the base moves back half a
    // step, 180 - 10 / 2 = 175, and the ways alternate around it as 185, 165, 195.
    cases.push_back({"n-way of 4",
                     [&] { return MakePattern<VlyNwayShot>([](auto& s) { s._WayNum = 4; s._BulletNum = 4; }); },
                     {175, 185, 165, 195},
                     {}});
    // Seven bullets in three ways make lines of 3, 3 and 1. The second line drops from 1 to 0.5;
    // another 0.5 would bring the last bullet to a standstill, so it keeps 0.5.
    cases.push_back({"spread slows line by line",
                     [&] {
                         return MakePattern<VlySpreadNwayShot>([](auto& s) {
                             s._WayNum = 3;
                             s._BulletNum = 7;
                             s._BulletSpeed = 1;
                             s._DiffSpeed = 0.5f;
                         });
                     },
                     {180, 190, 170, 180, 190, 170, 180},
                     {1, 1, 1, 0.5f, 0.5f, 0.5f, 0.5f}});
    // Ten bullets in eight ways: a full line at speed 2, then two bullets of the next line at 1.5,
    // starting again from 175.
    cases.push_back({"spreading fan defaults",
                     [&] { return MakePattern<QXVlySpreadNwayShot>([](auto& s) { s._SetTargetFromTag = false; }); },
                     {175, 185, 165, 195, 155, 205, 145, 215, 175, 185},
                     {2, 2, 2, 2, 2, 2, 2, 2, 1.5f, 1.5f}});
    // Twelve bullets stand 30 degrees apart; the one at 180 falls into the hole, which leaves
    // eleven.
    cases.push_back({"ring with a hole",
                     [&] { return MakePattern<VlyHoleCircleShot>([](auto& s) { s._BulletNum = 12; }); },
                     {0, 30, 60, 90, 120, 150, 210, 240, 270, 300, 330},
                     {}});
    // Four arms, 90 degrees apart, fire together; the other two bullets come later. The last
    // heading stays at 450, not folded to 90.
    cases.push_back({"spiral arms",
                     [&] { return MakePattern<VlySpiralMultiShot>([](auto& s) { s._BulletNum = 6; }); },
                     {180, 270, 360, 450},
                     {}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (VlyBullet* b : VlyBullet::Moving()) b->object()->SetActive(false);
        VlyBaseShot* shot = c.make();
        shot->Shot();
        ExpectAngles(Headings(), c.angles);
        if (!c.speeds.empty()) ExpectAngles(Speeds(), c.speeds);
        shot->object()->SetActive(false);
    }
}

TEST_F(PatternTest, AHoleAcrossTheTopAndAHoleGivenBelowZero) {
    auto* ring = MakePattern<VlyHoleCircleShot>([](auto& s) {
        s._BulletNum = 12;
        s._HoleCenterAngle = -90;
    });
    ring->Shot();
    // Firing writes the normalised angle back to the field: -90 + 360 = 270.
    EXPECT_FLOAT_EQ(ring->_HoleCenterAngle, 270);
    std::vector<float> h = Headings();
    EXPECT_EQ(h.size(), 11u);
    EXPECT_EQ(std::count(h.begin(), h.end(), 270.0f), 0);

    for (VlyBullet* b : VlyBullet::Moving()) b->object()->SetActive(false);
    ring->_HoleCenterAngle = 0;
    // The hole reaches 35 degrees to either side of 0, so 60 and 300 are the nearest bullets left.
    // Distances have to be measured across the top, or 330 would stay.
    ring->_HoleSize = 70; // 0 and 30 on one side, 330 on the other
    ring->Shot();
    ExpectAngles(Headings(), {60, 90, 120, 150, 180, 210, 240, 270, 300});
}

TEST_F(PatternTest, LinesAndSpiralsKeepTheirPatternTime) {
    auto* fan = MakePattern<VlyNwayShot>();
    fan->Shot();
    EXPECT_EQ(VlyBullet::MovingCount(), 5);
    EXPECT_TRUE(fan->_Shooting);
    fan->Shot(); // a firing in progress is not doubled
    EXPECT_EQ(VlyBullet::MovingCount(), 5);
    // The default fan has ten bullets in two lines of five, 0.1 s apart; with the second line the
    // firing is over.
    Seconds(0.1);
    EXPECT_EQ(VlyBullet::MovingCount(), 10);
    EXPECT_FALSE(fan->_Shooting);

    for (VlyBullet* b : VlyBullet::Moving()) b->object()->SetActive(false);
    auto* spiral = MakePattern<VlySpiralShot>([](auto& s) { s._BulletNum = 4; });
    spiral->Shot();
    std::vector<std::pair<double, float>> fired;
    size_t seen = 0;
    double t0 = Time::timeAsDouble();
    // Watches frame by frame for up to a second and notes when new bullets appear; seen counts
    // those already noted.
    for (int frame = 0; frame < 60 && fired.size() < 4; ++frame) {
        std::vector<float> h = Headings();
        for (; seen < h.size(); ++seen) fired.emplace_back(Time::timeAsDouble() - t0, h[seen]);
        Frames(1);
    }
    ASSERT_EQ(fired.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // 0.2 s is exactly 12 frames of 1/60 s, hence the tight tolerance. The last bullet leaves
        // at 0.6 s, heading 180 + 3 * 5 = 195.
        EXPECT_NEAR(fired[i].first, 0.2 * i, 1e-6) << i;
        EXPECT_FLOAT_EQ(fired[i].second, 180.0f + 5.0f * static_cast<float>(i));
    }
}

TEST_F(PatternTest, APictureFiresItsLastLineFirst) {
    // The comment line and the final line break give no row, and rows keep their own lengths.
    // Reading from the bottom, "**" becomes row 0 and "*.*" row 1.
    std::vector<std::vector<int>> rows = VlyPaintShot::ParsePaint("# a comment\r\n*.*\n**\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<int>{1, 1}));
    EXPECT_EQ(rows[1], (std::vector<int>{1, 0, 1}));
    EXPECT_TRUE(VlyPaintShot::ParsePaint("").empty());
}

TEST_F(PatternTest, AStreamAtTheMarkedSpeedDrawsItsSpeedOnce) {
    auto* stream = MakePattern<VlyLinearShot>([](auto& s) {
        s._BulletNum = 3;
        s._BulletSpeed = VlyLinearShot::RANDOM_SPEED_MARK;
    });
    stream->Shot();
    // The first firing replaces the mark with the speed it drew, so the second firing finds an
    // ordinary speed and draws nothing.
    float drawn = stream->_BulletSpeed;
    EXPECT_GE(drawn, 6);
    EXPECT_LE(drawn, 10);
    Seconds(0.5);
    stream->Shot();
    Seconds(0.5);
    std::vector<float> s = Speeds();
    ASSERT_EQ(s.size(), 6u);
    for (float v : s) EXPECT_FLOAT_EQ(v, drawn);

    auto* plain = MakePattern<VlyLinearShot>([](auto& s) {
        s._BulletNum = 1;
        // An ordinary speed within the drawn range stays as it was set.
        s._BulletSpeed = 9.99f;
    });
    plain->Shot();
    EXPECT_FLOAT_EQ(plain->_BulletSpeed, 9.99f);
}

TEST_F(PatternTest, TheBossRingComesAfterItsLeadInGameTime) {
    auto* ring = MakePattern<VlyCircleShot>([](auto& s) {
        s._BulletNum = 8;
        s.useRandomAngle = true;
    });
    VlyTimer::Instance()->Pause(); // the lead does not wait for the pattern clock
    ring->Shot();
    ring->Shot(); // no firing guard: two rings
    // The ring is not out at 0.28 s and is out at 0.33 s, measured in game time because the
    // pattern clock stands still.
    Seconds(0.28);
    EXPECT_EQ(VlyBullet::MovingCount(), 0);
    Seconds(0.05);
    std::vector<float> h = Headings();
    ASSERT_EQ(h.size(), 16u);
    float base = h[0];
    // The random starting angle is a whole number. The first eight headings belong to one ring,
    // 360 / 8 = 45 degrees apart.
    EXPECT_EQ(base, std::floor(base));
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(h[i], base + 45.0f * static_cast<float>(i), 1e-3);
}

TEST_F(PatternTest, ALockOnPatternWithoutTargetFiresNothing) {
    auto* fan = MakePattern<VlyNwayLockOnShot>();
    fan->Shot();
    EXPECT_EQ(VlyBullet::MovingCount(), 0);
    EXPECT_TRUE(Logged("Cannot shot because TargetTransform is not set."));

    // Level with the pattern and to its right, so the aim is -90. No frame passes before the next
    // Shot, so the target is looked up again when firing; syncWeaponAim turns the pattern itself
    // as well.
    MakeShip({3, 2, 0});
    fan->syncWeaponAim = true;
    fan->_BulletNum = 1;
    fan->_WayNum = 1;
    fan->Shot();
    ExpectAngles(Headings(), {-90});
    EXPECT_NEAR(fan->transform()->rotation(), -90, 1e-4);
}

TEST_F(PatternTest, AnAimingFanFollowsTheShipLineByLine) {
    PlayerController* ship = MakeShip({0, -4, 0});
    auto* fan = MakePattern<VlyNwayLockOnShot>([](auto& s) {
        s._BulletNum = 2;
        s._WayNum = 1;
        s._NextLineDelay = 0.5f;
        s._Aiming = true;
    });
    fan->Shot();
    // The first line went straight down, at -180. The second comes 0.5 s later and aims afresh at
    // -90, while the bullet already in flight keeps its heading.
    ship->transform()->SetPosition({6, 2, 0}); // level with the pattern, to its right
    Seconds(0.6);
    ExpectAngles(Headings(), {-180, -90});
}

TEST_F(PatternTest, EvenSpraysStayInTheirRangeForAnyCount) {
    // The quarter of bullet n is n * 4 / count: no division by zero below 4 bullets and no fifth
    // quarter past the range when the count is no multiple of 4.
    struct Q {
        int n, count, want;
    };
    // Integer division: bullet 5 of 6 gives 20 / 6 = 3 and bullet 6 of 7 gives 24 / 7 = 3, the
    // last quarter.
    for (Q c : {Q{0, 1, 0}, {1, 3, 1}, {2, 3, 2}, {5, 6, 3}, {4, 6, 2}, {6, 7, 3}, {3, 8, 1}, {7, 8, 3}, {9, 12, 3}})
        EXPECT_EQ(VlyRandomShot::Quarter(c.n, c.count), c.want) << c.n << "/" << c.count;

    for (int count : {1, 2, 3, 5, 6, 7}) {
        SCOPED_TRACE(count);
        for (VlyBullet* b : VlyBullet::Moving()) b->object()->SetActive(false);
        auto* spray = MakePattern<VlyRandomShot>([count](auto& s) {
            s._BulletNum = count;
            s._RandomCenterAngle = 180;
            s._RandomRangeSize = 80;
            s._RandomDelayMax = 0; // all at once
        });
        spray->Shot();
        std::vector<float> h = Headings();
        ASSERT_EQ(h.size(), static_cast<size_t>(count));
        for (float a : h) {
            // The range is centred on its angle: 180 with a size of 80 runs from 140 to 220.
            EXPECT_GE(a, 140);
            EXPECT_LE(a, 220);
        }
        for (float s : Speeds()) {
            EXPECT_GE(s, 1);
            EXPECT_LE(s, 3);
        }
        spray->object()->SetActive(false);
    }
}

TEST_F(PatternTest, TheControllerFiresItsListWithItsPauses) {
    auto* a = Marker(0);
    auto* b = Marker(90);
    auto* c = Marker(180);
    // A pause follows its own pattern. The first fires at 0 s and waits 1 s; the second fires at 1
    // s with no pause, so the third fires in the same frame; its 2 s then bring the list round
    // again at 3 s.
    VlyShotCtrl* ctrl = MakeController({{a, 1}, {b, 0}, {c, 2}});
    ctrl->StartShotRoutine();
    std::vector<std::pair<double, float>> fired;
    size_t seen = 0;
    double t0 = Time::timeAsDouble();
    while (Time::timeAsDouble() - t0 < 3.5) {
        std::vector<float> h = Headings();
        for (; seen < h.size(); ++seen) fired.emplace_back(Time::timeAsDouble() - t0, h[seen]);
        Frames(1);
    }
    ASSERT_GE(fired.size(), 4u);
    EXPECT_FLOAT_EQ(fired[0].second, 0);
    EXPECT_NEAR(fired[0].first, 0, 1e-6);
    EXPECT_FLOAT_EQ(fired[1].second, 90);
    EXPECT_NEAR(fired[1].first, 1, 1e-6);
    EXPECT_FLOAT_EQ(fired[2].second, 180);
    EXPECT_NEAR(fired[2].first, 1, 1e-6);
    EXPECT_FLOAT_EQ(fired[3].second, 0);
    EXPECT_NEAR(fired[3].first, 3, 1e-6);
    EXPECT_TRUE(ctrl->_Shooting);
    ctrl->StopShotRoutine();
    EXPECT_FALSE(ctrl->_Shooting);
}

TEST_F(PatternTest, ARandomListWithoutLoopFiresEachPatternOnce) {
    std::vector<std::pair<VlyBaseShot*, float>> list;
    for (float h : {0.0f, 60.0f, 120.0f, 240.0f}) list.emplace_back(Marker(h), 0.2f);
    VlyShotCtrl* ctrl = MakeController(list, [](VlyShotCtrl& c) {
        c._AtRandom = true;
        c._Loop = false;
    });
    ctrl->StartShotRoutine();
    // Four pauses of 0.2 s end after 0.8 s, so a second round would show up within these 2 s.
    Seconds(2);
    std::vector<float> h = Headings();
    // Sorted because the order is random; equality then shows that no pattern was left out or
    // fired twice.
    std::sort(h.begin(), h.end());
    EXPECT_EQ(h, (std::vector<float>{0, 60, 120, 240}));
    EXPECT_FALSE(ctrl->_Shooting);
}

TEST_F(PatternTest, PausesScaleWithTheDelayMultiplierAndAllZeroPausesFireNothing) {
    struct Case {
        const char* name;
        float pause, mult;
        bool fires;
        double second; // when the second pattern fires
    };
    // The multiplier scales the pauses, 1 * 0.5 = 0.5 s. A multiplier of 0 turns them all to zero,
    // so that list is refused just like one written with zeros.
    for (Case c : {Case{"halved", 1, 0.5f, true, 0.5}, {"all zero", 0, 1, false, 0}, {"multiplier zero", 1, 0, false, 0}}) {
        SCOPED_TRACE(c.name);
        for (VlyBullet* b : VlyBullet::Moving()) b->object()->SetActive(false);
        VlyShotCtrl* ctrl = MakeController({{Marker(0), c.pause}, {Marker(90), c.pause}},
                                           [&c](VlyShotCtrl& ctl) { ctl.shotDelayMult = c.mult; });
        ctrl->StartShotRoutine();
        EXPECT_EQ(VlyBullet::MovingCount(), c.fires ? 1 : 0);
        if (!c.fires) {
            EXPECT_TRUE(Logged("Cannot shot because all AfterDelay of ShotList is zero."));
            continue;
        }
        // Looks just before the expected moment, and 0.03 s later just after it.
        Seconds(c.second - 0.02);
        EXPECT_EQ(VlyBullet::MovingCount(), 1);
        Seconds(0.03);
        EXPECT_EQ(VlyBullet::MovingCount(), 2);
        ctrl->object()->SetActive(false);
    }
    MakeController({})->StartShotRoutine();
    EXPECT_TRUE(Logged("Cannot shot because ShotList is not set."));
    // The entry has a pause of 1, so the refusal comes from the missing pattern and not from the
    // zero-pause check.
    MakeController({{nullptr, 1}})->StartShotRoutine();
    EXPECT_TRUE(Logged("Cannot shot because all ShotObj of ShotList is not set."));
}

TEST_F(PatternTest, WhileTheClockIsPausedBulletsAndPausesStandStill) {
    VlyShotCtrl* ctrl = MakeController({{Marker(0), 1}, {Marker(90), 1}});
    ctrl->StartShotRoutine();
    VlyBullet* first = VlyBullet::Moving().at(0);
    // Counted on the pattern clock: 0.5 s before the stop, then a frame, 0.5 s and 0.55 s after
    // it, make about 1.57 s. The three seconds of standstill do not count.
    first->AutoRelease(1.5f);
    Seconds(0.5);
    VlyTimer::Instance()->Pause();
    Vec3 at = first->transform()->position();
    Seconds(3);
    EXPECT_EQ(first->transform()->position().y, at.y);
    EXPECT_EQ(VlyBullet::MovingCount(), 1); // the second pattern still waits
    EXPECT_TRUE(first->object()->activeSelf());
    VlyTimer::Instance()->Resume();
    Frames(1);
    EXPECT_NEAR(first->transform()->position().y - at.y, 2.0f / 60, 1e-4); // one frame, no jump
    // Brings the pattern clock to just over 1 s, when the first pattern's pause ends.
    Seconds(0.5);
    EXPECT_EQ(VlyBullet::MovingCount(), 2);
    Seconds(0.55);
    EXPECT_FALSE(first->object()->activeSelf()); // its 1.5 s of pattern time are up
}

TEST_F(PatternTest, APausingBulletStandsBetweenItsPauseAndResumeTimes) {
    struct Case {
        float pause, resume;
        float at05, at15, at25; // distance flown at 0.5, 1.5 and 2.5 s
    };
    // At speed 2, a pause from 1 to 2 s gives 2 units at 1.5 s and 3 at 2.5 s. With the resume
    // time before the pause time the bullet does not stop at all and covers 1, 3 and 5.
    for (Case c : {Case{1, 2, 1, 2, 3}, {2, 1, 1, 3, 5}}) {
        SCOPED_TRACE(c.pause);
        for (VlyBullet* b : VlyBullet::Moving()) b->object()->SetActive(false);
        auto* shot = MakePattern<VlyNwayShot>([&c](auto& s) {
            s._BulletNum = 1;
            s._WayNum = 1;
            s._CenterAngle = 0;
            s._UsePauseAndResume = true;
            s._PauseTime = c.pause;
            s._ResumeTime = c.resume;
        });
        shot->Shot();
        VlyBullet* b = VlyBullet::Moving().at(0);
        // Firing has already moved the bullet by one frame, so that step is taken off to get the
        // starting point.
        float y0 = b->transform()->position().y - 2.0f / 60; // before its first step
        Seconds(0.5);
        EXPECT_NEAR(b->transform()->position().y - y0, c.at05, 0.05);
        Seconds(1);
        EXPECT_NEAR(b->transform()->position().y - y0, c.at15, 0.05);
        Seconds(1);
        EXPECT_NEAR(b->transform()->position().y - y0, c.at25, 0.05);
    }
}

TEST_F(PatternTest, ASpeedMultiplierScalesFromTheFirstSpeed) {
    auto* shot = MakePattern<VlyNwayShot>([](auto& s) { s._BulletSpeed = 4; });
    shot->SetSpeedMult(2);
    EXPECT_FLOAT_EQ(shot->_BulletSpeed, 8);
    // The second multiplier works on the original 4, giving 12; on the current 8 it would give 24.
    shot->SetSpeedMult(3);
    EXPECT_FLOAT_EQ(shot->_BulletSpeed, 12);
    EXPECT_FLOAT_EQ(shot->speedMult, 3);
}

TEST_F(PatternTest, HomingBulletsTurnTowardTheShipAtTheirTurnRate) {
    MakeShip({4, 2, 0}); // to the right of the pattern
    auto* homing = MakePattern<VlyHomingShot>([](auto& s) {
        s._BulletNum = 1;
        s.useLocalAngle = true; // fired straight up
        s._HomingAngleSpeed = 30;
        // Almost still, so the direction to the ship stays at -90 while the bullet turns.
        s._BulletSpeed = 0.01f;
    });
    homing->Shot();
    VlyBullet* b = VlyBullet::Moving().at(0);
    EXPECT_NEAR(b->Heading(), 0, 0.6);
    Seconds(1);
    EXPECT_NEAR(b->Heading(), -30, 0.6);
    // Four seconds at 30 degrees would be -120, but the turn stops when the bullet faces the ship.
    // The 0.6 tolerance allows for one frame's turn of 0.5 degrees.
    Seconds(3);
    EXPECT_NEAR(b->Heading(), -90, 0.6);
}

TEST_F(PatternTest, ThePoolReusesSwitchedOffBulletsAndFillsAtCreation) {
    auto* fan = MakePattern<VlyNwayShot>([](auto& s) {
        // Overrides the helper's default, so creation itself puts five inactive bullets into the
        // pool under their template's key.
        s._InitialPooling = true;
        s._BulletNum = 5;
    });
    VlyObjectPool* pool = VlyObjectPool::Instance();
    ASSERT_EQ(pool->_PooledKeyList.size(), 1u);
    EXPECT_EQ(pool->_PooledGoDic.begin()->second.size(), 5u);
    EXPECT_EQ(pool->GetActivePooledObjectCount(), 0);
    fan->Shot();
    EXPECT_EQ(pool->GetActivePooledObjectCount(), 5);
    EXPECT_EQ(pool->_PooledGoDic.begin()->second.size(), 5u); // no new copies
    // Releasing only switches the bullets off: the pool keeps them for the next firing, and they
    // leave the moving list.
    for (VlyBullet* b : VlyBullet::Moving()) pool->ReleaseGameObject(b->object());
    EXPECT_EQ(pool->GetActivePooledObjectCount(), 0);
    EXPECT_EQ(VlyBullet::MovingCount(), 0);

    // Without a bullet template nothing fires, with the warning.
    auto* empty = MakePattern<VlyNwayShot>([](auto& s) { s._BulletPrefab.name.clear(); });
    empty->Shot();
    EXPECT_TRUE(Logged("Cannot generate a bullet because BulletPrefab is not set."));
    // The firing flag must not stay set, since a pattern in progress ignores further calls to
    // Shot.
    EXPECT_FALSE(empty->_Shooting);
}

TEST_F(PatternTest, TheDestroyAreaReturnsOnlyWhatAPoolHolds) {
    // A pattern bullet goes back to its pool.
    auto* shot = Marker(0);
    shot->Shot();
    VlyBullet* b = VlyBullet::Moving().at(0);
    VlyDestroyArea::CheckObject(b->object());
    EXPECT_FALSE(b->object()->activeSelf());
    EXPECT_TRUE(VlyObjectPool::Instance()->Owns(b->object()));

    // A "bullet" that no pool holds, with or without a parent, is only switched off.
    SceneObject* loose = SceneObject::Create("EnemyBullet");
    SceneObject* parent = SceneObject::Create("Holder");
    SceneObject* child = SceneObject::Create("PlayerBullet");
    child->transform()->SetParent(parent->transform());
    // These objects carry nothing but a name, so the name alone marks them as bullets.
    VlyDestroyArea::CheckObject(loose);
    VlyDestroyArea::CheckObject(child);
    EXPECT_FALSE(loose->activeSelf());
    EXPECT_FALSE(child->activeSelf());
    EXPECT_TRUE(parent->activeSelf());

    // Anything else not of the ship is destroyed.
    Ref<SceneObject> other(SceneObject::Create("Rock"));
    Ref<SceneObject> ship(SceneObject::Create("Player"));
    VlyDestroyArea::CheckObject(other.Get());
    VlyDestroyArea::CheckObject(ship.Get());
    // Destruction is not immediate; after a frame the Ref to the rock reads null, while the ship's
    // still holds.
    Frames(1);
    EXPECT_FALSE(other);
    EXPECT_TRUE(ship);
}

TEST_F(PatternTest, ABossFiringRollsPickupsByMode) {
    struct Case {
        const char* name;
        void (*scene)(GameManager&);
        bool boss;
        bool power, ships;
    };
    // Power pickups come in endless mode and against a world boss; ship pickups come in boss mode
    // as well. The controller's isBoss flag matters in endless mode, but a world boss rolls
    // without it.
    const Case cases[] = {
        {"campaign", [](GameManager&) {}, true, false, false},
        {"endless", [](GameManager& g) { g.endless = true; }, true, true, true},
        {"endless, not a boss", [](GameManager& g) { g.endless = true; }, false, false, false},
        {"boss mode", [](GameManager& g) { g.bossCampaign = true; }, true, false, true},
        {"world boss, any controller", [](GameManager& g) { g.isBossWorld = true; }, false, true, true},
    };
    PlayerController* ship = MakeShip({0, -5, 0});
    ship->minDropBonusDuration = 0; // every firing may drop
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* go = SceneObject::Create("GameManager");
        GameManager* gm = go->AddComponent<GameManager>();
        gm->SetEnabled(false);
        c.scene(*gm);
        // Static drop state, cleared so that one case's drops do not affect the next.
        GAMESTATE::turnDropSpaceShip = {};
        VlyShotCtrl* ctrl = MakeController({{Marker(0), 0.05f}}, [&c](VlyShotCtrl& ctl) { ctl.isBoss = c.boss; });
        ctrl->StartShotRoutine();
        Seconds(1.5); // 30 firings; the pickups are still falling
        int power = 0, ships = 0;
        for (BonusController* b : FindComponents<BonusController>()) {
            if (b->type == BonusController::BULLET_ITEM_INDEX) ++power;
            else if (b->type >= 0 && b->type < 10) ++ships;
            // Returned to the pool so the next case does not count it again.
            Pool::Get().Despawn(b->object());
        }
        // Drops are rolled at random, so only whether a kind appeared is checked, not how many.
        EXPECT_EQ(power > 0, c.power) << power;
        EXPECT_EQ(ships > 0, c.ships) << ships;
        engine::Destroy(go);
        ctrl->object()->SetActive(false);
        // A frame for the destroyed GameManager to go before the next case creates its own.
        Frames(1);
    }
}

} // namespace
