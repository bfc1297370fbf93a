/*
 * Spreads a boss's health over its modules through sliders and writes the result out as JSON. The
 * overlay's Start makes one panel per child module and links the two; a panel's slider and lock
 * then call back into the overlay, which alone rewrites shares and slider limits. The live numbers
 * stay on the boss and its modules, and both Update methods copy them into the widgets every
 * frame. Shares are fractions of the boss's maxHp, and moving one rescales the unlocked, unpaired
 * rest in proportion.
 */
#include "devtools/QXBossEditInfo.h"

#include "bosses/framework/QXBaseModule.h"
#include "bosses/framework/QXBossController.h"
#include "core/UISetExtensions.h"
#include "devtools/QXStickGUItoWorld.h"

#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>

using namespace engine;

NR_COMPONENT(QXBossEdit_BossInfo) {
    type.Field("txtSliderHP", &QXBossEdit_BossInfo::txtSliderHP)
        .Field("txtSliderAnim", &QXBossEdit_BossInfo::txtSliderAnim)
        .Field("txtSliderBullet", &QXBossEdit_BossInfo::txtSliderBullet)
        .Field("sliderHP", &QXBossEdit_BossInfo::sliderHP)
        .Field("sliderAnim", &QXBossEdit_BossInfo::sliderAnim)
        .Field("sliderBullet", &QXBossEdit_BossInfo::sliderBullet)
        .Field("boss", &QXBossEdit_BossInfo::boss)
        .Field("moduleTemplate", &QXBossEdit_BossInfo::moduleTemplate)
        .Field("ifExport", &QXBossEdit_BossInfo::ifExport)
        .Field("minDistH", &QXBossEdit_BossInfo::minDistH)
        .Method("OnSliderHPChange", &QXBossEdit_BossInfo::OnSliderHPChange)
        .Method("OnSliderAnimChange", &QXBossEdit_BossInfo::OnSliderAnimChange)
        .Method("OnSliderBulletChange", &QXBossEdit_BossInfo::OnSliderBulletChange)
        .Method("OnExport", &QXBossEdit_BossInfo::OnExport);
}

NR_COMPONENT(QXBossEdit_ModuleInfo) {
    type.Field("toggleLock", &QXBossEdit_ModuleInfo::toggleLock)
        .Field("sliderHP", &QXBossEdit_ModuleInfo::sliderHP)
        .Field("txtInfo", &QXBossEdit_ModuleInfo::txtInfo)
        .Field("sticker", &QXBossEdit_ModuleInfo::sticker)
        .Method("OnToggleLock", &QXBossEdit_ModuleInfo::OnToggleLock)
        .Method("OnSliderHPChange", &QXBossEdit_ModuleInfo::OnSliderHPChange);
}

namespace {

void SetText(const Ref<Text>& label, const std::string& value) {
    if (Text* t = label.Get()) t->SetText(value);
}

// A module's health becomes `maxHp`, its hit points keeping the fraction they had.
void Resize(QXBaseModule* m, float maxHp) {
    // A module at 50 of 200 resized to 100 ends at 25, so tuning during a fight neither heals nor
    // hurts it in proportion. One with no maximum yet counts as full, which also avoids dividing
    // by zero.
    float fraction = m->maxHp > 0 ? m->hp / m->maxHp : 1;
    m->maxHp = maxHp;
    m->hp = maxHp * fraction;
}

} // namespace

// ------------------------------------------------------------------ the overlay

void QXBossEdit_BossInfo::Start() {
    // A boss set beforehand wins; the search through the children runs only when the field is
    // empty.
    if (!boss) boss = GetComponentInChildren<QXBossController>();
    QXBossController* b = boss.Get();
    if (!b) return;
    const Template* tmpl = Resources::LoadTemplate(moduleTemplate.empty() ? MODULE_TEMPLATE : moduleTemplate);
    size_t n = b->childModules.size();
    // Slots follow the order of childModules. A panel that could not be made leaves its slot
    // empty, so loops over moduleInfos have to test each entry.
    moduleInfos.assign(n, {});
    // The largest share one module can take while the others keep minDistH: five modules at 0.01
    // give 0.96. The inner test keeps an unsigned n of 0 from wrapping around. The clamps in
    // SetModuleHP need minDistH times n to stay at or below 1, or the lower limit would pass the
    // upper.
    maxDistH = 1 - minDistH * static_cast<float>(n - (n > 0 ? 1 : 0));
    for (size_t i = 0; i < n; ++i) {
        QXBaseModule* child = b->childModules[i].Get();
        SceneObject* made = tmpl ? Instantiate(tmpl, transform()) : nullptr;
        QXBossEdit_ModuleInfo* info = made ? made->GetComponent<QXBossEdit_ModuleInfo>() : nullptr;
        if (!info) {
            if (made) Destroy(made);
            Log::ErrorOnce("the module panel template has no QXBossEdit_ModuleInfo");
            continue;
        }
        moduleInfos[i] = info;
        // The panel's own Start and Update read these links, and a panel without a module does
        // nothing in either.
        info->bossInfo = this;
        info->module = child;
        info->minHP = minDistH;
        size_t pairs = child ? child->pairedModules.size() : 0;
        info->maxHP = maxDistH / static_cast<float>(pairs == 0 ? 1 : pairs);
    }
}

void QXBossEdit_BossInfo::Update() {
    QXBossController* b = boss.Get();
    if (!b) return;
    // Read back each frame, so a multiplier changed by other code shows on the slider too.
    if (Slider* s = sliderHP.Get()) UISetExtensions::Set(s, b->healthMult, false);
    if (Slider* s = sliderAnim.Get()) UISetExtensions::Set(s, b->animSpeedMult, false);
    if (Slider* s = sliderBullet.Get()) UISetExtensions::Set(s, b->bulletSpeedMult, false);
    SetText(txtSliderHP, fmt::format("TOTAL HP: {} ({:.1f}%)", b->maxHp, b->healthMult * 100));
    SetText(txtSliderAnim, fmt::format("ANIM SPD: {:.1f}%", b->animSpeedMult * 100));
    SetText(txtSliderBullet, fmt::format("BULLET SPD: {:.1f}%", b->bulletSpeedMult * 100));
}

void QXBossEdit_BossInfo::OnSliderHPChange(float val) {
    if (QXBossController* b = boss.Get()) b->SetHPMult(val);
}
void QXBossEdit_BossInfo::OnSliderAnimChange(float val) {
    if (QXBossController* b = boss.Get()) b->SetAnimSpeedMult(val);
}
void QXBossEdit_BossInfo::OnSliderBulletChange(float val) {
    if (QXBossController* b = boss.Get()) b->SetBulletSpeedMult(val);
}

// Gives text such as {"hp":1.0,"anim":1.0,"bullet":1.0,"modules":{"Boss/Arm":{"hp":0.25}}}. The
// ordered type keeps keys in the order they are added. A missing boss yields multipliers of 1, and
// panels without a module are left out. Modules are keyed by path, so two with equal paths would
// share one entry, the later one winning.
std::string QXBossEdit_BossInfo::GetConfig() const {
    nlohmann::ordered_json config;
    QXBossController* b = boss.Get();
    config["hp"] = b ? b->healthMult : 1.0f;
    config["anim"] = b ? b->animSpeedMult : 1.0f;
    config["bullet"] = b ? b->bulletSpeedMult : 1.0f;
    nlohmann::ordered_json modules = nlohmann::ordered_json::object();
    for (const auto& ref : moduleInfos) {
        QXBossEdit_ModuleInfo* info = ref.Get();
        QXBaseModule* m = info ? info->module.Get() : nullptr;
        if (m) modules[info->GetPath()] = {{"hp", m->parentHealthShare}};
    }
    config["modules"] = std::move(modules);
    return config.dump();
}

std::string QXBossEdit_BossInfo::ExportPath() const {
    QXBossController* b = boss.Get();
    std::string dir = exportDir;
    if (dir.empty()) {
        // The default folder sits beside the preferences file, so a store that is not persistent
        // gives no path, and OnExport then skips the file.
        if (!Prefs::Store().IsPersistent()) return {};
        dir = (std::filesystem::path(Prefs::Store().Path()).parent_path() / EXPORT_FOLDER).string();
    }
    // Named after the boss's wave, which is named after its template ("LevelBoss12-2"): the boss
    // tool reads from it which boss was tuned.
    Transform* wave = b ? b->transform()->parent() : nullptr;
    std::string name = wave ? wave->object()->name() : b ? b->name() : "boss";
    // An object's name is game content, not a path: anything but letters, digits, '-' and '_'
    // becomes '_'.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    // "Level Boss/3" has become "Level_Boss_3" by now, so the name cannot add a folder level to
    // the path.
    return (std::filesystem::path(dir) / (name + ".json")).string();
}

void QXBossEdit_BossInfo::OnExport() {
    InputField* field = ifExport.Get();
    if (!field) return;
    std::string config = GetConfig();
    // The field and the log get the text before the path is looked at, so the tuning can still be
    // copied when no file is written.
    field->SetText(config);
    Log::Info("{}", config);
    std::string path = ExportPath();
    if (path.empty()) return;
    std::error_code ec;
    // The error code only keeps this call from throwing. A folder that could not be made shows up
    // below as a stream that failed to open.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::trunc);
    out << config << '\n';
    if (!out) Log::Error("cannot write the boss tuning to {}", path);
    else Log::Info("boss tuning written to {}", path);
}

QXBossEdit_ModuleInfo* QXBossEdit_BossInfo::GetInfoFromMod(const QXBaseModule* mod) const {
    for (const auto& ref : moduleInfos)
        if (QXBossEdit_ModuleInfo* info = ref.Get(); info && info->module.Get() == mod) return info;
    return nullptr;
}

void QXBossEdit_BossInfo::SetModuleHP(QXBossEdit_ModuleInfo* moduleInfo, float p) {
    QXBossController* b = boss.Get();
    QXBaseModule* m = moduleInfo ? moduleInfo->module.Get() : nullptr;
    if (!b || !m) return;
    float bossMax = b->maxHp;
    Resize(m, bossMax * p);
    // The old share has to be read before it is overwritten, since d is built from it.
    float s0 = m->parentHealthShare;
    m->parentHealthShare = p;
    // c is the share left to hand out after the change, d the share the same modules held before
    // it. d counts the pairs at s0 as well, because paired modules are kept at equal shares.
    float c = 1 - p;
    float d = 1 - s0 * static_cast<float>(m->pairedModules.size() + 1);
    // Panels in this set keep what they have or are set directly: the moved one, the locked ones
    // and the pairs.
    std::set<const QXBossEdit_ModuleInfo*> aside{moduleInfo};
    for (const auto& ref : moduleInfos) {
        QXBossEdit_ModuleInfo* info = ref.Get();
        QXBaseModule* other = info ? info->module.Get() : nullptr;
        if (!other || info == moduleInfo || !info->locked) continue;
        aside.insert(info);
        c -= other->parentHealthShare;
        d -= other->parentHealthShare;
    }
    for (const auto& pairRef : m->pairedModules) {
        QXBaseModule* pair = pairRef.Get();
        if (!pair) continue;
        if (QXBossEdit_ModuleInfo* info = GetInfoFromMod(pair)) aside.insert(info);
        // A pair mirrors the moved module's maximum, while its hit points keep their own fraction.
        Resize(pair, m->maxHp);
        pair->parentHealthShare = std::clamp(p, minDistH, maxDistH);
        c -= p;
    }
    // Collected before the split because the even split divides by the number of free modules.
    std::vector<QXBaseModule*> rest;
    for (const auto& ref : moduleInfos) {
        QXBossEdit_ModuleInfo* info = ref.Get();
        if (info && info->module && !aside.count(info)) rest.push_back(info->module.Get());
    }
    for (QXBaseModule* other : rest) {
        // Shares that were all zero have no proportions to keep: the budget is split evenly.
        float share = d > 0 ? c * other->parentHealthShare / d : c / static_cast<float>(rest.size());
        // Clamped before Resize, so a module's health and its stored share come from the same
        // number.
        share = std::clamp(share, minDistH, maxDistH);
        Resize(other, share * bossMax);
        other->parentHealthShare = share;
    }
}

// Works out which sliders can still move and how far. It reads every panel's lock flag, so the
// flags of a whole pair group must be set before the call.
void QXBossEdit_BossInfo::OnModuleLock() {
    float lockedSpare = 0;
    int units = 0;
    std::set<const QXBossEdit_ModuleInfo*> grouped;
    for (const auto& ref : moduleInfos) {
        QXBossEdit_ModuleInfo* info = ref.Get();
        QXBaseModule* m = info ? info->module.Get() : nullptr;
        if (!m) continue;
        if (info->locked) {
            // Only the part above the minimum is counted, since maxDistH already leaves minDistH
            // for each other module.
            lockedSpare += m->parentHealthShare - minDistH;
        } else if (!m->pairedModules.empty()) {
            // A pair group moves as one, so its first panel counts for all and the others are
            // skipped.
            if (grouped.count(info)) continue;
            grouped.insert(info);
            for (const auto& pair : m->pairedModules)
                if (QXBossEdit_ModuleInfo* other = GetInfoFromMod(pair.Get())) grouped.insert(other);
            ++units;
        } else {
            ++units;
        }
    }
    // A share can only grow if another shrinks, so with a single free unit there is nothing to
    // trade with and all the sliders are switched off.
    if (units < 2) {
        for (const auto& ref : moduleInfos)
            if (QXBossEdit_ModuleInfo* info = ref.Get()) info->SetUsable(false);
        return;
    }
    for (const auto& ref : moduleInfos) {
        QXBossEdit_ModuleInfo* info = ref.Get();
        if (!info) continue;
        if (!info->locked) info->SetUsable(true);
        float k = info->module ? static_cast<float>(info->module->pairedModules.size()) : 0;
        info->minHP = minDistH;
        // Five modules at a minimum of 0.01 with one locked at 0.25 give a maxDistH of 0.96 and a
        // spare of 0.24. An unpaired module may then reach 0.72, and one with a single pair (0.72
        // + 0.01) / 2 = 0.365, as the pair takes the same amount.
        info->maxHP = (maxDistH - lockedSpare + minDistH * k) / (k + 1);
    }
}

// ------------------------------------------------------------------ a module panel

void QXBossEdit_ModuleInfo::Start() {
    QXBaseModule* m = module.Get();
    if (!m) return;
    std::string name = m->name();
    // Removed before upper-casing and with case respected: "armflash" becomes "ARM", but
    // "armFlash" becomes "ARMFLASH".
    for (size_t at; (at = name.find("flash")) != std::string::npos;) name.erase(at, 5);
    for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    mName = name;
    if (!sticker) sticker = GetComponent<QXStickGUItoWorld>();
    if (!sticker) sticker = object()->AddComponent<QXStickGUItoWorld>();
    if (QXStickGUItoWorld* s = sticker.Get()) s->targetWorldObject = m->transform();
}

void QXBossEdit_ModuleInfo::Update() {
    QXBaseModule* m = module.Get();
    if (!m) return;
    QXBossController* b = bossInfo ? bossInfo->boss.Get() : nullptr;
    float bossMax = b ? b->maxHp : 0;
    SetText(txtInfo, fmt::format("<color=#00ffff>{}</color>\nHP: {:.0f} ({:.1f}%)", mName, m->maxHp,
                                 bossMax > 0 ? m->maxHp * 100 / bossMax : 0.0f));
    if (Slider* s = sliderHP.Get()) UISetExtensions::Set(s, m->parentHealthShare, false);
}

// Joins the object names from the boss down to the module, as in "Boss/Arms/Left"; without a boss
// the climb goes on to the root. The first result is cached, so later renames or moves do not
// change the key. Without a module the result stays empty and is tried again next time.
const std::string& QXBossEdit_ModuleInfo::GetPath() {
    if (!path_.empty()) return path_;
    QXBaseModule* m = module.Get();
    QXBossController* b = bossInfo ? bossInfo->boss.Get() : nullptr;
    if (!m) return path_;
    Transform* stop = b ? b->transform() : nullptr;
    std::vector<std::string> names;
    for (Transform* t = m->transform(); t; t = t->parent()) {
        names.push_back(t->object()->name());
        if (t == stop) break;
    }
    // The names were gathered from the module upward, so they are joined in reverse.
    for (auto it = names.rbegin(); it != names.rend(); ++it) path_ += (path_.empty() ? "" : "/") + *it;
    return path_;
}

void QXBossEdit_ModuleInfo::SetUsable(bool usable) {
    if (Slider* s = sliderHP.Get()) s->interactable = usable;
}

bool QXBossEdit_ModuleInfo::IsUsable() const { return sliderHP && sliderHP->interactable; }

void QXBossEdit_ModuleInfo::OnToggleLock(bool val) {
    locked = val;
    SetUsable(!val);
    QXBaseModule* m = module.Get();
    QXBossEdit_BossInfo* overlay = bossInfo.Get();
    if (m && overlay) {
        // Pairs are set directly and not through their own OnToggleLock, so the limits are worked
        // out once, after the whole group agrees.
        for (const auto& pair : m->pairedModules) {
            QXBossEdit_ModuleInfo* other = overlay->GetInfoFromMod(pair.Get());
            if (!other) continue;
            other->locked = val;
            if (Toggle* t = other->toggleLock.Get()) UISetExtensions::Set(t, val, false);
            other->SetUsable(!val);
        }
    }
    // Comes last because it may switch off sliders that were just enabled, when too few units are
    // free.
    if (overlay) overlay->OnModuleLock();
}

void QXBossEdit_ModuleInfo::OnSliderHPChange(float val) {
    // The limits follow the locks: with a maxHP of 0.72, a drag to 0.9 is applied as 0.72 and the
    // handle is put back there.
    float clamped = std::clamp(val, minHP, maxHP);
    if (clamped != val)
        if (Slider* s = sliderHP.Get()) UISetExtensions::Set(s, clamped, false);
    SetHP(clamped);
}

// Despite its name, percentage is a fraction: a quarter of the boss's health is 0.25.
void QXBossEdit_ModuleInfo::SetHP(float percentage) {
    if (QXBossEdit_BossInfo* overlay = bossInfo.Get()) overlay->SetModuleHP(this, percentage);
}
