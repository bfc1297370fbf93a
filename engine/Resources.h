#pragma once
// Shipped content by path without extension: text resources and data assets (data/), object
// templates (templates/) and scenes (scenes/), all under the data folder. A missing resource is
// reported once and read as absent; a malformed JSON file is reported with its line and column.
#include "engine/FieldCodec.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Template {
    std::string name;
    Json root;
};

class Resources {
public:
    static void SetDataDir(const std::string& dir);
    static const std::string& DataDir();

    // Text of data/<path>.json, .txt, .tsv or .csv (the first that exists).
    static std::optional<std::string> LoadText(const std::string& path);
    // Parsed JSON of data/<path>.json, cached for the run.
    static const Json* LoadJson(const std::string& path);
    // Object template templates/<path>.json, cached for the run.
    static const Template* LoadTemplate(const std::string& path);
    // Scene file scenes/<name>.json, found whatever the case of the name; empty when there is none.
    static std::string FindSceneFile(const std::string& name);
    static std::vector<std::string> SceneNames();

    // Parses JSON text; on error logs "<file>:<line>:<column>: <reason>" and returns nothing.
    static std::optional<Json> ParseJson(const std::string& text, const std::string& fileForErrors);
    // A path below the given folder, or empty when the name would reach outside it.
    static std::string SafeJoin(const std::string& folder, const std::string& relative);
    static void ClearCache();
};

} // namespace engine
