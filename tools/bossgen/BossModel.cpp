/*
 * Reads designs and the scale out of Json into plain structs and answers what a design looks like
 * at a given tier. ReadDesigns parses each design in full and applies its tuning last, so the
 * structs hold the final shares and factors. The tier functions then derive the present parts, the
 * reachable phases, the critical flags and the laser settings without changing the design.
 * CheckPhases combines them to decide whether a boss can be fought to its end, and callers run it
 * before they build anything from a design.
 */
#include "tools/bossgen/BossModel.h"

#include <algorithm>
#include <set>

namespace bossgen {

// Keeps three decimals: 1.23456 becomes 1.235. A value such as -0.0004 rounds to negative zero,
// which would be printed with its sign, hence the comparison.
double R(double v) {
    double r = std::round(v * 1000) / 1000;
    return r == 0 ? 0 : r; // never "-0"
}

// A plain number holds for all tiers, an array has one entry per tier, and tiers beyond its end
// use the last entry: [0.6, 0.4] at tier 3 gives 0.4. An empty array, an entry that is not a
// number or any other type gives the fallback.
double TierValue(const Json& v, int tier, double fallback) {
    if (v.is_number()) return v.get<double>();
    if (v.is_array() && !v.empty()) {
        size_t i = static_cast<size_t>(std::clamp(tier, 1, static_cast<int>(v.size()))) - 1;
        return v[i].is_number() ? v[i].get<double>() : fallback;
    }
    return fallback;
}

namespace {

// Callers may build what from error itself, as in name + ": " + error, because the new string is
// complete before error is overwritten. That is how a message gains its context on the way up.
bool Fail(std::string& error, const std::string& what) {
    error = what;
    return false;
}

// A value of the wrong type counts as absent and gives the fallback, without an error. Text and
// Flag follow the same rule, so a flag written as 1 reads as false.
double Num(const Json& j, const char* key, double fallback) {
    return j.contains(key) && j[key].is_number() ? j[key].get<double>() : fallback;
}
std::string Text(const Json& j, const char* key, const std::string& fallback = "") {
    return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : fallback;
}
bool Flag(const Json& j, const char* key) { return j.contains(key) && j[key].is_boolean() && j[key].get<bool>(); }

bool ReadPart(const Json& j, PartSpec& p, std::string& error) {
    if (!j.is_object()) return Fail(error, "a part must be an object");
    p.name = Text(j, "name");
    p.kind = Text(j, "kind", "turret");
    if (p.name.empty()) return Fail(error, "a part has no name");
    p.parent = Text(j, "parent");
    // Any "at" that is not an array of exactly two leaves the position at the defaults of
    // PartSpec.
    if (j.contains("at") && j["at"].is_array() && j["at"].size() == 2) {
        p.x = j["at"][0].get<double>();
        p.y = j["at"][1].get<double>();
    }
    // Phases count from 0 and index the design's "phases" array, which has at most three entries.
    p.phase = static_cast<int>(Num(j, "phase", 0));
    if (p.phase < 0 || p.phase > 2) return Fail(error, "part " + p.name + ": phase must be 0, 1 or 2");
    p.minTier = static_cast<int>(Num(j, "tier", 1));
    // A part without a share is accepted here, since a tuning may still supply one; CheckPhases
    // later refuses it at any tier where it is present with a share of 0.
    p.share = Num(j, "share", 0);
    p.gun = Text(j, "gun");
    p.main = Flag(j, "main");
    if (j.contains("critical")) {
        const Json& c = j["critical"];
        // The shape is settled here, one boolean or a non-empty array of them, so IsCritical can
        // read an entry as bool without testing its type.
        bool flags = c.is_boolean() || (c.is_array() && !c.empty());
        if (c.is_array())
            for (const Json& f : c) flags = flags && f.is_boolean();
        if (!flags) return Fail(error, "part " + p.name + ": critical is true, false or one of them per tier");
        p.critical = c;
    }
    p.jumper = Flag(j, "jumper");
    p.upright = Flag(j, "upright");
    p.turn = Flag(j, "turn");
    p.autoOut = Flag(j, "autoOut");
    p.slideIn = Flag(j, "slideIn");
    p.dmgRecv = Num(j, "dmgRecv", 1);
    p.scale = Num(j, "scale", 1);
    if (j.contains("loses"))
        for (const Json& k : j["loses"]) p.loses.push_back(k.get<int>());
    p.holdShot = static_cast<int>(Num(j, "holdShot", -1));
    p.giveShot = static_cast<int>(Num(j, "giveShot", -1));
    if (j.contains("spawner")) p.spawner = j["spawner"];
    if (j.contains("recoil")) p.recoil = j["recoil"];
    if (j.contains("guards"))
        for (const Json& g : j["guards"]) p.guards.push_back(g.get<std::string>());
    return true;
}

bool ReadShot(const Json& j, ShotSpec& s, std::string& error) {
    if (!j.is_object()) return Fail(error, "a shot must be an object");
    s.length = Num(j, "len", 2);
    // Exactly 0.2 is refused as well.
    if (s.length <= 0.2) return Fail(error, "a shot lasts more than 0.2 s");
    if (j.contains("ev"))
        for (const Json& e : j["ev"]) {
            // The argument is optional and may have any type; CheckPhases tests for a string
            // before it compares one. Events keep the order of the description and are not sorted
            // by time.
            if (!e.is_array() || e.size() < 2 || !e[0].is_number() || !e[1].is_string())
                return Fail(error, "an event is [time, kind, argument]");
            EventSpec ev;
            ev.t = e[0].get<double>();
            ev.kind = e[1].get<std::string>();
            if (e.size() > 2) ev.arg = e[2];
            // Both ends are allowed, so in a shot of 2 s an event may sit at 0 or at 2.
            if (ev.t < 0 || ev.t > s.length) return Fail(error, "an event at " + std::to_string(ev.t) + " s lies outside its shot");
            s.events.push_back(ev);
        }
    return true;
}

// The order matters: guns come before parts, because each part's gun is looked up among them, and
// the tuning comes last. On failure d is left partly filled.
bool ReadDesign(const std::string& name, const Json& j, DesignSpec& d, std::string& error) {
    d.name = name;
    d.palette = j.value("palette", Json::object());
    d.body = j.value("body", Json::object());
    d.move = j.value("move", Json::object());
    if (j.contains("guns"))
        for (auto& [k, v] : j["guns"].items()) d.guns[k] = v;
    if (!j.contains("parts") || !j["parts"].is_array()) return Fail(error, name + ": no parts");
    std::set<std::string> names;
    for (const Json& pj : j["parts"]) {
        PartSpec p;
        if (!ReadPart(pj, p, error)) return Fail(error, name + ": " + error);
        // Names must be unique in the whole design, even under different parents, because fire
        // events refer to a part by its bare name.
        if (!names.insert(p.name).second) return Fail(error, name + ": part " + p.name + " twice");
        if (!p.gun.empty() && !d.guns.count(p.gun)) return Fail(error, name + ": part " + p.name + " has an unknown gun " + p.gun);
        d.parts.push_back(p);
    }
    if (!j.contains("phases") || !j["phases"].is_array() || j["phases"].empty() || j["phases"].size() > 3)
        return Fail(error, name + ": one to three phases");
    // A phase's position in this array is its number, the one parts give as "phase".
    for (const Json& pj : j["phases"]) {
        std::vector<ShotSpec> shots;
        for (const Json& sj : pj) {
            ShotSpec s;
            if (!ReadShot(sj, s, error)) return Fail(error, name + ": " + error);
            shots.push_back(s);
        }
        if (shots.empty()) return Fail(error, name + ": a phase needs its main shot");
        d.phases.push_back(shots);
    }
    if (j.contains("lasers"))
        for (const Json& lj : j["lasers"]) {
            LaserSpec l;
            l.name = Text(lj, "name", "Lasers");
            for (const Json& x : lj["xs"]) l.xs.push_back(x.get<double>());
            for (const Json& step : lj["steps"]) {
                std::vector<int> beams;
                for (const Json& b : step) {
                    int i = b.get<int>();
                    // A step lists beams by their index in xs: with three xs the valid indices are
                    // 0, 1 and 2.
                    if (i < 0 || i >= static_cast<int>(l.xs.size())) return Fail(error, name + ": a laser step names no beam");
                    beams.push_back(i);
                }
                l.steps.push_back(beams);
            }
            // When "charge" is an array, Num gives 0.6 here and the array is kept in chargeByTier
            // below; LaserAt then falls back to the 0.6 for an entry that is not a number.
            l.charge = Num(lj, "charge", 0.6);
            l.life = Num(lj, "life", 0.9);
            l.gap = Num(lj, "gap", 0.3);
            l.y = Num(lj, "y", -0.6);
            if (lj.contains("charge") && lj["charge"].is_array()) l.chargeByTier = lj["charge"];
            if (lj.contains("stepsByTier")) {
                l.stepsByTier = lj["stepsByTier"];
                // A single number is wrapped into an array so that one loop checks both forms. The
                // lower bound of 1 keeps LaserAt from cutting a laser down to no steps.
                for (const Json& n : l.stepsByTier.is_array() ? l.stepsByTier : Json::array({l.stepsByTier}))
                    if (!n.is_number() || n.get<double>() < 1 || n.get<double>() > static_cast<double>(l.steps.size()))
                        return Fail(error, name + ": a tier plays one to all of the laser's steps");
            }
            d.lasers.push_back(l);
        }
    if (j.contains("lineBeams"))
        for (const Json& bj : j["lineBeams"]) {
            LineBeamSpec b;
            b.name = Text(bj, "name", "Beam");
            b.from = Text(bj, "from");
            if (bj.contains("warn")) b.warn = bj["warn"];
            if (bj.contains("aim")) b.aim = bj["aim"];
            d.lineBeams.push_back(b);
        }
    if (j.contains("rotors"))
        for (const Json& r : j["rotors"]) d.rotors.push_back(r.get<std::string>());
    d.rotorSpeed = j.value("rotorSpeed", Json(40));
    d.shields = j.value("shields", Json::object());
    d.reflectors = Flag(j, "reflectors");
    d.pieces = static_cast<int>(Num(j, "pieces", 5));
    // Must follow the parts, since ApplyTuning finds them by path and overwrites their shares; run
    // earlier, it would report every module as unknown.
    if (j.contains("tuning") && !ApplyTuning(j["tuning"], d, error)) return Fail(error, name + ": tuning: " + error);
    return true;
}

} // namespace

// Changes d as it goes, so after a false some factors or shares may already be replaced.
bool ApplyTuning(const Json& tuning, DesignSpec& d, std::string& error) {
    // A missing key is fine and leaves the factor as it was. The negated comparison refuses NaN
    // along with zero and negative numbers.
    auto factor = [&](const char* key, double& into) {
        if (!tuning.contains(key)) return true;
        const Json& v = tuning[key];
        if (!v.is_number() || !std::isfinite(v.get<double>()) || !(v.get<double>() > 0))
            return Fail(error, std::string("\"") + key + "\" is a number above 0");
        into = v.get<double>();
        return true;
    };
    if (!tuning.is_object()) return Fail(error, "not a JSON object");
    if (!factor("hp", d.tuneHp) || !factor("anim", d.tuneAnim) || !factor("bullet", d.tuneBullet)) return false;
    // Boss 0, the default, means the tuning belongs to no particular boss, and Plan then skips
    // dividing by the scale.
    d.tunedBoss = tuning.value("boss", 0);
    d.tunedDifficulty = tuning.value("difficulty", 1);
    if (d.tunedBoss < 0 || d.tunedBoss > 35 || d.tunedDifficulty < 1 || d.tunedDifficulty > 3)
        return Fail(error, "the tuned boss is one of the 35 at a difficulty of 1 to 3");
    if (!tuning.contains("modules")) return true;
    if (!tuning["modules"].is_object()) return Fail(error, "\"modules\" is an object");
    for (auto& [path, m] : tuning["modules"].items()) {
        // Module paths may start at the boss object: "Boss/Wing/Gun" and "Wing/Gun" both mean the
        // part Gun whose parent is Wing.
        std::string inBoss = path.rfind("Boss/", 0) == 0 ? path.substr(5) : path;
        PartSpec* part = nullptr;
        for (PartSpec& p : d.parts)
            if ((p.parent.empty() ? p.name : p.parent + "/" + p.name) == inBoss) part = &p;
        if (!part) return Fail(error, "no part at " + path);
        const Json* share = m.is_object() && m.contains("hp") ? &m["hp"] : nullptr;
        // Parts that the tuning does not list keep the share from the description.
        if (!share || !share->is_number() || !(share->get<double>() > 0) || share->get<double>() > 1)
            return Fail(error, path + ": \"hp\" is a share above 0 and at most 1");
        part->share = share->get<double>();
    }
    return true;
}

// Stops at the first bad design, leaving those read before it in the map.
bool ReadDesigns(const Json& description, std::map<std::string, DesignSpec>& designs, std::string& error) {
    if (!description.contains("designs") || !description["designs"].is_object()) return Fail(error, "no designs");
    for (auto& [name, j] : description["designs"].items()) {
        DesignSpec d;
        if (!ReadDesign(name, j, d, error)) return false;
        designs[name] = d;
    }
    return true;
}

// Missing numbers keep the defaults already in s. The difficulties are appended, so s must be
// fresh: BulletAt and AnimAt index the list with difficulty - 1 and count on exactly three
// entries.
bool ReadScale(const Json& description, BossScale& s, std::string& error) {
    const Json j = description.value("scale", Json::object());
    s.hpBase = Num(j, "hpBase", s.hpBase);
    s.hpPerBoss = Num(j, "hpPerBoss", s.hpPerBoss);
    s.hpGrowth = Num(j, "hpGrowth", s.hpGrowth);
    s.bulletPerBoss = Num(j, "bulletPerBoss", s.bulletPerBoss);
    s.animPerBoss = Num(j, "animPerBoss", s.animPerBoss);
    s.maxAnim = Num(j, "maxAnim", s.maxAnim);
    if (!j.contains("difficulty") || !j["difficulty"].is_array() || j["difficulty"].size() != 3)
        return Fail(error, "scale: three difficulties");
    for (const Json& d : j["difficulty"]) s.difficulty.push_back(d);
    return true;
}

// Returns a copy settled for one tier. With four steps and stepsByTier [2, 3], tier 1 plays the
// first two and tiers from 2 up the first three; a fraction is cut off, and the min keeps resize
// from adding empty steps.
LaserSpec LaserAt(const LaserSpec& l, int tier) {
    LaserSpec out = l;
    if (!l.chargeByTier.is_null()) out.charge = TierValue(l.chargeByTier, tier, l.charge);
    if (!l.stepsByTier.is_null()) {
        size_t n = static_cast<size_t>(TierValue(l.stepsByTier, tier, static_cast<double>(l.steps.size())));
        out.steps.resize(std::min(n, l.steps.size()));
    }
    return out;
}

// Design and tier alone make the name, so Build can use it both as the file path and as the key
// that keeps a controller from being added twice.
std::string ControllerName(const DesignSpec& d, int tier) { return "Bosses/" + d.name + "_T" + std::to_string(tier); }

// A part stays from its minTier upwards: with minTier 3 it is missing at tiers 1 and 2. The
// pointers lead into d.parts, so they hold only while d lives and that vector is not changed.
std::vector<const PartSpec*> PartsAt(const DesignSpec& d, int tier) {
    std::vector<const PartSpec*> out;
    for (const PartSpec& p : d.parts)
        if (p.minTier <= tier) out.push_back(&p);
    return out;
}

// Counts phases from 0 and stops at the first without a part at this tier. Parts in phases 0 and 2
// alone give 1, because phase 2 lies behind an empty one.
int PhasesAt(const DesignSpec& d, int tier) {
    int n = 0;
    for (int p = 0; p < static_cast<int>(d.phases.size()); ++p) {
        bool any = false;
        for (const PartSpec* part : PartsAt(d, tier))
            if (part->phase == p) any = true;
        if (!any) break;
        ++n;
    }
    return n;
}

// Picks the array entry as TierValue does: [false, true] is false at tier 1 and true from tier 2
// up.
bool IsCritical(const PartSpec& p, int tier) {
    if (p.critical.is_boolean()) return p.critical.get<bool>();
    if (!p.critical.is_array() || p.critical.empty()) return false;
    size_t i = static_cast<size_t>(std::clamp(tier, 1, static_cast<int>(p.critical.size()))) - 1;
    return p.critical[i].get<bool>();
}

// The answer depends on the tier, because parts and critical flags do: a design may pass at tier 3
// and fail at tier 1. Checks run in a fixed order and the first failure is the one reported.
bool CheckPhases(const DesignSpec& d, int tier, std::string& error) {
    const std::string at = d.name + " at tier " + std::to_string(tier) + ": ";
    const std::vector<const PartSpec*> parts = PartsAt(d, tier);
    const int phases = PhasesAt(d, tier);
    if (phases == 0) return Fail(error, at + "phase 0 has no part");
    auto phaseName = [](int p) { return "phase " + std::to_string(p); };
    for (const PartSpec* p : parts) {
        // Two causes end up here. With three phases but parts only in 0 and 2, phases is 1 and the
        // message blames phase 1 for having no part; if the design simply has fewer phases than
        // the part asks for, it blames missing shots.
        if (p->phase >= phases)
            return Fail(error, at + p->name + " is in " + phaseName(p->phase) + ", which is never reached: " + phaseName(phases) +
                                   (phases < static_cast<int>(d.phases.size()) ? " has no part" : " has no shots"));
        if (!(p->share > 0) || !(p->dmgRecv > 0))
            return Fail(error, at + p->name + " cannot be destroyed, so " + phaseName(p->phase) + " never ends");
        // The death of a critical part ends the whole boss, so before the last phase it would skip
        // the phases that follow.
        if (IsCritical(*p, tier) && p->phase < phases - 1)
            return Fail(error, at + "the critical " + p->name + " in " + phaseName(p->phase) + " ends the boss before " +
                                   phaseName(p->phase + 1) + " is fought");
    }
    // One firing event per phase is enough. A laser or beam event counts by itself, while fire and
    // group count only when they name a part with a gun that belongs to this phase and is present
    // at this tier.
    for (int ph = 0; ph < phases; ++ph) {
        bool fires = false;
        for (const ShotSpec& shot : d.phases[static_cast<size_t>(ph)])
            for (const EventSpec& e : shot.events) {
                if (e.kind == "laser" || e.kind == "beam") fires = true;
                if ((e.kind != "fire" && e.kind != "group") || !e.arg.is_string()) continue;
                for (const PartSpec* p : parts)
                    if (p->name == e.arg.get<std::string>() && p->phase == ph && !p->gun.empty()) fires = true;
            }
        if (!fires) return Fail(error, at + phaseName(ph) + " fires no gun of its own parts");
    }
    // The loop above has ruled out critical parts in earlier phases; this makes sure the last one
    // has at least one.
    bool ends = false;
    for (const PartSpec* p : parts)
        if (p->phase == phases - 1 && IsCritical(*p, tier)) ends = true;
    if (!ends) return Fail(error, at + "its last phase, " + phaseName(phases - 1) + ", has no critical part, so the boss could not be destroyed");
    return true;
}

} // namespace bossgen
