#pragma once
// Art recipes: a JSON description of a sprite as layers of shapes, fills, outlines, glows and
// glyphs, and the book of all recipes with their bases and variants.
//
//   "ship1_body": {"size": [128, 128], "pixelsPerUnit": 100, "palette": {"main": "#3a8cff"},
//                  "layers": [{"shape": "polygon", "points": [[0, 60], [40, -40], [0, -20]],
//                              "mirrorX": true, "fill": "main", "stroke": {"width": 3, "color": "main/dark"}}],
//                  "variants": {"ship1_body_2": {"palette": {"main": "#ff7a2a"}}}}
//
// Coordinates are pixels with the origin at the image centre and y up.
#include "engine/Art.h"
#include "engine/FieldCodec.h"

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine::art {

class RecipeBook {
public:
    void Clear() { entries_.clear(); }
    // Adds the sprites of one recipe file ({"name": recipe, ...}, or {"sprites": {...}}).
    void AddFile(const Json& root, const std::string& file) { AddFile(Json(root), file); }
    // The same, taking the recipes over instead of copying them.
    void AddFile(Json&& root, const std::string& file);
    // The same from the file's text: each recipe is read when it is first asked for. False when
    // the text could not be read (the parser's error is logged under `fileForErrors`).
    bool AddFileText(std::string text, const std::string& file, const std::string& fileForErrors);
    bool Has(const std::string& name) const { return entries_.count(name) != 0; }
    // Names of the sprites (recipes marked "abstract" only serve as bases).
    std::vector<std::string> Names() const;
    // The recipe with its chain of bases merged in; nothing (and `error`) when it can't be had.
    std::optional<Json> Resolve(const std::string& name, std::string& error) const;

private:
    // A recipe read, or where to read it from in its file's text.
    struct Entry {
        std::optional<Json> json;
        std::string file;
        std::shared_ptr<const std::string> text;
        size_t begin = 0, end = 0;
        std::string variantOf; // a variant: its recipe's name, which becomes its base
        bool abstract = false;  // known from the text before the recipe is read
    };
    struct Planned {
        std::string name;
        Entry entry;
    };
    // Where each recipe of a file's text lies, as the quick look found it, kept across restarts of
    // the engine for the very same text of the same file (see Recipe.cpp).
    struct KnownFile {
        std::shared_ptr<const std::string> text;
        std::vector<Planned> planned;
    };
    static std::unordered_map<std::string, KnownFile>& KnownFiles();
    // The recipe as its file gives it; null when its text could not be read after all (logged).
    const Json* JsonOf(const std::string& name, Entry& entry) const;
    static bool IsAbstract(const Json& recipe);
    std::optional<Json> ResolveDepth(const std::string& name, std::string& error, int depth) const;
    mutable std::map<std::string, Entry> entries_;
};

// Size, pivot, border and pixels per unit of a resolved recipe.
SpriteInfo InfoOf(const Json& recipe, const std::string& name);
// Draws a resolved recipe into a new RGBA surface (the caller frees it). Problems go to `errors`;
// the layers that could be drawn still are.
SDL_Surface* Render(const Json& recipe, std::vector<std::string>& errors);

} // namespace engine::art
