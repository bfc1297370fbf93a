#pragma once
// Every name the data gives, looked up: the scenes, object templates, animator controllers,
// skeletons, translations and wave data below a data folder, and the text keys and scenes the
// code asks for by literal name. A miss here would otherwise show only at run time, as a line in
// the log and a screen that does less than it should.
//
// Scenes and templates are built with the game's own builder, under an object that stays
// switched off (so nothing wakes), and what the builder reports is a problem. The built objects
// are then read field by field, through the registry:
// - component types and fields, nested templates and references by path (the builder's report);
// - fields that name templates or call methods (their codec says so: FieldNames);
// - text fields that name a sprite, a text key, a sound, wave data or an animator state, as the
//   table in NameCheck.cpp lists them;
// - animators: their controller, the methods their clips' events call on the animator's object,
//   the objects their curves move, and the parameters the code sets on them;
// - skeletons: their file, animation and skin.
#include "engine/DataCheck.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Component;
class SceneObject;
class AnimatorController;
} // namespace engine

class NameCheck {
public:
    // Checks the data below the engine's data folder; `sources` is where the code's folders are
    // (empty: leave the code out).
    explicit NameCheck(std::filesystem::path sources = {});

    // Every problem, one line each ("templates/X.json: A/B: Image.sprite names no sprite 'y'").
    std::vector<std::string> Run();

private:
    void CheckObjectFile(const std::string& file, const std::string& kind);
    void CheckTree(const std::string& file, engine::SceneObject* root, engine::SceneObject* go, const engine::Json& node);
    void CheckComponent(const std::string& where, engine::SceneObject* root, engine::Component* c);
    void CheckAnimator(const std::string& where, engine::SceneObject* owner, const std::string& controller);
    void CheckControllerFile(const std::string& name);
    void CheckSkeletonFile(const std::string& name);
    void CheckTexts();
    void CheckCode();
    void CheckName(const std::string& where, int kind, const std::string& name);

    bool TemplateExists(const std::string& name) const;
    bool ControllerExists(const std::string& name) const;
    const engine::AnimatorController* Controller(const std::string& name);
    void Problem(const std::string& where, const std::string& what);
    // A line the engine logged while it read a file; it names the file itself.
    void Logged(const std::string& line);

    std::filesystem::path data_, sources_;
    std::set<std::string> templates_, textKeysUsed_, scenesUsed_;
    std::set<std::string> checkedControllers_, seen_;
    std::vector<std::string> problems_;
};
