#pragma once
// Building objects from templates and scene files, and copying live objects.
//
// An object in a file:
//   {"name": "Ship", "tag": "Player", "layer": "Default", "active": true,
//    "position": [0, -4, 0], "rotation": 0, "scale": [1, 1, 1],
//    "components": [{"type": "Player", "speed": 3, "gun": {"ref": "Gun"}}],
//    "children": [{"name": "Gun"}]}
// or an instance of another template with overrides:
//   {"template": "Enemy", "name": "E1", "position": [1, 2], "components": [{"type": "Enemy", "health": 5}]}
// References by path are taken from the file's root; every field is set and every reference bound
// before the first OnCreate runs.
#include "engine/FieldCodec.h"
#include "engine/SceneObject.h"
#include "engine/Resources.h"

#include <string>
#include <vector>

namespace engine {

SceneObject* Instantiate(const Template* tmpl, Transform* parent = nullptr, bool worldPositionStays = false);
SceneObject* Instantiate(const Template* tmpl, Vec3 position, float rotation, Transform* parent = nullptr);
// Copies a live object and its children; references inside the copy point into the copy.
SceneObject* Instantiate(const SceneObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
SceneObject* Instantiate(const SceneObject* original, Vec3 position, float rotation, Transform* parent = nullptr);
// Loads the named template and instantiates it; null (and one logged error) when it is missing.
SceneObject* InstantiateTemplate(const std::string& name, Transform* parent = nullptr);

namespace Builder {
// Builds the objects of a scene file as roots of the active scene, then activates them in order.
std::vector<SceneObject*> BuildScene(const Json& scene, const std::string& file);
// Builds one object (and its children) from a file node, under the given parent.
SceneObject* BuildObject(const Json& node, Transform* parent, const std::string& file, const Vec3* position = nullptr,
                        const float* rotation = nullptr);
Json Serialize(const SceneObject* root, WriteContext& ctx);
// Layer names known to files ("Default" is 0).
int LayerFromName(const std::string& name);
void SetLayerNames(const std::vector<std::string>& names);
const std::string& LayerName(int layer);
} // namespace Builder

} // namespace engine
