/*
 * Assembles a test boss out of JSON and hands back pointers to its parts. BossNode composes the
 * wave from Part and Ref entries, a test may edit that JSON, and Build then creates the objects
 * and gives the animator the controller from ContractController. The two sides are tied by names:
 * the states, the parameters and the parts have to agree with what the boss looks up. Tests also
 * reach into the JSON by array index, so the order of children and components is part of what this
 * header promises.
 */
#pragma once
// A small modular boss built from a file node, for the framework's tests: a wave holding a boss
// with two arms in phase 0 and a core in phase 1, an animator whose states follow the boss
// contract, and the animation-event bridge.
#include "battle/GameManager.h"
#include "battle/VlyBaseShot.h"
#include "battle/VlyShotCtrl.h"
#include "bosses/framework/QXAnimEvent.h"
#include "bosses/framework/QXBaseModule.h"
#include "bosses/framework/QXBossController.h"
#include "bosses/framework/QXBossMove.h"
#include "helpers/EngineTest.h"

#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

#include <string>

namespace bosstest {

// A pattern that only counts its firings.
class CountingShot : public VlyBaseShot {
public:
    int fired = 0;
    // Replaces the pattern's firing altogether, so the count shows how often it was triggered and
    // no bullets appear.
    void Shot() override { ++fired; }
};

using engine::Json;

// A state per shot of phases 0 and 1, their lead-ins and exits, and the jump states; each clip
// lasts a second and ends its cycle with OnShotTypeEnd.
inline Json ContractController() {
    Json states = Json::array();
    Json clips = Json::array();
    // State and clip share one name, so a test can name either with the same string. Each clip is
    // one second long, which makes event times easy to add up.
    auto add = [&](const std::string& name, bool loop) {
        states.push_back({{"name", name}, {"clip", name}});
        clips.push_back({{"name", name}, {"length", 1.0}, {"loop", loop}});
    };
    for (int p = 0; p < 2; ++p) {
        // Shot 0 is the main shot and the only one of the four that loops. P0_S0 is added first
        // and so is clips[0], the entry to which the event test attaches its events.
        for (int k = 0; k < 4; ++k) add("P" + std::to_string(p) + "_S" + std::to_string(k), k == 0);
        add("P" + std::to_string(p) + "_S0_Pre", false);
        add("P" + std::to_string(p) + "_S2_Out", false);
        add("P" + std::to_string(p) + "_JumpPre", false);
        add("P" + std::to_string(p) + "_Jump", false);
    }
    add("Idle", true);
    // The flags start true and turn false when something is lost: ArmL when that part dies, P0_S2
    // and P0_S3 when no living part carries the shot any more.
    Json params = Json::array({{{"name", "phase"}, {"type", "int"}}, {{"name", "ArmL"}, {"type", "bool"}, {"default", true}},
                               {{"name", "P0_S2"}, {"type", "bool"}, {"default", true}},
                               {{"name", "P0_S3"}, {"type", "bool"}, {"default", true}}});
    return {{"parameters", params}, {"defaultState", "P0_S0"}, {"states", states}, {"clips", clips}};
}

inline Json Part(const std::string& name, Json fields, bool active = true) {
    Json module = {{"type", "QXBaseModule"}, {"boss", true}};
    // Fields given by the caller are laid over the defaults, so they can replace "boss" or "type"
    // as well as add new ones.
    for (auto& [k, v] : fields.items()) module[k] = v;
    return {{"name", name},
            {"active", active},
            {"components", Json::array({{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {1, 1}}}, module})}};
}

inline Json Ref(const std::string& path) { return {{"ref", path}}; }

// The wave node; `boss` fields and the parts' fields can be changed before building.
inline Json BossNode() {
    // Phase 0 has four shots, numbered 0 to 3, and phase 1 has two. Phase 2 is left without parts
    // on purpose, so tests can see what happens at an empty phase.
    Json boss = {{"type", "QXBossController"},
                 {"boss", true},
                 {"hp", 1000},
                 {"phaseShots", {4, 2, 1}},
                 {"childModules", {Ref("Boss/ArmL"), Ref("Boss/ArmR"), Ref("Boss/Core")}},
                 {"phase0Objs", {Ref("Boss/ArmL"), Ref("Boss/ArmR")}},
                 {"phase1Objs", {Ref("Boss/Core")}},
                 {"phase2Objs", Json::array()}};
    // The arms split the boss's health 0.6 to 0.4. Shot 3 is listed by both arms and shot 2 by
    // ArmL alone, so ArmL's death costs shot 2 while shot 3 lasts until ArmR falls too. Tests
    // address the first entries as children 0 and 1, with the module as component 1, so new parts
    // belong at the end.
    Json parts = Json::array({Part("ArmL", {{"parentHealthShare", 0.6}, {"disableShotsOnDes", {2, 3}}, {"phaseMainShot", 0}}),
                              Part("ArmR", {{"parentHealthShare", 0.4}, {"disableShotsOnDes", {3}}, {"phaseMainShot", 0}}),
                              Part("Core", {{"hp", 500}, {"phaseMainShot", 1}}, false),
                              {{"name", "GunA"}, {"components", Json::array({{{"type", "TestCountingShot"}}})}},
                              {{"name", "CtrlShot"}, {"components", Json::array({{{"type", "TestCountingShot"}}})}},
                              {{"name", "Ctrl"},
                               {"components",
                                Json::array({{{"type", "VlyShotCtrl"},
                                              {"_StartOnAwake", false},
                                              {"_Loop", false},
                                              {"_ShotList", {{{"_ShotObj", Ref("Boss/CtrlShot")}, {"_AfterDelay", 0.05}}}}}})}},
                              {{"name", "Point0"}, {"position", {-1.5, 3}}},
                              {{"name", "Point1"}, {"position", {1.5, 3}}},
                              {{"name", "Start"}, {"position", {0, 3}}}});
    Json events = {{"type", "QXAnimEvent"},
                   {"baseShots", {Ref("Boss/GunA")}},
                   {"shotCtrls", {Ref("Boss/Ctrl")}}};
    Json move = {{"type", "QXBossMove"}, {"NewBossMove", true}, {"startPoint", Ref("Boss/Start")}};
    // Component order on the boss is controller, animator, event bridge, move. Tests change the
    // bridge as component 2 and the move as component 3.
    return {{"name", "Wave"},
            {"children",
             Json::array({{{"name", "Boss"},
                           {"position", {0, 8}},
                           {"components", Json::array({boss, {{"type", "Animator"}}, events, move})},
                           {"children", parts}}})}};
}

// Plain pointers into the built objects, owning nothing. They dangle once the wave is destroyed,
// so a test that runs past that point must hold engine references instead.
struct Rig {
    engine::SceneObject* wave = nullptr;
    QXBossController* boss = nullptr;
    QXBaseModule* armL = nullptr;
    QXBaseModule* armR = nullptr;
    QXBaseModule* core = nullptr;
    engine::Animator* anim = nullptr;
    QXAnimEvent* events = nullptr;

    // Gives null when the boss has no child of that name, so a node without one of the standard
    // parts can still be built.
    QXBaseModule* Part(const std::string& name) const {
        engine::Transform* t = boss->transform()->Find(name);
        return t ? t->object()->GetComponent<QXBaseModule>() : nullptr;
    }
};

// Builds the boss (before its first frame); the controller asset is given to its animator.
inline Rig Build(const Json& node, const Json& controller = ContractController()) {
    Rig r;
    r.wave = engine::Builder::BuildObject(node, nullptr, "boss test");
    // Includes inactive objects in the search, so the boss is found even if a test builds it
    // switched off.
    r.boss = r.wave->GetComponentInChildren<QXBossController>(true);
    r.anim = r.boss->GetComponent<engine::Animator>();
    r.anim->SetControllerAsset(engine::AnimatorController::FromJson(controller, "TestBoss"));
    r.events = r.boss->GetComponent<QXAnimEvent>();
    r.armL = r.Part("ArmL");
    r.armR = r.Part("ArmR");
    r.core = r.Part("Core");
    return r;
}

} // namespace bosstest
