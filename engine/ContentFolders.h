#pragma once
// Folders searched after the data folder for scenes and object templates. The developer build adds
// its own, so that its scenes and templates are never part of a player's game.
#include <string>
#include <vector>

namespace engine {

class ContentFolders {
public:
    static void Add(const std::string& dir);
    static const std::vector<std::string>& All();
};

} // namespace engine
