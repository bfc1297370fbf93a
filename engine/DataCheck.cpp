/*
 * Turns a bad value met while reading JSON into one logged line that names the file and the field.
 * ReadChecked runs the loader's callback; a DataError carries the address of a node, which
 * FieldPath finds again by walking the document from its root, and ReportDataError logs the
 * result.
 */
#include "engine/DataCheck.h"

#include "engine/Log.h"

#include <vector>

namespace engine {
namespace {
// Depth-first search for the address of a value; only run when an error is reported.
bool PathTo(const Json& node, const Json* target, std::vector<std::string>& path) {
    // Addresses are compared, not values: an equal value elsewhere does not match, and neither
    // does a copy of the node.
    if (&node == target) return true;
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            path.push_back(it.key());
            if (PathTo(it.value(), target, path)) return true;
            path.pop_back();
        }
    } else if (node.is_array()) {
        for (size_t i = 0; i < node.size(); ++i) {
            path.push_back(std::to_string(i));
            if (PathTo(node[i], target, path)) return true;
            path.pop_back();
        }
    }
    return false;
}
} // namespace

std::string FieldPath(const Json& root, const Json* where, const std::string& key) {
    std::vector<std::string> path;
    // With `where` at parts/0 and key "name" this gives parts/0/name. A failed search has popped
    // all it pushed, so path is empty again.
    if (where && PathTo(root, where, path) && !key.empty()) path.push_back(key);
    if (path.empty()) return key;
    std::string out;
    for (const auto& p : path) out += (out.empty() ? "" : "/") + p;
    return out;
}

void ReportDataError(const std::string& file, const std::string& field, const std::string& why) {
    if (field.empty()) Log::Error("{}: {}", file, why);
    else Log::Error("{}: field '{}': {}", file, field, why);
}

bool ReadChecked(const std::string& file, const Json& root, const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const DataError& e) {
        ReportDataError(file, FieldPath(root, e.where, e.key), std::string(e.what()) + "; the file is not used");
    } catch (const Json::exception& e) {
        // The library's own errors do not say which node they met, so no field is named.
        ReportDataError(file, "", std::string(e.what()) + "; the file is not used");
    }
    return false;
}

} // namespace engine
