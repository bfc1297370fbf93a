// The object template of a boss wave and the animator controller that times the boss's attacks.
#include "tools/bossgen/BossModel.h"

#include <algorithm>
#include <set>

namespace bossgen {

namespace {

constexpr double SPAWN_Y = 9.4;     // the boss waits above the view until it flies in
// Just below the play screen's top bar (136 of the 1280 pixels of the view, 1.36 units) and above
// the boss.
constexpr double HP_BAR_Y = 4.8;
// Fallback for the design's move.fly. It serves both the speed handed to QXBossMove and the length
// of the P0_Intro clip, so the two read sites have to keep the same default.
constexpr double FLY_IN = 3;
constexpr double EVENT_END_GAP = 0.02; // cycle ends just before a clip wraps
// Length of the intro clips of the later phases; phase 0 uses the fly-in time. It has to stay
// above 0.7, the time at which the intro switches the shaker off.
constexpr double INTRO_SECONDS = 1.4;
// The body's squash keys sit at 0, 0.35, 0.65 and 0.7 with this value. Below 0.4 the third key
// would fall before the second, and Clip's sort would swap them.
constexpr double JUMP_PRE_SECONDS = 0.7;
constexpr double JUMP_SECONDS = 2.1;   // the jump and the way back
constexpr double OUT_SECONDS = 0.6;
// Drawing layers, low to high. Some nodes sit between them by adding to these: death pieces share
// 5 with the flash, shields take 6, laser muzzles 8 and the death blast 9. The reflector walls use
// 1 and the health bar 20 and 21.
constexpr int ORDER_BODY = 2, ORDER_PART = 4, ORDER_FLASH = 5, ORDER_FX = 7;

Json V2(double x, double y) { return Json::array({R(x), R(y)}); }

// Empty components or children are left out of the node altogether. Code that appends to a
// finished node must therefore know that the key exists, or create it first as the rotor code
// does.
Json Node(const std::string& name, Json components = Json::array(), Json children = Json::array()) {
    Json n = {{"name", name}};
    if (!components.empty()) n["components"] = components;
    if (!children.empty()) n["children"] = children;
    return n;
}

// Takes the node by value and hands back the changed copy, so calls can be nested. A position set
// earlier is overwritten.
Json At(Json n, double x, double y) {
    n["position"] = V2(x, y);
    return n;
}

// Marks a node to start switched off. Shakers, lasers and beam lines built this way are turned on
// later by OnEnableObject events in the clips.
Json Off(Json n) {
    n["active"] = false;
    return n;
}

// Paths start at the template's root children, as in "Boss/...", "Points/..." and "HpBar/...".
// They are plain strings that nothing here checks against the tree, so renaming a node means
// changing each string that names it.
Json RefTo(const std::string& path) { return {{"ref", path}}; }

// With no colour given the key is left out. The hit flash passes white with alpha 0, so it starts
// invisible.
Json Sprite(const std::string& sprite, int order, Json color = nullptr) {
    Json s = {{"type", "SpriteRenderer"}, {"sprite", sprite}, {"sortingLayerName", "object"}, {"sortingOrder", order}};
    if (!color.is_null()) s["color"] = color;
    return s;
}

Json Box(double w, double h, bool trigger = true) {
    return {{"type", "BoxCollider2D"}, {"isTrigger", trigger}, {"size", V2(w, h)}};
}

struct KindShape {
    double w, h;      // world size of the hit box
    double gunY;      // where its gun sits, below its centre
};

// Unknown kinds are accepted and get a 0.7 by 0.7 box with the gun at -0.3, the same as a pod. A
// new kind works without an entry here but takes that shape.
KindShape ShapeOf(const std::string& kind) {
    static const std::map<std::string, KindShape> shapes = {
        {"turret", {0.7, 0.6, -0.32}}, {"cannon", {0.6, 0.9, -0.5}}, {"wing", {1.5, 0.7, -0.3}},
        {"core", {1.0, 1.0, -0.2}},    {"eye", {0.9, 0.9, -0.1}},    {"arm", {0.55, 1.3, -0.7}},
        {"leg", {0.45, 1.4, -0.7}},    {"pod", {0.7, 0.7, -0.3}},    {"hangar", {0.95, 0.6, -0.32}},
        {"emitter", {0.6, 0.6, -0.3}}, {"plate", {1.3, 0.5, -0.25}}, {"orb", {0.6, 0.6, 0}},
        {"horn", {0.5, 0.9, -0.45}},   {"fang", {0.4, 0.8, -0.45}}};
    auto it = shapes.find(kind);
    return it != shapes.end() ? it->second : KindShape{0.7, 0.7, -0.3};
}

// The path of a part below the boss object.
std::string PathOf(const PartSpec& p) { return p.parent.empty() ? p.name : p.parent + "/" + p.name; }
// This name ties three things together: the gun's node, the references to it, and the string that
// the fire events carry. For a part "eye" it is "eyeGun".
std::string GunName(const PartSpec& p) { return p.name + "Gun"; }
// "P" and the phase number: the prefix of a phase's states, clips and shot switches.
std::string PhaseName(int phase) {
    std::string name = "P";
    name += std::to_string(phase);
    return name;
}

// The list holds the parts of one tier, so null also means a part that the design has but this
// tier does not. Callers use that to drop beams and events. The first match wins if a name occurs
// twice.
const PartSpec* FindPart(const std::vector<const PartSpec*>& parts, const std::string& name) {
    for (const PartSpec* p : parts)
        if (p->name == name) return p;
    return nullptr;
}

// The pattern component of a gun, with its tier values taken.
Json PatternOf(const Json& spec, int tier) {
    // Starts from the two defaults, then copies the spec's remaining keys over them, so a spec
    // that writes _BulletPrefab itself overrides the "bullet" entry.
    Json pattern = Json::object();
    pattern["type"] = spec.value("type", std::string("VlyNwayShot"));
    pattern["_BulletPrefab"] = spec.value("bullet", std::string("EnemyBulletOrb"));
    for (auto& [k, v] : spec.items()) {
        // These keys are not pattern fields: type and bullet were taken above, ctrl is turned into
        // its own component by GunNode, and turns is dropped.
        if (k == "type" || k == "bullet" || k == "ctrl" || k == "turns") continue;
        // An array whose first element is a number is taken as a list of values by tier and
        // collapses to one number. A pattern field that really needs a numeric array cannot be
        // passed through here.
        if (v.is_array() && !v.empty() && v[0].is_number()) pattern[k] = R(TierValue(v, tier));
        else pattern[k] = v;
    }
    if (!pattern.contains("_InitialPooling")) pattern["_InitialPooling"] = false;
    // Read back from the pattern rather than the spec, so that the default and a direct
    // _BulletPrefab override are both seen. The flag below replaces whatever the spec said.
    std::string bullet = pattern["_BulletPrefab"].get<std::string>();
    if (bullet == "BossBurstOrb") pattern["hasExplosiveBullet"] = true;
    return pattern;
}

struct Built {
    Json components = Json::array();
    Json children = Json::array();
};

// Besides building the node, this appends the gun's path to guns, and to ctrls when the spec has a
// "ctrl" block. BuildBossTemplate turns both lists into the references of QXAnimEvent. The part's
// gun must exist in the design, as at() throws otherwise.
Json GunNode(const DesignSpec& d, const PartSpec& p, int tier, double gunY, std::vector<std::string>& guns,
             std::vector<std::string>& ctrls) {
    const Json& spec = d.guns.at(p.gun);
    Json comps = Json::array({PatternOf(spec, tier)});
    if (spec.contains("ctrl")) {
        const Json& c = spec["ctrl"];
        int repeat = static_cast<int>(TierValue(c.value("repeat", Json(1)), tier, 1));
        double gap = TierValue(c.value("gap", Json(0.3)), tier, 0.3);
        Json list = Json::array();
        // The shot list names the same gun once per repeat. With repeat 3 and gap 0.3 it holds
        // three equal entries, each with a delay of 0.3. A repeat of 0 or less still gives one
        // entry.
        for (int i = 0; i < std::max(1, repeat); ++i) list.push_back({{"_ShotObj", RefTo("Boss/" + PathOf(p) + "/" + GunName(p))}, {"_AfterDelay", R(gap)}});
        comps.push_back({{"type", "VlyShotCtrl"},
                         {"isBoss", true},
                         {"_StartOnAwake", false},
                         {"_Loop", c.value("loop", false)},
                         {"_AtRandom", false},
                         {"_ShotList", list}});
        ctrls.push_back("Boss/" + PathOf(p) + "/" + GunName(p));
    }
    guns.push_back("Boss/" + PathOf(p) + "/" + GunName(p));
    return At(Node(GunName(p), comps), 0, gunY);
}

// Builds the part with its sprite, flash, wreck, burn point and, where the design asks for them,
// gun and escort bay. The guns and ctrls lists are filled on the way; guardPaths are the shields
// that go when this part is destroyed.
Json PartNode(const BossPlan& plan, const PartSpec& p, std::vector<std::string>& guns, std::vector<std::string>& ctrls,
              const std::vector<std::string>& guardPaths) {
    const DesignSpec& d = *plan.design;
    KindShape shape = ShapeOf(p.kind);
    std::string base = "Boss/" + PathOf(p);
    std::string sprite = PartSprite(d, plan.tier, p.kind);

    // The picture lives in a child of its own, so the recoil and the pulse curve can move and
    // scale it while the hit box and the gun stay as they are.
    Json spriteNode = Node("Sprite", Json::array({Sprite(sprite, ORDER_PART)}));
    if (p.turn) spriteNode["components"].push_back({{"type", "BossMinimove"}, {"useLerp", false}});
    if (p.upright) spriteNode["components"].push_back({{"type", "QXKeepRotation"}});
    // A recoil without a gun is ignored, because the animation needs a gun node to refer to. The
    // sprite starts at the kick offset, by default 0.12 up, and returns to zero over 0.25 seconds.
    if (!p.recoil.is_null() && !p.gun.empty()) {
        Json kick = p.recoil.value("kick", Json::array({0, 0.12}));
        spriteNode["components"].push_back({{"type", "QXAnimFire"},
                                            {"from", V2(kick[0].get<double>(), kick[1].get<double>())},
                                            {"to", V2(0, 0)},
                                            {"duration", R(p.recoil.value("time", 0.25))},
                                            {"shot", RefTo(base + "/" + GunName(p))}});
    }
    // Flash and Wreck lie exactly over the sprite. The module below refers to these children by
    // name, so the names here and the paths there have to change together.
    Json children = Json::array({spriteNode,
                                 Node("Flash", Json::array({Sprite(sprite, ORDER_FLASH, Json::array({1, 1, 1, 0}))})),
                                 Off(Node("Wreck", Json::array({Sprite(WreckSprite(d, plan.tier, p.kind), ORDER_PART)}))),
                                 At(Node("Burn"), 0, 0.1)});
    if (!p.gun.empty()) children.push_back(GunNode(d, p, plan.tier, shape.gunY, guns, ctrls));
    if (!p.spawner.is_null()) {
        // Here "max" and "gap" may vary by tier, while "delay" and "penalty" are read as plain
        // numbers and an array would throw. A delay of 0.4 is raised to 1; a missing one becomes
        // 2.
        Json s = p.spawner;
        children.push_back(At(Node(p.name + "Bay", Json::array({{{"type", "QXSpawner"},
                                                                 {"prefabShip", s.value("ship", std::string("BossEscort"))},
                                                                 {"maxShipCount", static_cast<int>(TierValue(s.value("max", Json(3)), plan.tier, 3))},
                                                                 {"gap", R(TierValue(s.value("gap", Json(4)), plan.tier, 4))},
                                                                 // A first delay keeps a spawner quiet while its wave wakes unseen.
                                                                 {"spawnDelay", R(std::max(1.0, s.value("delay", 2.0)))},
                                                                 {"deathPenalty", R(s.value("penalty", 5.0))}}})),
                              0, -0.2));
    }
    // The share is written as the design gives it, without scaling it to a sum of one.
    // BuildBossTemplate makes up for that by dividing the boss's hp by the sum of the shares. A
    // part that is not a main part gets -1 as its main shot phase.
    Json module = {{"type", "QXBaseModule"},
                   {"boss", true},
                   {"parentHealthShare", R(p.share)},
                   {"hitFlash", RefTo(base + "/Flash")},
                   {"objDisabled", RefTo(base + "/Wreck")},
                   {"placeholderBurning", RefTo(base + "/Burn")},
                   {"parentBossController", RefTo("Boss")},
                   {"isCritical", IsCritical(p, plan.tier)},
                   {"isJumper", p.jumper},
                   {"phaseMainShot", p.main ? p.phase : -1},
                   {"autoDesAnim", p.autoOut}};
    if (p.dmgRecv != 1) module["dmgRecvMult"] = R(p.dmgRecv);
    if (!p.loses.empty()) module["disableShotsOnDes"] = p.loses;
    // Shot index 0 is valid, so a negative number is what stands for "no shot" in holdShot and
    // giveShot.
    if (p.holdShot >= 0) module["disableShotOnEnable"] = p.holdShot;
    if (p.giveShot >= 0) module["enableShotOnDes"] = p.giveShot;
    if (!p.gun.empty()) module["weapon"] = RefTo(base + "/" + GunName(p));
    // What disappears with the part: its sprite, its escort bay and the shields it guards. The
    // flash, wreck and burn nodes are left out because the module refers to them for its own use.
    Json off = Json::array({RefTo(base + "/Sprite")});
    if (!p.spawner.is_null()) off.push_back(RefTo(base + "/" + p.name + "Bay"));
    for (const std::string& g : guardPaths) off.push_back(RefTo(g));
    module["deactivateOnDes"] = off;
    if (p.slideIn) {
        module["awakeTweens"] = Json::array({RefTo(base)});
    }
    Json comps = Json::array({Box(shape.w * p.scale, shape.h * p.scale), module});
    // The slide starts 2.2 above the resting place: a part at y = 1 comes in from 3.2 within 0.8
    // seconds.
    if (p.slideIn)
        comps.push_back({{"type", "QXTweenPosition"}, {"from", V2(p.x, p.y + 2.2)}, {"isFromSet", true}, {"to", V2(p.x, p.y)}, {"duration", 0.8}});
    Json n = At(Node(p.name, comps, children), p.x, p.y);
    n["layer"] = "Enemy";
    if (p.scale != 1) n["scale"] = Json::array({R(p.scale), R(p.scale), 1});
    // Parts of later phases start switched off. The controller gets them through phase1Objs and
    // phase2Objs.
    if (p.phase > 0) n["active"] = false;
    return n;
}

// Makes one beam for each entry of xs and then a sequence of steps that refer to the beams by
// index. An index in a step must be below xs.size(), since it is turned straight into a beam name.
Json LaserNode(const DesignSpec& d, const LaserSpec& l) {
    Json beams = Json::array();
    for (size_t i = 0; i < l.xs.size(); ++i) {
        std::string name = "Beam" + std::to_string(i);
        std::string base = "Boss/" + l.name + "/" + name;
        // The box is 12 high and its centre lies 6 below the beam's origin, so it reaches from the
        // origin down to -12. Changing the height means moving the centre by half as much; the
        // warning sprite uses the same centre.
        Json ray = Node("Ray", Json::array({Sprite("boss_laser_ray", ORDER_FX), Box(0.34, 12, true)}));
        ray["tag"] = "Ebull";
        ray["layer"] = "Bullet";
        ray["position"] = V2(0, -6);
        Json warn = At(Node("Laser", Json::array({Sprite("boss_laser_warn", ORDER_FX)})), 0, -6);
        beams.push_back(At(Node(name,
                                Json::array({{{"type", "QXLaserMatrixBeam"},
                                              {"laser", RefTo(base + "/Laser")},
                                              {"ray", RefTo(base + "/Ray")},
                                              {"muzzle", RefTo(base + "/Muzzle")}}}),
                                Json::array({Off(warn), Off(ray), Off(Node("Muzzle", Json::array({Sprite("boss_laser_muzzle", ORDER_FX + 1)})))})),
                           l.xs[i], l.y));
    }
    Json steps = Json::array();
    for (const auto& step : l.steps) {
        Json refs = Json::array();
        for (int b : step) refs.push_back(RefTo("Boss/" + l.name + "/Beam" + std::to_string(b)));
        steps.push_back({{"beams", refs}, {"delayAfter", R(l.gap)}});
    }
    (void)d;
    // Switched off but set to play on awake, so the OnEnableObject event of a shot is what starts
    // the sequence. The name has to match the one in that event.
    return Off(Node(l.name,
                    Json::array({{{"type", "QXLaserMatrix"},
                                  {"chargeTime", R(l.charge)},
                                  {"lifeTime", R(l.life)},
                                  {"playOnAwake", true},
                                  {"sequences", steps}}}),
                    beams));
}

double LaserSeconds(const LaserSpec& l) {
    // The last step starts after every earlier gap and then charges and fires.
    return l.gap * static_cast<double>(l.steps.empty() ? 0 : l.steps.size() - 1) + l.charge + l.life;
}

// Makes a thin warning line and a wide ray between the source part and the tracked point. The
// outer node stays on while both lines start off, so a clip can switch "Warn" and "Ray"
// separately.
Json LineBeamNode(const LineBeamSpec& b, const std::vector<const PartSpec*>& parts) {
    const PartSpec* from = FindPart(parts, b.from);
    std::string start = from ? "Boss/" + PathOf(*from) : "Boss";
    auto line = [&](const std::string& name, double minW, double maxW, const std::string& texture, bool hits) {
        Json comps = Json::array({{{"type", "LineRenderer"}, {"texture", texture}, {"additive", true}, {"sortingLayerName", "object"},
                                   {"sortingOrder", ORDER_FX}},
                                  {{"type", "LineBeamAnimator"},
                                   {"startObj", RefTo(start)},
                                   {"endObj", RefTo("Boss/Track")},
                                   {"minWidth", R(minW)},
                                   {"maxWidth", R(maxW)},
                                   {"textureScrollSpeed", 6},
                                   {"textureLengthScale", 2}}});
        Json children = Json::array();
        // The hit box belongs to the ray alone, so touching the warning line does nothing. It
        // refers to the same Track node as the line's end.
        if (hits) {
            Json hit = Node("Hit", Json::array({Box(0.3, 0.3, true), {{"type", "QXBoxCol2DLine"}, {"target", RefTo("Boss/Track")}, {"width", 0.3}}}));
            hit["tag"] = "Ebull";
            hit["layer"] = "Bullet";
            children.push_back(hit);
        }
        return Off(Node(name, comps, children));
    };
    return Node(b.name, Json::array(), Json::array({line("Warn", 0.06, 0.06, "boss_beam_warn", false), line("Ray", 0.34, 0.34, "boss_beam_ray", true)}));
}

// --- Events of the clips -------------------------------------------------------------------------

struct ClipBuilder {
    // Collects one clip's events and scale curves. They may be added in any order, since Clip
    // sorts them by time when the clip is written.
    Json events = Json::array();
    std::map<std::string, std::vector<std::pair<double, double>>> scaleKeys; // path -> keys
    // argKind is the JSON key under which the argument is stored: "string", "int" or "float".
    // Without it the event carries no argument and arg is ignored.
    void Event(double t, const std::string& fn, const char* argKind = nullptr, Json arg = nullptr) {
        Json e = {{"time", R(t)}, {"function", fn}};
        if (argKind) e[argKind] = arg;
        events.push_back(e);
    }
    Json Clip(const std::string& name, double length, bool loop) {
        // The sort must be stable: events at the same time keep the order in which they were
        // added. A line beam relies on this to switch its warning off before its ray comes on at
        // the same moment.
        std::stable_sort(events.begin(), events.end(), [](const Json& a, const Json& b) { return a["time"].get<double>() < b["time"].get<double>(); });
        Json c = {{"name", name}, {"length", R(length)}, {"loop", loop}};
        Json curves = Json::array();
        for (auto& [path, keys] : scaleKeys) {
            std::sort(keys.begin(), keys.end());
            Json k = Json::array();
            for (auto& [t, v] : keys) k.push_back(Json::array({R(t), R(v)}));
            curves.push_back({{"path", path}, {"property", "scale"}, {"interpolation", "smooth"}, {"keys", k}});
        }
        // Clips without curves or events simply lack those keys, as happens with the empty "_Out"
        // clips.
        if (!curves.empty()) c["curves"] = curves;
        if (!events.empty()) c["events"] = events;
        return c;
    }
};

// Adds a shot's events, leaving out those of parts the boss does not have at this tier.
void AddShotEvents(ClipBuilder& clip, const DesignSpec& d, int tier, const std::vector<const PartSpec*>& parts, const ShotSpec& shot) {
    // Gives nothing when the argument is not a string or the part is missing at this tier. This is
    // how one shot description serves tiers with different parts.
    auto partPath = [&](const Json& arg) -> std::optional<std::string> {
        if (!arg.is_string()) return std::nullopt;
        const PartSpec* p = FindPart(parts, arg.get<std::string>());
        if (!p) return std::nullopt;
        return PathOf(*p);
    };
    for (const EventSpec& e : shot.events) {
        const std::string& k = e.kind;
        if (k == "fire" || k == "group" || k == "stop" || k == "recoil" || k == "pulse") {
            auto path = partPath(e.arg);
            if (!path) continue;
            const PartSpec* p = FindPart(parts, e.arg.get<std::string>());
            // A pulse just scales the sprite, so it is the one kind in this group that also works
            // on a part without a gun.
            if (k != "pulse" && p->gun.empty()) continue;
            // Gun events carry the bare gun name, while recoil carries a path below the boss. The
            // two forms are not interchangeable.
            if (k == "fire") clip.Event(e.t, "OnFire", "string", GunName(*p));
            else if (k == "group") clip.Event(e.t, "OnFireGroup", "string", GunName(*p));
            else if (k == "stop") clip.Event(e.t, "OnStopFireGroup", "string", GunName(*p));
            else if (k == "recoil") clip.Event(e.t, "OnAnimPlay", "string", *path + "/Sprite");
            else {
                auto& keys = clip.scaleKeys[*path + "/Sprite"];
                // The keys at scale 1 hold the sprite still outside the pulse. A pulse at 1.0
                // gives 1 at 0 and 0.99, 1.22 at 1.12, then 1 at 1.3 and at the end of the shot.
                // The key at 0 is added once per part, however many pulses follow.
                if (keys.empty()) keys.push_back({0, 1});
                keys.push_back({std::max(0.0, e.t - 0.01), 1});
                keys.push_back({e.t + 0.12, 1.22});
                keys.push_back({e.t + 0.3, 1});
                keys.push_back({shot.length, 1});
            }
        } else if (k == "laser") {
            for (const LaserSpec& l : d.lasers)
                if (e.arg.is_string() && l.name == e.arg.get<std::string>()) {
                    // The laser is timed with the same tier values from which its node was built.
                    // Started at 1 with a run of 2.8 seconds it ends at 3.85, or 0.05 before the
                    // end of the shot if that comes first, so that the switch-off still falls
                    // inside the clip.
                    double end = std::min(e.t + LaserSeconds(LaserAt(l, tier)) + 0.05, shot.length - 0.05);
                    clip.Event(e.t, "OnUseBeam", "int", 1);
                    clip.Event(e.t, "OnEnableObject", "string", l.name);
                    clip.Event(end, "OnDisableObject", "string", l.name);
                    clip.Event(end, "OnUseBeam", "int", 0);
                }
        } else if (k == "beam") {
            for (const LineBeamSpec& b : d.lineBeams) {
                // A beam whose source part is missing is skipped. BuildBossTemplate leaves its
                // node out by the same test, so the two conditions must stay alike.
                if (!e.arg.is_string() || b.name != e.arg.get<std::string>() || !FindPart(parts, b.from)) continue;
                double warn = TierValue(b.warn, tier, 0.9);
                // The ray burns for up to 1.6 seconds but stops at least 0.1 before the shot ends.
                // In a shot of 3 seconds with the beam at 0.5 and a warning of 0.9, fire is 1.5
                // and the ray ends at 2.9. The shot must leave more than 1 second, and more than
                // warn + 0.1, after the event for fire to be positive.
                double fire = std::min({1.6, shot.length - e.t - 1.0, shot.length - e.t - warn - 0.1});
                clip.Event(e.t, "OnUseBeam", "int", 1);
                // Without an aim value the tracking lasts through warning and ray. A longer value
                // is cut to that sum, so tracking ends no later than OnBossTrackXReturn is sent.
                double aim = std::min(TierValue(b.aim, tier, warn + fire), warn + fire);
                clip.Event(e.t, "OnBossTrackX", "float", R(aim));
                clip.Event(e.t, "OnEnableObject", "string", b.name + "/Warn");
                clip.Event(e.t + warn, "OnDisableObject", "string", b.name + "/Warn");
                clip.Event(e.t + warn, "OnEnableObject", "string", b.name + "/Ray");
                clip.Event(e.t + warn + fire, "OnDisableObject", "string", b.name + "/Ray");
                clip.Event(e.t + warn + fire, "OnBossTrackXReturn", "float", 0.4);
                clip.Event(e.t + warn + fire, "OnUseBeam", "int", 0);
            }
        } else if (k == "enable" || k == "disable") {
            auto path = partPath(e.arg);
            // A name that is no part of this tier is passed on unchanged as a path below the boss,
            // which lets a shot switch other children such as shields. The argument must therefore
            // be a string.
            std::string target = path ? *path : e.arg.get<std::string>();
            clip.Event(e.t, k == "enable" ? "OnEnableObject" : "OnDisableObject", "string", target);
        } else if (k == "bay") {
            // A part's escort bay opens with the shot; a dead part's bay stays shut.
            auto path = partPath(e.arg);
            if (!path) continue;
            const PartSpec* p = FindPart(parts, e.arg.get<std::string>());
            if (p->spawner.is_null()) continue;
            clip.Event(e.t, "OnEnableObject", "string", *path + "/" + p->name + "Bay");
        } else if (k == "track") {
            // The branches from here on hand their argument straight to the event, and a missing
            // or mistyped one makes get throw. A kind that matches no branch adds no event and
            // raises no error.
            clip.Event(e.t, "OnBossTrackX", "float", R(e.arg.get<double>()));
        } else if (k == "trackBack") {
            clip.Event(e.t, "OnBossTrackXReturn", "float", R(e.arg.get<double>()));
        } else if (k == "offset") {
            clip.Event(e.t, "OnSetMoveOffsetY", "float", R(e.arg.get<double>()));
        } else if (k == "home") {
            clip.Event(e.t, "OnReturnToStart");
        } else if (k == "straight") {
            clip.Event(e.t, "OnKeepStraight", "int", e.arg.get<int>());
        } else if (k == "turnSpeed") {
            clip.Event(e.t, "OnSetRotSpeedMult", "float", R(e.arg.get<double>()));
        } else if (k == "shake") {
            clip.Event(e.t, "OnEnableObject", "string", "Shaker");
            // The shake lasts 0.6 seconds, or until 0.05 before the end of a short shot, so that
            // the shaker is switched off within the clip that switched it on.
            clip.Event(std::min(e.t + 0.6, shot.length - 0.05), "OnDisableObject", "string", "Shaker");
        }
    }
}

} // namespace

// --- The template --------------------------------------------------------------------------------

Json BuildBossTemplate(const BossPlan& plan) {
    // The order below matters: building the parts fills the guns and ctrls lists, and the event
    // component made near the end takes its references from them. The plan must have a design, as
    // it is dereferenced at once.
    const DesignSpec& d = *plan.design;
    std::vector<const PartSpec*> parts = PartsAt(d, plan.tier);
    int phases = PhasesAt(d, plan.tier);
    std::vector<std::string> guns, ctrls;

    // Shields that the death of their guard takes away.
    std::map<std::string, std::vector<std::string>> guardsOf;
    // Turns each part's list of guarded shields into full paths, keyed by the part's name. If
    // "eye" guards "ShieldL", guardsOf["eye"] holds "Boss/ShieldL". Names that are not shields of
    // the design are skipped.
    for (const PartSpec* p : parts)
        for (const std::string& g : p->guards)
            if (d.shields.contains(g)) guardsOf[p->name].push_back("Boss/" + g);

    // The boss's children: body, shaker, rotors with their parts, loose parts, shields, lasers,
    // line beams, the tracked point, death pieces and blast.
    Json bossChildren = Json::array({Node("Body", Json::array({Sprite(BodySprite(d, plan.tier), ORDER_BODY)}))});
    bossChildren.push_back(Off(Node("Shaker", Json::array({{{"type", "QXAnimShake"}, {"target", RefTo("Boss/Body")}, {"distance", 0.06}}}))));
    // The rotors are made first so that parts can be hung below them, and are added to the boss
    // only after the part loop. Json copies by value, so a rotor added earlier would miss the
    // parts attached later.
    std::map<std::string, Json> rotors;
    for (const std::string& r : d.rotors)
        rotors[r] = Node(r, Json::array({{{"type", "QXSpin"}, {"speed", R(TierValue(d.rotorSpeed, plan.tier, 40))}}}));
    for (const PartSpec* p : parts) {
        Json node = PartNode(plan, *p, guns, ctrls, guardsOf[p->name]);
        // A part's parent should be the name of a rotor: PathOf puts the parent into the part's
        // path, and the node has to end up in that same place for its references to hold.
        if (!p->parent.empty() && rotors.count(p->parent)) {
            // Node leaves out an empty children list, so the first part of a rotor has to create
            // it.
            if (!rotors[p->parent].contains("children")) rotors[p->parent]["children"] = Json::array();
            rotors[p->parent]["children"].push_back(node);
        } else {
            bossChildren.push_back(node);
        }
    }
    for (const std::string& r : d.rotors) bossChildren.push_back(rotors[r]);
    for (auto& [name, s] : d.shields.items()) {
        Json shield = Node(name, Json::array({Sprite("boss_shield", ORDER_FLASH + 1), Box(s["size"][0].get<double>(), s["size"][1].get<double>()),
                                              {{"type", "QXObstructor"}}}));
        shield["layer"] = "Enemy";
        shield["position"] = V2(s["at"][0].get<double>(), s["at"][1].get<double>());
        shield["scale"] = Json::array({R(s["size"][0].get<double>() / 1.6), R(s["size"][1].get<double>() / 0.5), 1});
        bossChildren.push_back(shield);
    }
    // Lasers are built with the tier's values, as AddShotEvents does when it works out how long
    // they run.
    for (const LaserSpec& l : d.lasers) bossChildren.push_back(LaserNode(d, LaserAt(l, plan.tier)));
    for (const LineBeamSpec& b : d.lineBeams)
        if (FindPart(parts, b.from)) bossChildren.push_back(LineBeamNode(b, parts));
    // An empty node 11 below the boss. Line beams end here and QXAnimEvent takes it as its
    // tracking target, so moving it sideways swings the beams.
    bossChildren.push_back(At(Node("Track"), 0, -11));
    Json pieces = Json::array();
    for (int i = 0; i < d.pieces; ++i) {
        // Spreads the pieces evenly over an ellipse. Four pieces land at about (0.55, 0), (0,
        // 0.35), (-0.55, 0) and (0, -0.35). With no pieces the loop does not run, so there is no
        // division by zero.
        double a = 6.2832 * i / d.pieces;
        std::string name = "Piece" + std::to_string(i);
        bossChildren.push_back(Off(At(Node(name, Json::array({Sprite(PieceSprite(d, plan.tier, i), ORDER_PART + 1),
                                                              {{"type", "Rigidbody2D"}, {"gravityScale", 0}, {"angularDrag", 0.5}}})),
                                      0.55 * std::cos(a), 0.35 * std::sin(a))));
        pieces.push_back(RefTo("Boss/" + name));
    }
    // With a rate of 0 the effect is a single burst of 60 sparks. It plays on awake but starts
    // switched off, so it waits until the node is enabled.
    bossChildren.push_back(Off(Node("DeathBlast", Json::array({{{"type", "ParticleSystem"},
                                                               {"looping", false},
                                                               {"duration", 1},
                                                               {"startLifetime", {0.5, 1.1}},
                                                               {"startSpeed", {1.5, 4.5}},
                                                               {"startSize", {0.3, 0.9}},
                                                               {"startColor", "#ffb347"},
                                                               {"rateOverTime", 0},
                                                               {"bursts", Json::array({{{"time", 0}, {"count", 60}}})},
                                                               {"shape", "Circle"},
                                                               {"shapeRadius", 0.6},
                                                               {"sprite", "boss_spark"},
                                                               {"additive", true},
                                                               {"playOnAwake", true},
                                                               {"sortingLayerName", "object"},
                                                               {"sortingOrder", ORDER_FX + 2}}}))));
    bossChildren.push_back(Node("Intro", Json::array({{{"type", "AudioSource"}, {"clip", "SoundBoss"}, {"playOnAwake", false}}})));
    bossChildren.push_back(Node("Switch", Json::array({{{"type", "AudioSource"}, {"clip", "BossShot"}, {"playOnAwake", false}}})));

    // The controller and its phases.
    Json phaseObjs[3] = {Json::array(), Json::array(), Json::array()};
    Json childModules = Json::array();
    for (const PartSpec* p : parts) {
        // Parts of phases that this tier does not reach stay out of the controller's lists. The
        // sum of shares below uses the same test, so the health is spread over just the listed
        // parts.
        if (p->phase >= phases) continue;
        phaseObjs[p->phase].push_back(RefTo("Boss/" + PathOf(*p)));
        childModules.push_back(RefTo("Boss/" + PathOf(*p)));
    }
    double shares = 0;
    for (const PartSpec* p : parts)
        if (p->phase < phases) shares += p->share;
    Json phaseShots = Json::array();
    // The controller gets three entries even when the tier has fewer phases. Missing phases count
    // as one shot, and their entry in d.phases is not touched.
    for (int p = 0; p < 3; ++p) phaseShots.push_back(p < phases ? static_cast<int>(d.phases[p].size()) : 1);
    Json jumpRate = Json::array({0, 0, 0});
    // A "jump" entry in the design has to cover all three phases, even at a tier with fewer.
    // Without it the rates stay 0.
    if (d.move.contains("jump"))
        for (int p = 0; p < 3; ++p) jumpRate[p] = R(TierValue(d.move["jump"][p], plan.tier, 0));
    // The multiplier is divided out of hp again further down. With a total of 1800 and shares
    // adding up to 1.25, hp is 1800 / 1.8 / 1.25 = 800, and 800 x 1.8 x 1.25 is 1800 again. The
    // floor of 0.01 there prevents a division by zero when no part has a share.
    const double hpMult = 1.8;
    Json gunRefs = Json::array(), ctrlRefs = Json::array();
    for (const std::string& g : guns) gunRefs.push_back(RefTo(g));
    for (const std::string& c : ctrls) ctrlRefs.push_back(RefTo(c));
    // The references here repeat names given to nodes in this function, among them the health
    // bar's "HpBar/Frame/Fill", which is only built further down.
    Json controller = {{"type", "QXBossController"},
                       {"boss", true},
                       // Shares are set to sum to one, so the parts hold hpMult x hp in all.
                       {"hp", R(plan.totalHp / hpMult / std::max(shares, 0.01))},
                       {"hpMult", hpMult},
                       {"hpBoss", RefTo("HpBar/Frame/Fill")},
                       {"phaseShots", phaseShots},
                       {"jumpRate", jumpRate},
                       {"anim", RefTo("Boss")},
                       {"phase0Objs", phaseObjs[0]},
                       {"phase1Objs", phaseObjs[1]},
                       {"phase2Objs", phaseObjs[2]},
                       {"childModules", childModules},
                       {"deadExpPieces", pieces},
                       {"effectDeadExplosion", RefTo("Boss/DeathBlast")},
                       {"prefabBurning", "BossBurning"},
                       {"asIntro", RefTo("Boss/Intro")},
                       {"asShotSwitch", RefTo("Boss/Switch")},
                       {"bulletSpeedMult", R(plan.bulletSpeedMult)},
                       {"animSpeedMult", R(plan.animSpeedMult)},
                       {"objsToPool", Json::array({{{"name", "BossBurning"}}, {{"name", "Explosion"}, {"preload", 4}}})}};
    std::string style = d.move.value("style", std::string("hop"));
    Json move = {{"type", "QXBossMove"},
                 {"startPoint", RefTo("Points/Start")},
                 {"oriPoint", RefTo("Points/Start")},
                 {"speed", R(d.move.value("fly", FLY_IN))},
                 {"hasJumpPre", true}};
    // Every move style needs a start point in the design, because both startPoint and oriPoint
    // refer to this node.
    Json points = Json::array({At(Node("Start"), d.move["start"][0].get<double>(), d.move["start"][1].get<double>())});
    // A hop needs "points" in the design; each becomes a node P0, P1 and so on, referred to in the
    // same order. "square" takes no further data. Any other style falls through to the last branch
    // and uses a width, 1.4 unless given.
    if (style == "hop") {
        move["NewBossMove"] = true;
        Json list = Json::array();
        int i = 0;
        for (const Json& pt : d.move["points"]) {
            std::string name = "P" + std::to_string(i++);
            points.push_back(At(Node(name), pt[0].get<double>(), pt[1].get<double>()));
            list.push_back(RefTo("Points/" + name));
        }
        move["listtranform"] = list;
    } else if (style == "square") {
        move["miniboss"] = true;
    } else {
        move["coutMove"] = R(TierValue(d.move.value("width", Json(1.4)), plan.tier, 1.4));
    }
    Json events = {{"type", "QXAnimEvent"}, {"baseShots", gunRefs}, {"shotCtrls", ctrlRefs}, {"bossTrackXTarget", RefTo("Boss/Track")}};
    Json bossComps = Json::array({controller, {{"type", "Animator"}, {"controller", ControllerName(d, plan.tier)}}, events, move});
    if (plan.bossMode) bossComps.push_back({{"type", "BossCampain"}});
    Json boss = At(Node("Boss", bossComps, bossChildren), 0, SPAWN_Y);
    boss["layer"] = "Enemy";

    // The bar is a sibling of the boss, not a child, so it keeps its place while the boss moves.
    Json hpBar = At(Node("HpBar", Json::array(),
                         Json::array({Node("Frame", Json::array({Sprite("boss_hp_frame", 20)}),
                                           Json::array({At(Node("Fill", Json::array({Sprite("boss_hp_fill", 21)})), -2.9, 0)}))})),
                    0, HP_BAR_Y);
    Json children = Json::array({boss, Node("Points", Json::array(), points), hpBar});
    // Two walls, each 14 high, stand at the left and right edge. They share one name, which works
    // because no reference points at them.
    if (d.reflectors)
        for (double x : {-3.55, 3.55}) {
            Json wall = At(Node("BoxReflect", Json::array({Box(0.2, 14), Sprite("boss_reflector", 1)})), x, 0);
            children.push_back(wall);
        }
    return {{"name", plan.templateName}, {"children", children}};
}

// --- The controller ------------------------------------------------------------------------------

Json BuildController(const DesignSpec& d, int tier) {
    // Parts and phases are chosen by the same calls as in BuildBossTemplate. The tier must be the
    // same for both, since the clips address the template's nodes by path and its parts by name.
    std::vector<const PartSpec*> parts = PartsAt(d, tier);
    int phases = PhasesAt(d, tier);
    // "state" is the idle animation's switch every enemy sets when it starts; a boss has no idle
    // animation, but takes the switch like any enemy.
    Json params = Json::array({{{"name", "phase"}, {"type", "int"}, {"default", 0}}, {{"name", "state"}, {"type", "int"}, {"default", 0}}});
    // One switch per part of a phase that is reached, named after the part and on by default. A
    // part's name must therefore not clash with "phase", "state" or a shot switch.
    for (const PartSpec* p : parts)
        if (p->phase < phases) params.push_back({{"name", p->name}, {"type", "bool"}, {"default", true}});
    // Counts from 1, because shot 0 is the phase's main shot and has no switch. A phase 1 with
    // three shots gets P1_S1 and P1_S2.
    for (int p = 0; p < phases; ++p)
        for (size_t k = 1; k < d.phases[p].size(); ++k) {
            std::string shot = PhaseName(p);
            shot += "_S";
            shot += std::to_string(k);
            params.push_back({{"name", shot}, {"type", "bool"}, {"default", true}});
        }

    Json states = Json::array(), clips = Json::array();
    // Gives the states of a phase their way into the next one's intro, and the last phase an empty
    // list. The test is for equality with the following number, so phases have to be passed one at
    // a time: setting 2 during phase 0 matches nothing.
    auto nextPhase = [&](int p) -> Json {
        if (p + 1 >= phases) return Json::array();
        return Json::array({{{"to", PhaseName(p + 1) + "_Intro"}, {"conditions", Json::array({{{"param", "phase"}, {"equals", p + 1}}})}}});
    };
    // Adds a state together with its clip, which must have been built under the same name. The
    // phase change is listed ahead of the exit at the clip's end; a null exitTo leaves that exit
    // out.
    auto addState = [&](const std::string& name, int phase, Json clip, Json exitTo) {
        Json transitions = nextPhase(phase);
        if (!exitTo.is_null()) transitions.push_back({{"to", exitTo}, {"exitTime", 1}});
        Json s = {{"name", name}, {"clip", name}};
        if (!transitions.empty()) s["transitions"] = transitions;
        states.push_back(s);
        clips.push_back(clip);
    };
    for (int p = 0; p < phases; ++p) {
        std::string P = PhaseName(p);
        {
            // Each phase opens with the shaker on for 0.7 seconds and then goes to its main shot.
            ClipBuilder c;
            c.Event(0, "OnEnableObject", "string", "Shaker");
            c.Event(0.7, "OnDisableObject", "string", "Shaker");
            double length = p == 0 ? d.move.value("fly", FLY_IN) : INTRO_SECONDS;
            addState(P + "_Intro", p, c.Clip(P + "_Intro", length, false), P + "_S0");
        }
        // Transitions made here lead to an intro or to the main shot "_S0", not into the other
        // shots or the jump states. Those can be entered by name only, so the naming scheme is
        // part of the contract.
        for (size_t k = 0; k < d.phases[p].size(); ++k) {
            const ShotSpec& shot = d.phases[p][k];
            std::string name = P + "_S" + std::to_string(k);
            ClipBuilder c;
            if (k == 0) c.Event(0, "OnMainShotStart");
            AddShotEvents(c, d, tier, parts, shot);
            // Sent 0.02 before the end, at 3.98 in a shot of 4 seconds. The main shot loops, and
            // sends it once per round.
            c.Event(shot.length - EVENT_END_GAP, "OnShotTypeEnd", "string", "");
            // The main shot gets no exit of its own and repeats until something else takes over;
            // the other shots fall back to it when their clip has run out.
            addState(name, p, c.Clip(name, shot.length, k == 0), k == 0 ? Json(nullptr) : Json(P + "_S0"));
            if (k > 0) {
                // An empty clip of 0.6 seconds, used as a pause before the main shot resumes.
                ClipBuilder out;
                addState(name + "_Out", p, out.Clip(name + "_Out", OUT_SECONDS, false), P + "_S0");
            }
        }
        {
            ClipBuilder c;
            // The body sinks to 0.9, stretches to 1.08 and is back at 1 when the clip ends.
            // OnFinishJumpPre is sent at the peak, 0.05 before the end, so it falls inside the
            // clip.
            c.scaleKeys["Body"] = {{0, 1}, {0.35, 0.9}, {JUMP_PRE_SECONDS - 0.05, 1.08}, {JUMP_PRE_SECONDS, 1}};
            c.Event(JUMP_PRE_SECONDS - 0.05, "OnFinishJumpPre");
            addState(P + "_JumpPre", p, c.Clip(P + "_JumpPre", JUMP_PRE_SECONDS, false), P + "_S0");
        }
        {
            ClipBuilder c;
            // The jump is switched on at the start and off at 2.05, just before the clip of 2.1
            // seconds runs out.
            c.Event(0, "OnJump", "int", 1);
            c.Event(JUMP_SECONDS - 0.05, "OnJump", "int", 0);
            addState(P + "_Jump", p, c.Clip(P + "_Jump", JUMP_SECONDS, false), P + "_S0");
        }
    }
    // The default state exists only if the tier has at least one phase.
    return {{"parameters", params}, {"defaultState", "P0_Intro"}, {"states", states}, {"clips", clips}};
}

} // namespace bossgen
