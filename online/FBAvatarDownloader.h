#pragma once
// The pictures of the social network's users, by their network id: the friend rows, chat heads
// and boards ask here. A picture the cache does not hold is asked of the network in use (the local
// one draws its users' pictures; nothing is downloaded). The cache keeps at most 50: one more
// empties it before the next lookup.
#include "core/Singleton.h"

#include "engine/Object.h"

#include <map>
#include <optional>
#include <string>

namespace engine {
class Tintable;
}

class FBAvatarDownloader : public Singleton<FBAvatarDownloader> {
public:
    static constexpr size_t MAX_CACHED = 50;

    // Network id -> picture (a sprite name).
    std::map<std::string, std::string> cachedTexture;
    bool isFlushing = false;

    // Shows the user's picture on the image (an interface picture or a sprite); an unknown user leaves it as it is.
    void LoadOrDownloadAvatar(engine::Tintable* ava, const std::string& id);
    // The same for the player's own picture.
    void DownloadAvatar(engine::Tintable* ava, const std::string& userId);
    void FlushCache();
    // The network's path of a user's picture.
    static std::string Getpicture(const std::string& facebookID, std::optional<int> width = std::nullopt,
                                  std::optional<int> height = std::nullopt, const std::string& type = "", bool onlyURL = false);

    bool WantsUpdate() const override { return false; }
};
