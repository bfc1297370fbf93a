/*
 * Puts a user's picture on an image by way of a small cache from network id to sprite name, asking
 * the social network in use when the cache has no entry.
 */
#include "online/FBAvatarDownloader.h"

#include "core/SocialPicture.h"
#include "online/SocialNetwork.h"

#include "engine/Registry.h"
#include "engine/Tintable.h"

NR_COMPONENT(FBAvatarDownloader) { type.Field("isFlushing", &FBAvatarDownloader::isFlushing); }

void FBAvatarDownloader::LoadOrDownloadAvatar(engine::Tintable* ava, const std::string& id) {
    // Must come before the lookup: clearing the map afterwards would leave the iterator dangling.
    // With 51 entries held, this call empties them all, even if the id asked for was among them.
    FlushCache();
    if (id.empty()) return;
    auto it = cachedTexture.find(id);
    if (it == cachedTexture.end()) {
        std::string picture = SocialNetwork::Current().PictureOf(id);
        // An id without a picture is not cached, so the network is asked again next time.
        if (picture.empty()) return;
        it = cachedTexture.emplace(id, std::move(picture)).first;
    }
    if (ava) ava->SetSpriteName(it->second);
}

void FBAvatarDownloader::DownloadAvatar(engine::Tintable* ava, const std::string& userId) { LoadOrDownloadAvatar(ava, userId); }

void FBAvatarDownloader::FlushCache() {
    if (cachedTexture.size() > MAX_CACHED) cachedTexture.clear();
}

std::string FBAvatarDownloader::Getpicture(const std::string& facebookID, std::optional<int> width, std::optional<int> height,
                                           const std::string& type, bool onlyURL) {
    return SocialPicturePath(facebookID, width, height, type, onlyURL);
}
