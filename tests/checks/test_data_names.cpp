// Every name the shipped data gives exists (components, fields, templates, sprites, sounds, wave
// data, animator controllers, states, parameters and clips, methods called by buttons and
// animation events, skeletons, text keys in all 13 languages), and so does every text key and
// scene the code asks for by name.
#include "BuildPaths.h"
#include "checks/NameCheck.h"
#include "helpers/EngineTest.h"
#include "helpers/ScratchDir.h"

#include "battle/GameLayers.h"
#include "core/LanguageSetting.h"

#include "engine/EngineContext.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += "  " + line + "\n";
    return all;
}

class DataNames : public EngineTest {};

TEST_F(DataNames, EveryNameTheGameGivesExists) {
    engine::Resources::SetDataDir(NR_SOURCE_DIR "/resources");
    // The objects name their layers, as the game has them when it loads a scene.
    GameLayers::Register();
    std::vector<std::string> problems = NameCheck(NR_SOURCE_DIR).Run();
    EXPECT_TRUE(problems.empty()) << problems.size() << " names the game gives are missing:\n" << Lines(problems);
}

// A small data folder that is whole, and each kind of miss added to a copy of it on its own.
class DataNamesCheck : public EngineTest {
protected:
    static void Write(const std::filesystem::path& dir, const std::string& file, const std::string& text) {
        std::filesystem::create_directories((dir / file).parent_path());
        std::ofstream(dir / file) << text;
    }
    // A fresh engine reading the whole folder with these files added.
    static std::vector<std::string> Check(const std::string& name, const std::map<std::string, std::string>& files) {
        engine::EngineContext::Restart();
        std::filesystem::path dir = ScratchDir("data-names-" + name);
        for (const std::string& language : Localization::AllLanguageSettingNames())
            Write(dir, "data/" + language + ".json", R"({"items": [{"key": "title_hello", "value": "Hello"}]})");
        Write(dir, "templates/Label.json", R"({"name": "Label", "components": [{"type": "LocalizedText", "key": "title_hello"}]})");
        Write(dir, "anim/Blink.json", R"({"parameters": [{"name": "state", "type": "int"}],
            "states": [{"name": "On", "clip": "BlinkOn", "transitions": [{"to": "Off", "conditions": [{"param": "state", "equals": 1}]}]},
                       {"name": "Off", "clip": "BlinkOn"}],
            "clips": [{"name": "BlinkOn", "length": 1, "curves": [{"path": "Eye", "property": "alpha", "keys": [[0, 1]]}]}]})");
        Write(dir, "templates/Blinker.json", R"({"name": "Blinker", "components": [{"type": "Animator", "controller": "Blink"},
            {"type": "StartAnimBoss", "mAnimatior": {"ref": ""}}], "children": [{"name": "Eye"}]})");
        std::filesystem::copy(NR_SOURCE_DIR "/resources/skeleton", dir / "skeleton", std::filesystem::copy_options::recursive);
        for (const auto& [file, text] : files) Write(dir, file, text);
        engine::Resources::SetDataDir(dir.string());
        engine::Prefs::OpenInMemory();
        return NameCheck().Run();
    }
};

TEST_F(DataNamesCheck, AWholeFolderHasNoProblem) {
    std::vector<std::string> problems = Check("whole", {});
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

TEST_F(DataNamesCheck, EachKindOfMissIsFound) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        const char* found;
    };
    const std::vector<Case> cases = {
        {"a component type", {{"scenes/S.json", R"({"objects": [{"name": "A", "components": [{"type": "NoSuchPart"}]}]})"}},
         "unknown component type 'NoSuchPart'"},
        {"a field", {{"templates/T.json", R"({"name": "T", "components": [{"type": "Animator", "controler": "Blink"}]})"}},
         "field 'controler': no such field on Animator"},
        {"a nested template", {{"templates/T.json", R"({"name": "T", "children": [{"template": "Gone"}]})"}},
         "template 'Gone' is missing"},
        {"a template field", {{"templates/T.json", R"({"name": "T", "components": [{"type": "Player", "explo": "NoBoom"}]})"}},
         "Player.explo names the template 'NoBoom', which is missing"},
        {"a sprite",
         {{"templates/T.json", R"({"name": "T", "components": [{"type": "SpriteRenderer", "sprite": "no_such_sprite"}]})"}},
         "names the sprite 'no_such_sprite', which is missing"},
        {"a button's method",
         {{"templates/T.json",
           R"({"name": "T", "components": [{"type": "Button", "onClick": [{"target": {"ref": ""}, "method": "Nope"}]}]})"}},
         "Button.onClick calls 'Nope', which no component of '(root)' has"},
        {"a text key", {{"templates/T.json", R"({"name": "T", "components": [{"type": "LocalizedText", "key": "title_gone"}]})"}},
         "lacks the key 'title_gone', which the game uses"},
        {"a key of one language only",
         {{"data/Thai.json", R"({"items": [{"key": "title_hello", "value": "x"}, {"key": "title_thai", "value": "y"}]})"}},
         "data/English.json: lacks the key 'title_thai', which other languages have"},
        {"a transition's state",
         {{"anim/Bad.json", R"({"parameters": [], "states": [{"name": "A", "transitions": [{"to": "B"}]}]})"}},
         "the state 'A' goes to the state 'B', which is missing"},
        {"a condition's parameter",
         {{"anim/Bad.json",
           R"({"parameters": [], "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"param": "p"}]}]}]})"}},
         "the state 'A' reads the parameter 'p', which is missing"},
        {"a state's clip", {{"anim/Bad.json", R"({"states": [{"name": "A", "clip": "Nowhere"}]})"}},
         "the state 'A' plays the clip 'Nowhere', which is missing"},
        {"a clip's event method",
         {{"anim/Beep.json",
           R"({"states": [{"name": "A", "clip": "Beep"}], "clips": [{"name": "Beep", "length": 1, "events": [{"time": 0, "function": "OnBeep"}]}]})"},
          {"templates/T.json", R"({"name": "T", "components": [{"type": "Animator", "controller": "Beep"}]})"}},
         "the clip 'Beep' of 'Beep' calls 'OnBeep', which no component of the animator's object has"},
        {"a curve's object", {{"templates/T.json", R"({"name": "T", "components": [{"type": "Animator", "controller": "Blink"}]})"}},
         "moves 'Eye', which is not below the animator"},
        {"a parameter the code sets",
         {{"anim/Still.json", R"({"states": [{"name": "A", "clip": "Hold"}], "clips": [{"name": "Hold", "length": 1}]})"},
          {"templates/T.json",
           R"({"name": "T", "components": [{"type": "Animator", "controller": "Still"}, {"type": "StartAnimBoss", "mAnimatior": {"ref": ""}}]})"}},
         "StartAnimBoss sets the parameter 'state', which the controller 'Still' lacks"},
        {"a popup's show state",
         {{"templates/T.json",
           R"({"name": "T", "components": [{"type": "Animator", "controller": "Blink"}, {"type": "UIPause", "showAnimationClip": "PopIn"}]})"}},
         "UIPause.showAnimationClip names the state 'PopIn', which the controller 'Blink' lacks"},
        {"a skeleton's animation",
         {{"templates/T.json",
           R"({"name": "T", "components": [{"type": "SkeletonAnimation", "skeletonData": "ship1", "animationName": "dance"}]})"}},
         "plays the animation 'dance', which the skeleton 'ship1' lacks"},
    };
    int n = 0;
    for (const Case& c : cases) {
        std::vector<std::string> problems = Check(std::to_string(n++), c.files);
        bool found = false;
        for (const auto& line : problems) found = found || line.find(c.found) != std::string::npos;
        EXPECT_TRUE(found) << c.what << ": expected a line with \"" << c.found << "\" in:\n" << Lines(problems);
    }
}

} // namespace
