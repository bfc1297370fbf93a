#pragma once
// The path of a social-network user's picture, as the level map's friends and the world boss's
// board ask for it: "/" + id + "/picture", and "?g" with each part that is given.
#include <optional>
#include <string>

std::string SocialPicturePath(const std::string& userId, std::optional<int> width, std::optional<int> height,
                              const std::string& type, bool onlyURL);
