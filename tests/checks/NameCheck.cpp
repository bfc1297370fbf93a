/*
 * Builds the game's scenes and templates from their data files and reports the names in them that
 * lead to nothing: sprites, sounds, wave files, templates, animator states, methods and text keys.
 * Run drives it and fixes the order: template names are gathered before an object file is walked,
 * and text keys and scenes are collected along the way and settled at the end. CheckObjectFile
 * builds a file, CheckTree pairs the built objects with the file's nodes, and CheckComponent
 * writes each component back to Json and tests its names. Faults go through Problem, and engine
 * log lines caught by Collecting go through Logged; both drop repeats through the same set.
 */
#include "checks/NameCheck.h"

#include "core/LanguageSetting.h"
#include "core/LocalizationData.h"
#include "core/LocalizationKey.h"

#include "engine/Art.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Regex.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"

#include <spdlog/sinks/base_sink.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Decides how CheckName looks a name up. Two values are special there: TextKey is only collected
// for CheckTexts, and PlayedState is settled in CheckComponent, because it needs the component's
// animator.
enum Kind { Sprite, TextKey, Sound, EnemyWave, RockWave, NamedTemplate, PlayedState };

// Text fields that name something. A type matches its derived types too. An animator state is
// one of the animator on the component's own object, or on the object of `animator`.
struct NamedField {
    const char* type;
    const char* field;
    Kind kind;
    // Left empty, AnimatorOf searches the component's object first and then the objects below it.
    // Otherwise this is a field of the same component that holds a reference.
    const char* animator = "";
};

// CheckComponent scans this table for each field of each component it checks. A row applies when
// the field name is equal and the type passes IsA; a row that matches nothing is passed over
// without a word, so a renamed field must be renamed here too. One row serves both a single text
// and a list of texts.
const NamedField NAMED_FIELDS[] = {
    // Sprites.
    {"Image", "sprite", Sprite},
    {"RawImage", "texture", Sprite},
    {"SpriteRenderer", "sprite", Sprite},
    {"ParticleSystem", "sprite", Sprite},
    {"LineRenderer", "texture", Sprite},
    {"TrailRenderer", "texture", Sprite},
    {"AchivementController", "sprBgDialog", Sprite},
    {"AchivementModel", "sprEnable", Sprite},
    {"AchivementModel", "sprDisable", Sprite},
    {"BonusController", "sprites", Sprite},
    {"BonusMiniController", "listSprMini", Sprite},
    {"BulletController", "imageBull", Sprite},
    {"DialogRate", "activeSpr", Sprite},
    {"Enemy", "sprFrozen", Sprite},
    {"GameManagerBossWord", "closeImage", Sprite},
    {"GameManagerBossWord", "openImage", Sprite},
    {"GameManagerBossWord", "listAvatarReward", Sprite},
    {"GiftSpinController", "listGift", Sprite},
    {"ItemQuestController", "listSprQuest", Sprite},
    {"ItemQuestController", "sprHalloween", Sprite},
    {"LevelItem", "activeSprite", Sprite},
    {"LevelItem", "deActive", Sprite},
    {"Ship10Controller", "sprBallSkin2", Sprite},
    {"SpinController", "sprTabEnable", Sprite},
    {"SpinController", "sprTabDisable", Sprite},
    {"SpinController", "sprEnableVideo", Sprite},
    {"SpinController", "sprEnableFree", Sprite},
    {"SpinController", "sprDisableVideo", Sprite},
    {"SpinController", "sprDisableFree", Sprite},
    {"StarOfLevel", "activeSpr", Sprite},
    {"StarOfLevel", "deactiveSpr", Sprite},
    {"Stone", "sprites", Sprite},
    {"ThunderEffect", "m_SpriteList", Sprite},
    {"UIChestController", "sprEnable", Sprite},
    {"UIChestController", "sprDisable", Sprite},
    {"UIChestController", "listSprItem", Sprite},
    {"UIChooseLanguage", "activeSpr", Sprite},
    {"UIChooseLanguage", "deactiveSpr", Sprite},
    {"UIChooseLevel", "sprSelect", Sprite},
    {"UIChooseLevel", "sprUnselect", Sprite},
    {"UICustomItem", "listSprSpace", Sprite},
    {"UICustomItem", "sprSelect", Sprite},
    {"UICustomItem", "sprUnSelect", Sprite},
    {"UIDialogBuyItem", "listSprItem", Sprite},
    {"UIEndSpecialMode", "sprCrystal", Sprite},
    {"UIEndSpecialMode", "sprEpic", Sprite},
    {"UIEndSpecialMode", "sprGold", Sprite},
    {"UIEndSpecialMode", "sprNormal", Sprite},
    {"UIEndSpecialMode", "sprShip", Sprite},
    {"UIEndSpecialMode", "sprShipSkin1", Sprite},
    {"UIEndSpecialMode", "sprShipSkin2", Sprite},
    {"UIEndSpecialMode", "sprShipSkin3", Sprite},
    {"UIEndSpecialMode", "sprShipSkin4", Sprite},
    {"UIEndSpecialMode", "sprShipSkin5", Sprite},
    {"UIEndSpecialMode", "sprShipSkin6", Sprite},
    {"UIEndSpecialMode", "sprShipSkin7", Sprite},
    {"UIEndSpecialMode", "sprShipSkin8", Sprite},
    {"UIItemChest", "sprSpecial", Sprite},
    {"UIItemChest", "sprDefault", Sprite},
    {"UILevelSpecial", "sprCrystal", Sprite},
    {"UILevelSpecial", "sprEpicChest", Sprite},
    {"UILevelSpecial", "sprGold", Sprite},
    {"UILevelSpecial", "sprNormalChest", Sprite},
    {"UILevelSpecial", "sprSelect", Sprite},
    {"UILevelSpecial", "sprShip", Sprite},
    {"UILevelSpecial", "sprSkinShip", Sprite},
    {"UILevelSpecial", "sprUnSelect", Sprite},
    {"UIMiniShip", "sprStarActive", Sprite},
    {"UIMiniShip", "sprStarDeActive", Sprite},
    {"UIQuest", "sprEnable", Sprite},
    {"UIQuest", "sprDisable", Sprite},
    {"UIRecommendInGame", "listIcon", Sprite},
    {"UIUpgradeShip", "sprStarActive", Sprite},
    {"UIUpgradeShip", "sprStarDeactive", Sprite},
    {"UIUpgradeShip", "sprTabActive", Sprite},
    {"UIUpgradeShip", "sprTabDeactive", Sprite},
    {"VlyBackground", "mater", Sprite},
    {"WorldCupFlag", "flag", Sprite},
    // Text keys.
    {"LocalizedText", "key", TextKey},
    {"NameBossView", "listName", TextKey},
    {"UIChooseLevel", "listNameBoss", TextKey},
    {"UICustomItem", "modeString", TextKey},
    // Sounds.
    {"AudioSource", "clip", Sound},
    {"SoundManager", "listMusic", Sound},
    {"SoundManager", "listSoundFx", Sound},
    {"SoundManager", "listSoundUI", Sound},
    // Wave data and templates by name.
    {"SpawnEnemy", "nameData", EnemyWave},
    {"SpawnRock", "nameData", RockWave},
    {"QXEBullExplosion", "explosionId", NamedTemplate},
    // Animator states.
    {"BasePopup", "showAnimationClip", PlayedState},
    {"BasePopup", "hideAnimationClip", PlayedState},
    {"GoldInapp", "strAnimUp", PlayedState, "anim"},
    {"GoldInapp", "strAnimUpIphoneX", PlayedState, "anim"},
    {"GoldInapp", "strAnimDown", PlayedState, "anim"},
    {"GoldInapp", "strAnimDownIphoneX", PlayedState, "anim"},
};

// The words fit into "names the ... 'x', which is missing". The return after the switch covers an
// int cast to a value outside the enum.
const char* KindName(Kind kind) {
    switch (kind) {
    case Sprite: return "sprite";
    case TextKey: return "text key";
    case Sound: return "sound";
    case EnemyWave: return "enemy wave data";
    case RockWave: return "rock wave data";
    case NamedTemplate: return "template";
    case PlayedState: return "animator state";
    }
    return "name";
}

// Parameters the code sets on an animator: which animator (the one a field refers to, or the
// first on the object or below it), and on what condition.
struct CodeParameter {
    const char* type;
    const char* animatorField; // "" = the component's own object or below it
    const char* parameter;
    AnimatorParameterType parameterType;
    // The component's number field that, at this value, means the code never sets the parameter.
    const char* unlessField = "";
    // Compared for exact equality after the field is read as a double, so it suits whole numbers
    // such as -1.
    double unlessValue = 0;
};

// An Enemy whose timeDelayAnim is -1 is skipped; with 0.5 its controller must have an Int
// parameter "state". The other rows have no such condition and apply to each component of their
// type.
const CodeParameter CODE_PARAMETERS[] = {
    // The idle animation (StartAnim) of every enemy that schedules one.
    {"Enemy", "", "state", AnimatorParameterType::Int, "timeDelayAnim", -1},
    {"Stone", "", "state", AnimatorParameterType::Int},
    {"StartAnimBoss", "mAnimatior", "state", AnimatorParameterType::Int},
};

// The errors and warnings the engine logs while a file is built.
class Collect : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<std::string> lines;

protected:
    // base_sink calls this with its mutex held. The payload is a view without a closing null, good
    // only during the call, so the text is copied by pointer and size.
    void sink_it_(const spdlog::details::log_msg& msg) override {
        if (msg.level >= spdlog::level::warn) lines.emplace_back(msg.payload.data(), msg.payload.size());
    }
    // Lines go straight into the vector, so nothing waits to be written.
    void flush_() override {}
};

// Listens to the log for as long as it lives. Create it before the work whose messages are wanted,
// and call Take before it goes out of scope, or the lines are lost. The list of sinks is changed
// without a lock, so no other thread may log at the moment one is made or destroyed.
class Collecting {
public:
    Collecting() : sink_(std::make_shared<Collect>()) { Log::Get().sinks().push_back(sink_); }
    // Removes its own sink by pointer, wherever it stands in the list, so other sinks stay in
    // place.
    ~Collecting() {
        auto& sinks = Log::Get().sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    }
    // Leaves the list empty, so a second call returns only what was logged since the first.
    std::vector<std::string> Take() { return std::exchange(sink_->lines, {}); }

private:
    // Shared with the logger; this copy is kept to read the lines and to find the sink again on
    // removal.
    std::shared_ptr<Collect> sink_;
};

// A file that cannot be opened gives an empty string, not an error. Binary mode keeps the bytes as
// they are on each platform.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The .json files below dir, as paths relative to it without the extension, sorted.
std::vector<std::string> JsonNames(const fs::path& dir, bool recursive) {
    std::vector<std::string> names;
    // With an error code the iterators start as an empty range when the directory is missing, so
    // the result is an empty list instead of an exception.
    std::error_code ec;
    // Turns dir/clips/walk.json into "clips/walk". generic_string gives forward slashes on Windows
    // too, which the "clips/" test in Run and the template names rely on.
    auto add = [&](const fs::directory_entry& e) {
        if (e.is_regular_file() && e.path().extension() == ".json")
            names.push_back(fs::relative(e.path(), dir).replace_extension().generic_string());
    };
    if (recursive)
        for (const auto& e : fs::recursive_directory_iterator(dir, ec)) add(e);
    else
        for (const auto& e : fs::directory_iterator(dir, ec)) add(e);
    // Directory order is unspecified; sorting keeps the order of the checks the same between
    // machines.
    std::sort(names.begin(), names.end());
    return names;
}

// The names a written field value holds: a text, or a list of texts.
std::vector<std::string> Texts(const Json& value) {
    // Entries that are not texts are skipped and empty ones removed, since an empty name means
    // nothing was set: ["a", "", 3] gives just "a". Any other value gives an empty list.
    std::vector<std::string> out;
    if (value.is_string()) out.push_back(value.get<std::string>());
    else if (value.is_array())
        for (const Json& e : value)
            if (e.is_string()) out.push_back(e.get<std::string>());
    std::erase(out, std::string());
    return out;
}

// A template name as a field holds it: a text, or a pool entry {"name": ...}.
std::vector<std::string> TemplateNames(const Json& value) {
    // Plain texts come first, then the names of pool entries: [{"name": "b"}, "a", {"name": ""}]
    // gives "a", "b". A single text is not counted twice, because the lambda accepts objects only.
    std::vector<std::string> out = Texts(value);
    auto entry = [&](const Json& e) {
        if (e.is_object() && e.contains("name") && e["name"].is_string() && !e["name"].get<std::string>().empty())
            out.push_back(e["name"].get<std::string>());
    };
    if (value.is_array())
        for (const Json& e : value) entry(e);
    else entry(value);
    return out;
}

// The object a written reference points at: {"ref": path from the file's root}.
SceneObject* Referenced(SceneObject* root, const Json& ref) {
    // A null result covers both a value that is not a reference and a path that leads nowhere;
    // callers do not tell them apart.
    if (!ref.is_object() || !ref.contains("ref") || !ref["ref"].is_string()) return nullptr;
    std::string path = ref["ref"].get<std::string>();
    // An empty path means the root itself, so it must be answered before Find is asked.
    if (path.empty()) return root;
    Transform* t = root->transform()->Find(path);
    return t ? t->object() : nullptr;
}

std::string PathIn(SceneObject* root, SceneObject* go) {
    std::string path;
    // Climbs from the object and puts each parent's name in front, stopping before the root, whose
    // own name is left out. An object "Gun" under "Ship" under the root gives "Ship/Gun".
    for (Transform* t = go->transform(); t && t != root->transform(); t = t->parent())
        path = path.empty() ? t->object()->name() : t->object()->name() + "/" + path;
    return path.empty() ? "(root)" : path;
}

// Looks at this object's components alone, not at its children, and compares the name but not the
// arguments. Components without a registered type are passed over.
bool HasMethod(SceneObject* go, const std::string& method) {
    for (const auto& c : go->Components())
        if (c->Type() && c->Type()->FindMethod(method)) return true;
    return false;
}

// Every field of the type and of its registered bases.
std::vector<const FieldInfo*> AllFields(const TypeInfo* type) {
    // Base fields come first and the type's own last. Where both have a field of the same name,
    // CheckComponent stores the own one second, so its value is the one that stays. The pointers
    // lead into the types' own lists and must not outlive them.
    std::vector<const FieldInfo*> out;
    for (const TypeInfo* t : type->Bases())
        for (const FieldInfo& f : t->fields) out.push_back(&f);
    for (const FieldInfo& f : type->fields) out.push_back(&f);
    return out;
}

Animator* AnimatorOf(SceneObject* root, const Component* c, const Json& written, const char* field) {
    // A named field decides alone: if its reference is empty or leads nowhere the answer is null,
    // with no search on the component's object.
    if (*field) {
        SceneObject* go = written.contains(field) ? Referenced(root, written[field]) : nullptr;
        return go ? go->GetComponent<Animator>() : nullptr;
    }
    if (Animator* own = c->object()->GetComponent<Animator>()) return own;
    return c->object()->GetComponentInChildren<Animator>(true);
}

} // namespace

// An empty source path makes Run leave out the scan of the code.
NameCheck::NameCheck(fs::path sources) : data_(Resources::DataDir()), sources_(std::move(sources)) {}

std::vector<std::string> NameCheck::Run() {
    // Must be complete before an object file is checked, since TemplateExists asks this set and
    // not the disk. A template may name another that sorts after it.
    for (const std::string& name : JsonNames(data_ / "templates", true)) templates_.insert(name);
    for (const std::string& scene : JsonNames(data_ / "scenes", false)) CheckObjectFile("scenes/" + scene + ".json", "scene");
    for (const std::string& name : templates_) CheckObjectFile("templates/" + name + ".json", "template");
    // Files below clips/ hold single clips that controllers name, so they are not read as
    // controllers.
    for (const std::string& name : JsonNames(data_ / "anim", true))
        if (!name.starts_with("clips/")) CheckControllerFile(name);
    for (const std::string& name : JsonNames(data_ / "skeleton", false)) CheckSkeletonFile(name);
    // Has to run before CheckTexts and the scene loop below, which read the keys and scenes it
    // collects.
    if (!sources_.empty()) CheckCode();
    CheckTexts();
    // binary_search needs its range in ascending order, so this depends on SceneNames returning a
    // sorted list.
    std::vector<std::string> scenes = Resources::SceneNames();
    for (const std::string& scene : scenesUsed_)
        if (!std::binary_search(scenes.begin(), scenes.end(), scene)) Problem("code", "loads the scene '" + scene + "', which is missing");
    // Puts the lines in a stable order, which also brings those that start with the same file
    // together.
    std::sort(problems_.begin(), problems_.end());
    return problems_;
}

// The whole line, place included, is what makes a report unique: the same missing sprite on two
// objects with different paths gives two lines. The set gets a copy first, and only then is the
// line moved into the result.
void NameCheck::Problem(const std::string& where, const std::string& what) {
    std::string line = where + ": " + what;
    if (seen_.insert(line).second) problems_.push_back(std::move(line));
}

// Log lines are kept word for word, without a place in front.
void NameCheck::Logged(const std::string& line) {
    // A template placed in many files logs its fault each time it is built.
    if (seen_.insert(line).second) problems_.push_back(line);
}

bool NameCheck::TemplateExists(const std::string& name) const { return templates_.count(name) != 0; }

// Asks the disk each time. The error code turns a failed lookup into false instead of an
// exception.
bool NameCheck::ControllerExists(const std::string& name) const {
    std::error_code ec;
    return fs::is_regular_file(data_ / "anim" / (name + ".json"), ec);
}

// The file test comes first so that the loader is not called for a name without a file;
// CheckAnimator reports that case. The pointer returned owns nothing and is good only while the
// loader keeps the controller.
const AnimatorController* NameCheck::Controller(const std::string& name) {
    if (!ControllerExists(name)) return nullptr;
    return AnimatorController::Load(name).get();
}

void NameCheck::CheckObjectFile(const std::string& file, const std::string& kind) {
    // Opened before the parse and the build, so the messages of both are caught, as are those of
    // controllers and skeletons loaded during the walk.
    Collecting log;
    std::optional<Json> json = Resources::ParseJson(ReadFile(data_ / file), file);
    // A temporary parent for what this file builds. It is destroyed at the end, before the next
    // file is built.
    SceneObject* holder = World::Instance().CreateObject("(data check)", nullptr, false);
    Json node;
    if (json && kind == "scene") {
        // A scene file holds a list of objects, not one root, so the list is wrapped in a made-up
        // node. {"objects": [A, B]} becomes a root with the children A and B, and the same builder
        // and walk serve scenes and templates. PathIn leaves the made-up root out of the reported
        // paths.
        Json objects = json->is_object() && json->contains("objects") ? (*json)["objects"] : Json();
        if (!objects.is_array()) Problem(file, "a scene needs a list \"objects\"");
        else node = Json{{"name", "(scene)"}, {"children", objects}};
    } else if (json) {
        node = std::move(*json);
    }
    // node is still null when the parse failed or the list was refused; then nothing is built and
    // only the reports so far remain.
    SceneObject* root = node.is_object() ? Builder::BuildObject(node, holder->transform(), file) : nullptr;
    if (root) CheckTree(file, root, root, node);
    // Taken before the holder is destroyed, so messages from the teardown do not enter the report.
    for (const std::string& line : log.Take()) Logged(line);
    World::Instance().DestroyImmediate(holder);
}

// Walks the built objects beside the file's own nodes. Of a template placed in the file only what
// the file itself gives is checked here (the components it names, the children it adds): the rest
// is the template's, checked in its own file.
void NameCheck::CheckTree(const std::string& file, SceneObject* root, SceneObject* go, const Json& node) {
    const bool instance = node.contains("template");
    std::vector<Component*> components;
    for (const auto& c : go->Components()) components.push_back(c.get());
    if (instance) {
        std::vector<Component*> named;
        // Pairs each entry with the first component of exactly that type that is not taken yet.
        // Two "AudioSource" entries therefore get two different components, not the first one
        // twice. An entry without a match adds nothing here.
        for (const Json& entry : node.value("components", Json::array())) {
            std::string type = entry.is_object() ? entry.value("type", std::string()) : std::string();
            for (Component* c : components)
                if (c->Type() && c->Type()->name == type && std::find(named.begin(), named.end(), c) == named.end()) {
                    named.push_back(c);
                    break;
                }
        }
        components = named;
    }
    for (Component* c : components) CheckComponent(file + ": " + PathIn(root, go), root, c);
    const Json children = node.value("children", Json::array());
    const std::vector<Transform*>& built = go->transform()->Children();
    // A child the builder refused leaves the two lists apart; the builder has said why.
    if (!children.is_array() || built.size() < children.size()) return;
    // A template's own children come first and those the file adds come last. With 5 built
    // children and 2 in the file, first is 3, so the file's nodes pair with built[3] and built[4].
    const size_t first = instance ? built.size() - children.size() : 0;
    // Without a template the lists must match one to one. With extra built children the index
    // could pair a node with the wrong object, so the walk stops at this level.
    if (!instance && built.size() != children.size()) return;
    // root stays the file's root on the way down, because references and reported paths count from
    // there.
    for (size_t i = 0; i < children.size(); ++i) CheckTree(file, root, built[first + i]->object(), children[i]);
}

void NameCheck::CheckComponent(const std::string& where, SceneObject* root, Component* c) {
    const TypeInfo* type = c->Type();
    if (!type) return;
    WriteContext context;
    // References are written as paths from this object, and Referenced later resolves them from
    // the same root.
    context.root = root;
    Json written = Json::object();
    // All fields are written before the first check, because a check may read a second field: the
    // animator a state belongs to, or the number that switches a parameter rule off.
    for (const FieldInfo* field : AllFields(type)) written[field->name] = field->write(c, context);

    for (const FieldInfo* field : AllFields(type)) {
        const Json& value = written[field->name];
        std::string what = type->name + "." + field->name;
        if (field->names == FieldNames::Templates) {
            for (const std::string& name : TemplateNames(value))
                if (!TemplateExists(name)) Problem(where, what + " names the template '" + name + "', which is missing");
        } else if (field->names == FieldNames::Calls && value.is_array()) {
            // A call needs both a target object and a method on one of its components. A missing
            // target is reported alone, since the method cannot be looked up without it.
            for (const Json& call : value) {
                std::string method = call.value("method", std::string());
                SceneObject* target = call.contains("target") ? Referenced(root, call["target"]) : nullptr;
                if (!target) Problem(where, what + " calls '" + method + "' on no object");
                else if (!HasMethod(target, method))
                    Problem(where, what + " calls '" + method + "', which no component of '" + PathIn(root, target) + "' has");
            }
        }
        // Runs for each field, whatever its FieldNames value, so a field can be checked both as
        // registered and through this table.
        for (const NamedField& named : NAMED_FIELDS) {
            if (field->name != named.field || !type->IsA(named.type)) continue;
            for (const std::string& name : Texts(value)) {
                // CheckName knows neither the component nor its animator, so states are handled
                // below instead.
                if (named.kind != PlayedState) {
                    CheckName(where + ": " + what, named.kind, name);
                    continue;
                }
                // A component whose animator field is left empty plays nothing: its state names are idle.
                if (*named.animator && !Referenced(root, written.value(named.animator, Json()))) continue;
                Animator* animator = AnimatorOf(root, c, written, named.animator);
                const AnimatorController* controller = animator ? Controller(animator->controller) : nullptr;
                // Reached both when there is no animator and when its controller cannot be loaded.
                // The search below takes clip names as well as state names.
                if (!controller) Problem(where, what + " names the animator state '" + name + "' of no animator");
                else if (controller->FindStateOrClip(name) < 0)
                    Problem(where, what + " names the state '" + name + "', which the controller '" + animator->controller +
                                       "' lacks");
            }
        }
    }

    if (type->IsA("Animator")) {
        // An Animator without a controller is allowed and is not checked further.
        std::string controller = written.value("controller", std::string());
        if (!controller.empty()) CheckAnimator(where, c->object(), controller);
    }
    if (type->IsA("SkeletonAnimation") || type->IsA("SkeletonGraphic")) {
        std::string file = written.value("skeletonData", std::string());
        // The animation and skin are looked up only in a skeleton that loaded, so a missing
        // skeleton gives one report and not three. Empty names are accepted for all three fields.
        std::shared_ptr<const SkeletonData> skeleton = file.empty() ? nullptr : SkeletonData::Load(file);
        if (!file.empty() && !skeleton) Problem(where, type->name + " names the skeleton '" + file + "', which is missing");
        std::string animation = written.value("animationName", std::string());
        std::string skin = written.value("initialSkinName", std::string());
        if (skeleton && !animation.empty() && !skeleton->FindAnimation(animation))
            Problem(where, type->name + " plays the animation '" + animation + "', which the skeleton '" + file + "' lacks");
        if (skeleton && !skin.empty() && !skeleton->FindSkin(skin))
            Problem(where, type->name + " wears the skin '" + skin + "', which the skeleton '" + file + "' lacks");
    }
    for (const CodeParameter& rule : CODE_PARAMETERS) {
        if (!type->IsA(rule.type)) continue;
        // Reads the value from the written fields and accepts only a number; a missing field or
        // another kind of value leaves the rule in force.
        if (*rule.unlessField && written.contains(rule.unlessField) && written[rule.unlessField].is_number() &&
            written[rule.unlessField].get<double>() == rule.unlessValue)
            continue;
        Animator* animator = AnimatorOf(root, c, written, rule.animatorField);
        const AnimatorController* controller = animator ? Controller(animator->controller) : nullptr;
        // Quiet on purpose: a controller name without a file is reported for the Animator itself,
        // and an object with no animator has nothing to compare.
        if (!controller) continue;
        int p = controller->FindParameter(rule.parameter);
        // The type counts as much as the name: a "state" parameter of type Bool is reported just
        // like a missing one.
        if (p < 0 || controller->parameters[static_cast<size_t>(p)].type != rule.parameterType)
            Problem(where, type->name + " sets the parameter '" + std::string(rule.parameter) + "', which the controller '" +
                               animator->controller + "' lacks");
    }
}

void NameCheck::CheckName(const std::string& where, int kind, const std::string& name) {
    std::error_code ec;
    // Starts true so that a kind with no lookup here, such as PlayedState, reports nothing.
    bool found = true;
    switch (static_cast<Kind>(kind)) {
    case Sprite: found = Art::Has(name); break;
    // Whether a key exists depends on the language files, so it is only noted here and compared in
    // CheckTexts.
    case TextKey: textKeysUsed_.insert(name); return;
    case Sound: found = fs::is_regular_file(data_ / "audio" / (name + ".wav"), ec); break;
    case EnemyWave:
        // Each enemy row flies the path row of the same index.
        found = fs::is_regular_file(data_ / "data/DataEnemy" / (name + ".json"), ec);
        // Tested only when the wave file itself exists, so a missing wave gives one report. A wave
        // "w1" needs both DataEnemy/w1.json and DataEnemy/Paths/w1.json.
        if (found && !fs::is_regular_file(data_ / "data/DataEnemy/Paths" / (name + ".json"), ec))
            Problem(where, "names the enemy wave data '" + name + "', whose flight paths are missing");
        break;
    case RockWave: found = fs::is_regular_file(data_ / "data/DataRockWave" / (name + ".json"), ec); break;
    case NamedTemplate: found = TemplateExists(name); break;
    case PlayedState: break;
    }
    if (!found) Problem(where, std::string("names the ") + KindName(static_cast<Kind>(kind)) + " '" + name + "', which is missing");
}

// What an animator plays on its object: each clip's events call a method of a component there,
// and each curve moves an object below it.
void NameCheck::CheckAnimator(const std::string& where, SceneObject* owner, const std::string& name) {
    // Repeated for each object that uses the controller, because the methods and child paths are
    // looked up on that owner: a controller can fit one object and fail on another.
    if (!ControllerExists(name)) {
        Problem(where, "Animator names the controller '" + name + "', which is missing");
        return;
    }
    const AnimatorController* controller = Controller(name);
    if (!controller) return; // the loader logged why
    for (const auto& clip : controller->clips) {
        if (!clip) continue;
        std::string in = "the clip '" + clip->name + "' of '" + name + "'";
        for (const AnimationEvent& e : clip->events) {
            if (!HasMethod(owner, e.function))
                Problem(where, in + " calls '" + e.function + "', which no component of the animator's object has");
            // The text is an object path only when the event's argument is an object; an empty one
            // passes.
            if (e.arg == AnimationEvent::Arg::Object && !e.stringValue.empty() && !owner->transform()->Find(e.stringValue))
                Problem(where, in + " passes the object '" + e.stringValue + "', which is not below the animator");
        }
        for (const AnimationCurve& curve : clip->curves) {
            // Curve paths start at the animator's object, and an empty path means that object
            // itself, so there is nothing to find.
            if (!curve.path.empty() && !owner->transform()->Find(curve.path))
                Problem(where, in + " moves '" + curve.path + "', which is not below the animator");
            for (const std::string& sprite : curve.spriteNames)
                if (!sprite.empty() && !Art::Has(sprite)) Problem(where, in + " shows the sprite '" + sprite + "', which is missing");
        }
    }
}

// A controller on its own: its states' clips, the states its transitions go to and the
// parameters their conditions read. The loader reads the transitions by index; the names are
// checked in the file itself.
void NameCheck::CheckControllerFile(const std::string& name) {
    std::string file = "anim/" + name + ".json";
    Collecting log;
    std::optional<Json> json = Resources::ParseJson(ReadFile(data_ / file), file);
    // A file without "states" skips the name checks but is still loaded below, so that the loader
    // can log its own complaint.
    if (json && json->is_object() && json->contains("states")) {
        // Filled completely before a transition is checked, since a transition may go to a state
        // further down the list.
        std::set<std::string> states, parameters, clips;
        for (const Json& p : json->value("parameters", Json::array()))
            if (p.is_object()) parameters.insert(p.value("name", std::string()));
        for (const Json& c : json->value("clips", Json::array())) {
            // The list may hold a clip by name or written out as an object; both give a name that
            // states can use.
            if (c.is_string()) clips.insert(c.get<std::string>());
            else if (c.is_object()) clips.insert(c.value("name", std::string()));
        }
        const Json& stateList = (*json)["states"];
        if (stateList.is_array())
            for (const Json& s : stateList)
                if (s.is_object()) states.insert(s.value("name", std::string()));
        // Shared by the states and the "anyState" list; from is the start of the sentence. A
        // transition without "to" is looked up as the state '', and a condition that is not an
        // object as the parameter '', so both are reported unless such an empty name was declared.
        auto transitions = [&](const Json& list, const std::string& from) {
            if (!list.is_array()) return;
            for (const Json& t : list) {
                if (!t.is_object()) continue;
                std::string to = t.value("to", std::string());
                if (!states.count(to)) Problem(file, from + " goes to the state '" + to + "', which is missing");
                for (const Json& condition : t.value("conditions", Json::array())) {
                    std::string p = condition.is_object() ? condition.value("param", std::string()) : std::string();
                    if (!parameters.count(p)) Problem(file, from + " reads the parameter '" + p + "', which is missing");
                }
            }
        };
        std::error_code ec;
        if (stateList.is_array())
            for (const Json& s : stateList) {
                if (!s.is_object()) continue;
                std::string state = s.value("name", std::string()), clip = s.value("clip", std::string());
                // A clip may come from the controller's own list or from a file in anim/clips. The
                // report needs both to fail, and a state without a clip is accepted.
                if (!clip.empty() && !clips.count(clip) && !fs::is_regular_file(data_ / "anim/clips" / (clip + ".json"), ec))
                    Problem(file, "the state '" + state + "' plays the clip '" + clip + "', which is missing");
                transitions(s.value("transitions", Json::array()), "the state '" + state + "'");
            }
        transitions(json->value("anyState", Json::array()), "a transition from any state");
        std::string first = json->value("defaultState", std::string());
        // The default state is optional; only a name that is given must exist.
        if (!first.empty() && !states.count(first)) Problem(file, "starts in the state '" + first + "', which is missing");
    }
    // The result is dropped: the call is made for the messages the loader logs, so it has to stand
    // before Take.
    if (json) AnimatorController::Load(name);
    for (const std::string& line : log.Take()) Logged(line);
}

// A skeleton's parts and skins show sprites; its motions move its parts.
void NameCheck::CheckSkeletonFile(const std::string& name) {
    std::string file = "skeleton/" + name + ".json";
    Collecting log;
    // The messages of a failed load are caught by log and reported below; the sprite checks are
    // then skipped.
    std::shared_ptr<const SkeletonData> skeleton = SkeletonData::Load(name);
    if (skeleton) {
        for (const SkeletonPart& part : skeleton->parts)
            if (!part.sprite.empty() && !Art::Has(part.sprite))
                Problem(file, "the part '" + part.name + "' shows the sprite '" + part.sprite + "', which is missing");
        // A skin maps slots to sprites. A slot with an empty sprite is accepted, just like a part
        // without one.
        for (const SkeletonSkin& skin : skeleton->skins)
            for (const auto& [slot, sprite] : skin.slots)
                if (!sprite.empty() && !Art::Has(sprite))
                    Problem(file, "the skin '" + skin.name + "' shows the sprite '" + sprite + "', which is missing");
    }
    for (const std::string& line : log.Take()) Logged(line);
}

// The text keys and scenes the code names by literal, and the keys of the code's key list.
void NameCheck::CheckCode() {
    // Keys in the list count as used even where no literal in the code names them.
    for (const std::string& key : Localization::AllKeyNames()) textKeysUsed_.insert(key);
    // Finds a key only as a literal right after the bracket: Localized("btn_ok") gives btn_ok,
    // while Localized(key) gives nothing. The closing quote is part of the pattern, so a text with
    // other characters, such as "a.b", is not cut short but passed over. A key built at run time
    // must come from the key list or the data to be checked.
    const std::regex textKey(R"re(\b(?:Localized|GetLocalizedValue)\("([A-Za-z0-9_]+)")re");
    const std::regex scene(R"re(\bLoadScene\("([A-Za-z0-9_]+)")re");
    // Only these folders are scanned, so a new source folder has to be added here. One that does
    // not exist is skipped through the error code.
    for (const char* folder : {"core", "state", "battle", "bosses", "screens", "hangar", "economy", "online", "devtools", "app"}) {
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(sources_ / folder, ec)) {
            if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
            // The text needs a name of its own: the regex iterators point into it and must not
            // outlive it.
            std::string text = ReadFile(e.path());
            for (std::sregex_iterator m(text.begin(), text.end(), textKey), end; m != end; ++m) textKeysUsed_.insert((*m)[1]);
            for (std::sregex_iterator m(text.begin(), text.end(), scene), end; m != end; ++m) scenesUsed_.insert((*m)[1]);
        }
    }
}

// Every language has every key: those the data and the code use, and those any other language has.
void NameCheck::CheckTexts() {
    // A language gets an entry only if its file exists, so a missing file gives one report and not
    // one for each key.
    std::map<std::string, std::set<std::string>> keysOf;
    for (const std::string& language : Localization::AllLanguageSettingNames()) {
        std::string file = "data/" + language + ".json";
        Collecting log;
        std::error_code ec;
        if (!fs::is_regular_file(data_ / file, ec)) {
            Problem(file, "the translation file is missing");
            continue;
        }
        std::optional<Json> json = Resources::ParseJson(ReadFile(data_ / file), file);
        int skipped = 0;
        // No value here with valid json means the "items" list is absent. skipped is filled in by
        // the same call, so it is read only afterwards.
        std::optional<Localization::LocalizationData> texts = json ? Localization::LocalizationData::FromJson(*json, skipped) : std::nullopt;
        if (json && !texts) Problem(file, "has no \"items\" list");
        if (skipped) Problem(file, std::to_string(skipped) + " entries lack a key or a text");
        // The entry is made even when the texts could not be read. Such a language then has an
        // empty set and is reported below for each key.
        auto& keys = keysOf[language];
        if (texts)
            for (const auto& item : texts->items)
                if (!keys.insert(item.key).second) Problem(file, "has the key '" + item.key + "' twice");
        for (const std::string& line : log.Take()) Logged(line);
    }
    // The keys in use joined with those of all languages read. If the game uses A, one file has A
    // and B and another only B, the second lacks A, "which the game uses". A file with only A
    // lacks B, "which other languages have".
    std::set<std::string> every = textKeysUsed_;
    for (const auto& [language, keys] : keysOf) every.insert(keys.begin(), keys.end());
    for (const auto& [language, keys] : keysOf)
        for (const std::string& key : every)
            if (!keys.count(key))
                Problem("data/" + language + ".json",
                        "lacks the key '" + key + "'" + (textKeysUsed_.count(key) ? ", which the game uses" : ", which other languages have"));
}
