// A boss whose escorts repair it must still fall to a ship at the lowest power: a ship that keeps
// shooting the part the healers mend (the weakest one) wears the boss down, and the repairs never
// hold its health up for more than a few seconds.
#include "../battle/ShipTest.h"

#include "bosses/framework/QXBaseModule.h"
#include "bosses/framework/QXBossController.h"

#include "engine/Resources.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The longest the boss may go without losing health while the ship shoots it.
constexpr double LONGEST_HOLD_SECONDS = 8;
constexpr double FIGHT_SECONDS = 90;

std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every boss wave that launches healers in the fights a ship may meet without upgrades: the
// campaign at difficulty 0 and the endless mode (the harder difficulties expect an upgraded ship).
std::vector<std::string> HealerBosses() {
    std::vector<std::string> names;
    for (int L = 4; L <= 140; L += 4) {
        std::string name = "DataBossCampaign/LevelBoss" + std::to_string(L) + "-1";
        if (FileText(NR_SOURCE_DIR "/resources/templates/" + name + ".json").find("\"BossHealer\"") != std::string::npos)
            names.push_back(name);
    }
    return names;
}

// The living part of the phase being fought with the least health for its size: the one the
// healers mend.
QXBaseModule* WeakestPart(QXBossController& boss) {
    if (boss.currentPhase < 0 || boss.currentPhase >= static_cast<int>(boss.phaseObjects.size())) return nullptr;
    QXBaseModule* weakest = nullptr;
    for (const Ref<QXBaseModule>& ref : boss.phaseObjects[static_cast<size_t>(boss.currentPhase)]) {
        QXBaseModule* part = ref.Get();
        if (!part || part->isDead || part->hp <= 0 || !part->object()->activeInHierarchy()) continue;
        if (!weakest || part->hp / part->maxHp < weakest->hp / weakest->maxHp) weakest = part;
    }
    return weakest;
}

class HealerBoss : public ShipTest, public ::testing::WithParamInterface<std::string> {};

} // namespace

TEST_P(HealerBoss, ShipAtPowerZeroWearsItDown) {
    const Template* tmpl = Resources::LoadTemplate(GetParam());
    ASSERT_NE(tmpl, nullptr);
    PlayerController::levelBull = 0;
    PlayerController* ship = MakeShip({0, -4.6f, 0}, true);
    Player* body = ship->GetComponent<Player>();
    ASSERT_NE(body, nullptr);
    body->canDie = false;
    SceneObject* wave = Instantiate(tmpl, Vec3{0, 0, 0}, 0, nullptr);
    ASSERT_NE(wave, nullptr);
    Ref<QXBossController> boss = wave->GetComponentInChildren<QXBossController>(true);
    ASSERT_TRUE(boss);

    // Its entry and the first healer's launch.
    Seconds(8);
    double start = Time::timeAsDouble();
    double lastDrop = start;
    float lowest = boss->hp;
    while (boss && !boss->isDead && Time::timeAsDouble() < start + FIGHT_SECONDS) {
        if (QXBaseModule* target = WeakestPart(*boss)) {
            Vec3 at = ship->transform()->position();
            at.x = target->transform()->position().x;
            ship->transform()->SetPosition(at);
        }
        World::Instance().Step();
        if (!boss || boss->isDead) break;
        if (boss->hp < lowest - 0.01f) {
            lowest = boss->hp;
            lastDrop = Time::timeAsDouble();
        }
        ASSERT_LT(Time::timeAsDouble() - lastDrop, LONGEST_HOLD_SECONDS)
            << "the boss held at " << boss->hp << " of " << boss->maxHp << " health " << (lastDrop - start)
            << " s into the fight, in phase " << boss->currentPhase;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryHealer, HealerBoss, ::testing::ValuesIn(HealerBosses()), [](const auto& info) {
    std::string name = info.param.substr(info.param.find('/') + 1);
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
});
