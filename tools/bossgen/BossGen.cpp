/*
 * Turns the parsed description into a list of in-memory files and puts on disk those whose text
 * has changed. ReadDescription folds the tuning exports into the description first, so the later
 * steps see a single Json. Build and BuildCampaignBoss read designs, scale and campaign afresh
 * from that Json, check each boss with CheckPhases, let Plan work out its numbers and hand the
 * plan to the template builder. The first problem stops a build with false and a reason in error,
 * and the disk is not written until Write runs.
 */
#include "tools/bossgen/BossGen.h"

#include "tools/bossgen/BossModel.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace bossgen {

namespace {

// ReadCampaign insists on exactly this many entries, which is what lets later code index
// campaign[number - 1] after checking number alone.
constexpr int CAMPAIGN_BOSSES = 35;

bool Fail(std::string& error, const std::string& what) {
    error = what;
    return false;
}

struct CampaignEntry {
    std::string design;
    int tier = 1;
    // Its own health factor, for a boss whose fight runs far longer or shorter than its
    // neighbours' at the same health.
    double hp = 1;
};

// Needs the designs already read, because each entry must name one of them. Entries are appended
// in campaign order, so position 0 is boss 1; on failure out may already hold the entries before
// the bad one.
bool ReadCampaign(const Json& description, const std::map<std::string, DesignSpec>& designs, std::vector<CampaignEntry>& out,
                  std::string& error) {
    if (!description.contains("campaign") || !description["campaign"].is_array() || description["campaign"].size() != CAMPAIGN_BOSSES)
        return Fail(error, "campaign: one entry for each of the 35 bosses");
    for (const Json& e : description["campaign"]) {
        CampaignEntry c{e.value("design", std::string()), e.value("tier", 1)};
        if (!designs.count(c.design)) return Fail(error, "campaign: unknown design " + c.design);
        if (c.tier < 1 || c.tier > 5) return Fail(error, "campaign: tiers run from 1 to 5");
        if (e.contains("hp")) {
            if (!e["hp"].is_number() || !(e["hp"].get<double>() > 0)) return Fail(error, "campaign: a boss's hp factor is a number above 0");
            c.hp = e["hp"].get<double>();
        }
        out.push_back(c);
    }
    return true;
}

// Grows linearly from boss 1, which gets the difficulty's own value. With bullet 1.2 and
// bulletPerBoss 0.01, boss 11 gets 1.2 * 1.1 = 1.32.
double BulletAt(const BossScale& s, int number, int difficulty) {
    return s.difficulty[static_cast<size_t>(difficulty - 1)].value("bullet", 1.0) * (1 + s.bulletPerBoss * (number - 1));
}

// The cap applies after the difficulty factor: anim 1.2 with animPerBoss 0.02 makes 1.2 * 1.4 =
// 1.68 at boss 21, which a maxAnim of 1.5 cuts to 1.5.
double AnimAt(const BossScale& s, int number, int difficulty) {
    return std::min(s.maxAnim, s.difficulty[static_cast<size_t>(difficulty - 1)].value("anim", 1.0) * (1 + s.animPerBoss * (number - 1)));
}

// The plan keeps a pointer to d, so the design must outlive it.
BossPlan Plan(const DesignSpec& d, const CampaignEntry& e, int number, int difficulty, const BossScale& s) {
    const Json& diff = s.difficulty[static_cast<size_t>(difficulty - 1)];
    double n = number - 1;
    // A tuned boss's speeds are what the scale gave it times the tuning's factors.
    double bulletFactor = d.tuneBullet, animFactor = d.tuneAnim;
    // Dividing by the scale at the tuned boss makes the scale cancel out there, so that boss gets
    // exactly the tuned speed and the design's other bosses keep their proportion to it. A tuned
    // bullet of 1.5 where the scale gives 1.2 is a factor of 1.25; where the scale gives 1.6 the
    // result is 2.0. With tunedBoss 0 the factors multiply the scale directly.
    if (d.tunedBoss > 0) {
        bulletFactor /= BulletAt(s, d.tunedBoss, d.tunedDifficulty);
        animFactor /= AnimAt(s, d.tunedBoss, d.tunedDifficulty);
    }
    BossPlan p;
    p.design = &d;
    p.tier = e.tier;
    // Linear and compound growth multiply. With hpBase 100, hpPerBoss 50 and hpGrowth 1.1, boss 3
    // has (100 + 2 * 50) * 1.21 = 242 before the other factors.
    p.totalHp = R((s.hpBase + s.hpPerBoss * n) * std::pow(s.hpGrowth, n) * diff.value("hp", 1.0) * e.hp * d.tuneHp);
    p.bulletSpeedMult = R(BulletAt(s, number, difficulty) * bulletFactor);
    p.animSpeedMult = R(AnimAt(s, number, difficulty) * animFactor);
    // Boss n belongs to level 4n, so boss 3 at difficulty 2 is "LevelBoss12-2"; ReadDescription
    // undoes this mapping when it reads tuning file names.
    p.templateName = "LevelBoss" + std::to_string(4 * number) + "-" + std::to_string(difficulty);
    return p;
}

// Looks at the text of the path alone and compares whole components: "a/../b" is refused, while
// "a..b" passes.
bool SafeRelative(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
    std::filesystem::path p(path);
    for (const auto& part : p)
        if (part == ".." || part == ".") return false;
    return true;
}

} // namespace

bool ReadDescription(const std::filesystem::path& file, Json& description, std::string& error) {
    std::ifstream in(file);
    // The flags turn parse errors into a discarded value instead of an exception and allow
    // comments in the description. The tuning files below are parsed without comment support.
    description = Json::parse(in, nullptr, false, true);
    if (!in || description.is_discarded()) return Fail(error, file.string() + " is not a JSON file");
    std::error_code ec;
    std::vector<std::filesystem::path> tunings;
    // With the error_code form a missing tuning folder gives an empty loop, so tuning is optional.
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path() / "tuning", ec))
        if (entry.path().extension() == ".json") tunings.push_back(entry.path());
    // Directory order is unspecified. Sorting fixes which file wins when two tune the same design:
    // the later path replaces the earlier tuning as a whole.
    std::sort(tunings.begin(), tunings.end());
    for (const auto& path : tunings) {
        std::string design = path.stem().string();
        std::ifstream t(path);
        Json tuning = Json::parse(t, nullptr, false);
        if (tuning.is_discarded() || !tuning.is_object()) return Fail(error, path.string() + " is not a JSON object");
        // An export is named after the boss it tuned ("LevelBoss12-2"): the design of that boss.
        int level = 0, difficulty = 0;
        // sscanf alone would accept "LevelBoss12-2x" or "LevelBoss012-2", so the name is rebuilt
        // and compared. A name that does not match exactly is taken as a design name.
        if (std::sscanf(design.c_str(), "LevelBoss%d-%d", &level, &difficulty) == 2 && design == "LevelBoss" +
                std::to_string(level) + "-" + std::to_string(difficulty)) {
            const Json& campaign = description.value("campaign", Json::array());
            // Level 12 gives index 2. Levels 0 to 3 wrap to a huge index, which the check below
            // rejects before it is used.
            size_t index = static_cast<size_t>(level / 4 - 1);
            if (level % 4 != 0 || level < 4 || index >= campaign.size() || difficulty < 1 || difficulty > 3)
                return Fail(error, path.string() + " names no boss of the campaign");
            design = campaign[index].value("design", std::string());
            // These two keys tell ApplyTuning at which boss and difficulty the speeds were tuned;
            // they replace any such keys in the export.
            tuning["boss"] = level / 4;
            tuning["difficulty"] = difficulty;
        }
        if (!description.contains("designs") || !description["designs"].contains(design))
            return Fail(error, path.string() + " tunes no design of the description");
        description["designs"][design]["tuning"] = tuning;
    }
    return true;
}

// Json keeps keys in insertion order, so the same content built the same way gives the same text,
// which Write's comparison depends on.
std::string FileText(const Json& content) { return content.dump(1) + "\n"; }

// Takes the level number, not the boss number, and names the difficulty 1 template.
Json BossWave(int level, const std::string& name) {
    return Json{{"template", "DataBossCampaign/LevelBoss" + std::to_string(level) + "-1"}, {"name", name}};
}

// Uses the same readers, checks and Plan as Build, but for one boss and without the tutorial. Both
// results stay untouched when it returns false.
bool BuildCampaignBoss(const Json& description, int number, int difficulty, Json& bossTemplate, Json& controller, std::string& error) {
    std::map<std::string, DesignSpec> designs;
    BossScale scale;
    std::vector<CampaignEntry> campaign;
    if (!ReadDesigns(description, designs, error) || !ReadScale(description, scale, error) || !ReadCampaign(description, designs, campaign, error))
        return false;
    if (number < 1 || number > CAMPAIGN_BOSSES || difficulty < 1 || difficulty > 3) return Fail(error, "no such boss");
    const CampaignEntry& e = campaign[static_cast<size_t>(number - 1)];
    const DesignSpec& d = designs.at(e.design);
    if (!CheckPhases(d, e.tier, error)) return false;
    bossTemplate = BuildBossTemplate(Plan(d, e, number, difficulty, scale));
    controller = BuildController(d, e.tier);
    return true;
}

// Appends to files, which may hold part of the set after a failure.
bool Build(const Json& description, const std::filesystem::path& /*resources*/, std::vector<Output>& files, std::string& error) {
    std::map<std::string, DesignSpec> designs;
    BossScale scale;
    std::vector<CampaignEntry> campaign;
    if (!ReadDesigns(description, designs, error) || !ReadScale(description, scale, error) || !ReadCampaign(description, designs, campaign, error))
        return false;
    std::vector<std::pair<std::string, int>> used;
    std::set<std::string> controllers;
    // Bosses with the same design and tier share one controller file, so it is added once, while
    // used records every use in order for BuildArt.
    auto addController = [&](const DesignSpec& d, int tier) {
        used.push_back({d.name, tier});
        std::string name = ControllerName(d, tier);
        if (controllers.insert(name).second) files.push_back({"anim/" + name + ".json", BuildController(d, tier)});
    };
    for (int n = 1; n <= CAMPAIGN_BOSSES; ++n) {
        const CampaignEntry& e = campaign[static_cast<size_t>(n - 1)];
        const DesignSpec& d = designs.at(e.design);
        if (!CheckPhases(d, e.tier, error)) return false;
        for (int diff = 1; diff <= 3; ++diff) {
            BossPlan plan = Plan(d, e, n, diff, scale);
            files.push_back({"templates/DataBossCampaign/" + plan.templateName + ".json", BuildBossTemplate(plan)});
        }
        addController(d, e.tier);
    }
    const Json& t = description.value("tutorial", Json::object());
    std::string tutorialDesign = t.value("design", std::string());
    if (!designs.count(tutorialDesign)) return Fail(error, "tutorial: unknown design " + tutorialDesign);
    // The tutorial does not go through Plan, so the scale and the tuned hp, bullet and anim
    // factors do not enter its three numbers.
    BossPlan tutorial;
    tutorial.design = &designs.at(tutorialDesign);
    tutorial.tier = t.value("tier", 1);
    if (!CheckPhases(*tutorial.design, tutorial.tier, error)) return false;
    tutorial.totalHp = t.value("hp", 600.0);
    tutorial.bulletSpeedMult = t.value("bullet", 0.9);
    tutorial.animSpeedMult = t.value("anim", 0.9);
    tutorial.templateName = "LevelBossTutorial";
    tutorial.bossMode = false;
    files.push_back({"templates/DataBossCampaign/LevelBossTutorial.json", BuildBossTemplate(tutorial)});
    addController(*tutorial.design, tutorial.tier);
    files.push_back({"art/bosses.json", BuildArt(designs, used)});
    for (Output& o : BuildPooledTemplates()) files.push_back(std::move(o));
    // Design names become part of the controller paths, so a design called "../x" would give
    // "anim/Bosses/../x_T1.json"; checking the finished list stops it here.
    for (const Output& o : files)
        if (!SafeRelative(o.path)) return Fail(error, "refused to write " + o.path);
    return true;
}

// A file that fails is logged and the rest are still tried, so one false can stand for several
// errors in log. Unchanged files leave no log line.
bool Write(const std::vector<Output>& files, const std::filesystem::path& resources, std::vector<std::string>& log,
           std::string (*fileText)(const Json&)) {
    bool ok = true;
    for (const Output& o : files) {
        std::filesystem::path target = resources / o.path;
        std::string text = fileText(o.content);
        {
            // Both streams are binary so that line endings compare byte for byte, and the inner
            // scope closes the reader before the same file is opened for writing.
            std::ifstream in(target, std::ios::binary);
            if (in) {
                std::stringstream old;
                old << in.rdbuf();
                if (old.str() == text) continue;
            }
        }
        std::error_code ec;
        // The error code is not looked at here; a folder that could not be made shows up as the
        // failed open below.
        std::filesystem::create_directories(target.parent_path(), ec);
        std::ofstream out(target, std::ios::binary);
        if (!out || !(out << text)) {
            log.push_back("error: could not write " + o.path);
            ok = false;
            continue;
        }
        log.push_back("wrote " + o.path);
    }
    return ok;
}

} // namespace bossgen
