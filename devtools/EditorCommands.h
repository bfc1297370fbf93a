#pragma once
// The editor-time helpers as a command of the developer build: a scene or template file is built,
// every wing mirror, particle and renderer layer setter and boss health tool in it is applied, and
// the fields they changed are written back into the file (nothing else in it is touched).
#include "engine/FieldCodec.h"

#include <optional>
#include <string>

namespace devtools {

struct EditorToolsResult {
    int tools = 0;   // helpers applied
    int changes = 0; // fields written back
};

// Patches the document (a scene with "objects", or a template's root object) in place; nothing
// when it cannot be built.
std::optional<EditorToolsResult> ApplyEditorTools(engine::Json& document, const std::string& file);
// Reads the file, applies its helpers and writes it back when something changed; 0 on success.
int RunEditorTools(const std::string& path);

} // namespace devtools
