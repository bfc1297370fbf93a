#include "BuildPaths.h"
#include "engine/Art.h"

#include "engine/ContentCache.h"
#include "engine/EngineContext.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/StartupClock.h"
#include "engine/TextFile.h"
#include "engine/art/Recipe.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <unordered_map>

namespace engine::Art {
namespace {
namespace fs = std::filesystem;

struct Resolved {
    SpriteInfo info;
    std::shared_ptr<const Json> recipe; // with its bases merged in
};

// The recipes of the art folders as read, and the sprites resolved from them so far. Kept for the
// process while the folders hold the very same files with the very same texts (a new engine reads
// them again to know), so a restart does not index and resolve them all again.
struct Shelf {
    std::vector<std::pair<std::string, std::string>> files; // path and text, in the order read
    art::RecipeBook book;
    std::unordered_map<std::string, Resolved> resolved; // only what resolved without a problem
    bool hasSprites = false;
};

std::shared_ptr<Shelf>& KnownShelf() {
    static std::shared_ptr<Shelf> shelf;
    return shelf;
}

struct Sprite {
    SpriteInfo info;
    std::shared_ptr<const Json> recipe;
    SDL_Surface* surface = nullptr;
    bool drawn = false;
    std::vector<std::string> problems;
};

struct Library {
    std::shared_ptr<Shelf> shelf = std::make_shared<Shelf>();
    bool loaded = false;
    uint64_t loadedFor = 0; // the data folder's stamp
    uint64_t generation = 0;
    std::unordered_map<std::string, Sprite> sprites; // resolved on first use
    std::unordered_map<SDL_Renderer*, std::unordered_map<std::string, SDL_Texture*>> textures;

    ~Library() {
        // Renderers hand their textures back before they go, so these belong to live ones.
        for (auto& [renderer, named] : textures)
            for (auto& [name, tex] : named)
                if (tex) SDL_DestroyTexture(tex);
        for (auto& [name, s] : sprites)
            if (s.surface) SDL_FreeSurface(s.surface);
    }
};

EngineState<Library> library;

Library& lib() { return library.get(); }

// The recipe files of a folder with their texts, in name order.
void ReadFolder(const std::string& folder, std::vector<std::pair<std::string, std::string>>& out) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        // A file that cannot be read adds nothing, as an empty one would.
        auto text = ReadTextFile(f.string());
        out.emplace_back(f.string(), text ? std::move(*text) : std::string());
    }
}

void EnsureLoaded() {
    if (!lib().loaded || lib().loadedFor != ContentCache::DataDirStamp()) Load();
}

Sprite* Resolve(const std::string& name, bool report) {
    EnsureLoaded();
    auto& sprites = lib().sprites;
    if (auto it = sprites.find(name); it != sprites.end()) return &it->second;
    Shelf& shelf = *lib().shelf;
    auto known = shelf.resolved.find(name);
    if (known == shelf.resolved.end()) {
        if (!shelf.book.Has(name)) {
            if (report) Log::ErrorOnce("art: no sprite named '" + name + "'");
            return nullptr;
        }
        std::string error;
        auto recipe = shelf.book.Resolve(name, error);
        if (!recipe) {
            if (report) Log::ErrorOnce("art: " + error);
            return nullptr;
        }
        SpriteInfo info;
        try {
            info = art::InfoOf(*recipe, name);
        } catch (const std::exception& e) {
            if (report) Log::ErrorOnce("art " + name + ": " + e.what());
            return nullptr;
        }
        known = shelf.resolved.emplace(name, Resolved{std::move(info), std::make_shared<const Json>(std::move(*recipe))}).first;
    }
    Sprite& s = sprites[name];
    s.info = known->second.info;
    s.recipe = known->second.recipe;
    return &s;
}
} // namespace

bool Load() {
    StartupClock::Timed timed("art_files");
    ReleaseTextures();
    for (auto& [name, s] : lib().sprites)
        if (s.surface) SDL_FreeSurface(s.surface);
    lib().sprites.clear();
    std::string shipped = std::string(NR_SOURCE_DIR) + "/resources";
    std::error_code ec;
    bool sameFolder = fs::equivalent(shipped, Resources::DataDir(), ec);
    std::vector<std::pair<std::string, std::string>> files;
    if (!sameFolder) ReadFolder(shipped + "/art", files);
    ReadFolder(Resources::DataDir() + "/art", files);
    std::shared_ptr<Shelf>& known = KnownShelf();
    if (!known || known->files != files) {
        // A file the parser refuses is reported and adds nothing; such a shelf is not kept, so the
        // next engine reports it again.
        auto shelf = std::make_shared<Shelf>();
        bool allRead = true;
        for (const auto& [path, text] : files)
            allRead = shelf->book.AddFileText(text, fs::path(path).filename().string(), path) && allRead;
        shelf->files = std::move(files);
        shelf->hasSprites = !shelf->book.Names().empty();
        known = allRead ? shelf : nullptr;
        lib().shelf = std::move(shelf);
    } else {
        lib().shelf = known;
    }
    lib().loaded = true;
    lib().loadedFor = ContentCache::DataDirStamp();
    // Counted across restarts of the engine too, so that a generation is never met twice.
    static uint64_t loads = 0;
    lib().generation = ++loads;
    const bool found = lib().shelf->hasSprites;
    if (!found) Log::Warn("art: no recipes found under {}/art", Resources::DataDir());
    return found;
}

uint64_t Generation() {
    Library& l = lib();
    if (!l.loaded || l.loadedFor != ContentCache::DataDirStamp()) [[unlikely]] Load();
    return l.generation;
}

const SpriteInfo* Find(const std::string& name) {
    if (name.empty()) return nullptr;
    Sprite* s = Resolve(name, true);
    return s ? &s->info : nullptr;
}

bool Has(const std::string& name) {
    EnsureLoaded();
    return lib().shelf->book.Has(name);
}

std::vector<std::string> Names() {
    EnsureLoaded();
    return lib().shelf->book.Names();
}

SDL_Surface* Surface(const std::string& name) {
    Sprite* s = Resolve(name, true);
    if (!s) return nullptr;
    if (!s->drawn) {
        StartupClock::Timed timed("art");
        s->drawn = true;
        try {
            s->surface = art::Render(*s->recipe, s->problems);
        } catch (const std::exception& e) {
            s->problems.push_back(e.what());
        }
        for (const auto& p : s->problems) Log::ErrorOnce("art " + name + ": " + p);
        if (!s->surface) Log::ErrorOnce("art " + name + ": no image could be made: " + SDL_GetError());
    }
    return s->surface;
}

std::vector<std::string> Problems(const std::string& name) {
    Sprite* s = Resolve(name, false);
    if (!s) return {"no recipe named " + name};
    Surface(name);
    std::vector<std::string> out = s->problems;
    if (!s->surface) out.push_back("no image");
    return out;
}

SDL_Texture* Texture(SDL_Renderer* renderer, const std::string& name) {
    if (!renderer) return nullptr;
    if (auto r = lib().textures.find(renderer); r != lib().textures.end())
        if (auto it = r->second.find(name); it != r->second.end()) return it->second;
    // Drawing the sprite may (re)load the recipes, which drops every texture and every sprite
    // (the name given may be a sprite's own): look the cache up only after it, by a copy.
    const std::string key = name;
    SDL_Surface* s = Surface(key);
    SDL_Texture* tex = nullptr;
    if (s) {
        StartupClock::Timed timed("textures");
        tex = SDL_CreateTextureFromSurface(renderer, s);
        if (tex) {
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        } else {
            Log::ErrorOnce("art " + key + ": no texture: " + SDL_GetError());
        }
    }
    lib().textures[renderer][key] = tex; // a failure is remembered too, so it is not retried every frame
    return tex;
}

void ReleaseTextures(SDL_Renderer* renderer) {
    auto it = lib().textures.find(renderer);
    if (it == lib().textures.end()) return;
    for (auto& [name, tex] : it->second)
        if (tex) SDL_DestroyTexture(tex);
    lib().textures.erase(it);
}

void ReleaseTextures() {
    while (!lib().textures.empty()) ReleaseTextures(lib().textures.begin()->first);
}

} // namespace engine::Art
