/*
 * Builds a scene or template from its JSON, runs the editor helpers on the built objects and
 * carries their effects back into the same JSON. ApplyEditorTools takes a snapshot of each root
 * before and after ApplyAll, and Patch copies just the fields that differ, so values that merely
 * come from building and serializing do not leak into the file. RunEditorTools wraps this with
 * reading, parsing and writing, and turns the outcome into an exit code.
 */
#include "devtools/EditorCommands.h"

#include "devtools/EditorTools.h"
#include "devtools/QXBossTools.h"

#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/TextFile.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <fstream>
#include <map>

namespace devtools {
using namespace engine;

namespace {

template <typename T> std::vector<T*> AllOf(const std::vector<SceneObject*>& roots) {
    std::vector<T*> found;
    for (SceneObject* root : roots)
        for (T* c : root->GetComponentsInChildren<T>(true)) found.push_back(c);
    return found;
}

// Counts the helpers that were run, not those that had an effect: a wing mirror without a target
// still adds one.
int ApplyAll(const std::vector<SceneObject*>& roots) {
    int tools = 0;
    for (auto* c : AllOf<QXAttachWingInvert>(roots)) c->Refresh(), ++tools;
    for (auto* c : AllOf<QXSetParticleProps>(roots)) c->Apply(), ++tools;
    for (auto* c : AllOf<QXSetRendererLayer>(roots)) c->Apply(), ++tools;
    for (auto* c : AllOf<QXSetBossHealthDistr>(roots)) c->Apply(), ++tools;
    for (auto* c : AllOf<QXSetBossHealthShare>(roots)) c->Apply(), ++tools;
    return tools;
}

Json Snapshot(const SceneObject* root) {
    WriteContext ctx;
    ctx.root = root;
    return Builder::Serialize(root, ctx);
}

// Writes into `source` (a file's node) every field where `after` differs from `before` (the built
// object's copies before and after the helpers ran). Components pair up by type and order,
// children by name and order.
int Patch(Json& source, const Json& before, const Json& after) {
    int changes = 0;
    // A key missing from before reads as null, so a value that appears only afterwards counts as a
    // change.
    for (const char* key : {"position", "rotation", "scale"})
        if (after.contains(key) && before.value(key, Json()) != after[key]) {
            source[key] = after[key];
            ++changes;
        }
    if (after.contains("components") && before.contains("components")) {
        std::map<std::string, int> seen;
        const Json& b = before["components"];
        const Json& a = after["components"];
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
            std::string type = a[i].value("type", "");
            // nth numbers the components of one type from 0. With types A, B, A the second A gets
            // nth 1, and the search below advances k only on a matching type, so it lands on the
            // file's second A.
            int nth = seen[type]++;
            Json* target = nullptr;
            if (source.contains("components")) {
                int k = 0;
                for (Json& c : source["components"])
                    if (c.value("type", "") == type && k++ == nth) {
                        target = &c;
                        break;
                    }
            }
            for (auto it = a[i].begin(); it != a[i].end(); ++it) {
                if (b[i].value(it.key(), Json()) == it.value()) continue;
                if (!target) {
                    Log::Warn("{} is changed on a component the file does not describe; left out", it.key());
                    continue;
                }
                (*target)[it.key()] = it.value();
                ++changes;
            }
        }
    }
    if (after.contains("children") && source.contains("children")) {
        Json& children = source["children"];
        for (size_t i = 0; i < after["children"].size() && i < before["children"].size(); ++i) {
            std::string name = after["children"][i].value("name", "");
            for (Json& child : children)
                if (child.value("name", "") == name) {
                    changes += Patch(child, before["children"][i], after["children"][i]);
                    break;
                }
        }
    }
    return changes;
}

} // namespace

std::optional<EditorToolsResult> ApplyEditorTools(Json& document, const std::string& file) {
    bool scene = document.is_object() && document.contains("objects");
    std::vector<SceneObject*> roots;
    if (scene) roots = Builder::BuildScene(document, file);
    else if (SceneObject* root = Builder::BuildObject(document, nullptr, file)) roots.push_back(root);
    // A scene whose object list is empty also ends here, as nothing to build.
    if (roots.empty()) return std::nullopt;
    // All roots are captured before any helper runs, since a helper may change an object under
    // another root.
    std::vector<Json> before;
    for (SceneObject* root : roots) before.push_back(Snapshot(root));
    EditorToolsResult result;
    result.tools = ApplyAll(roots);
    for (size_t i = 0; i < roots.size(); ++i) {
        Json after = Snapshot(roots[i]);
        Json* source = &document;
        if (scene) {
            // For a scene the node is looked up by the root's name; a root that has no match is
            // destroyed without being patched.
            source = nullptr;
            for (Json& node : document["objects"])
                if (node.value("name", "") == roots[i]->name()) {
                    source = &node;
                    break;
                }
        }
        if (source) result.changes += Patch(*source, before[i], after);
        Destroy(roots[i]);
    }
    return result;
}

int RunEditorTools(const std::string& path) {
    auto text = ReadTextFile(path);
    if (!text) {
        Log::Error("cannot read {}", path);
        return 1;
    }
    auto document = Resources::ParseJson(*text, path);
    if (!document) return 1;
    auto result = ApplyEditorTools(*document, path);
    if (!result) {
        Log::Error("{} holds nothing to build", path);
        return 1;
    }
    Log::Info("{}: {} editor helpers applied, {} fields changed", path, result->tools, result->changes);
    // Leaves before the file is opened, so an unchanged file keeps its formatting; a changed one
    // is written out whole with two-space indentation.
    if (result->changes == 0) return 0;
    std::ofstream out(path, std::ios::trunc);
    out << document->dump(2) << '\n';
    // This also catches a failed open, since writing to an unopened stream leaves it in the failed
    // state.
    if (!out) {
        Log::Error("cannot write {}", path);
        return 1;
    }
    return 0;
}

} // namespace devtools
