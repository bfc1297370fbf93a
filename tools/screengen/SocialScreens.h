#pragma once
// The social screens: the nickname popup, the sign-in popup and the sign-in reward panel, the
// home screen's entries to them, and the scene of the boards built of world objects.
#include "tools/screengen/UiJson.h"

#include <map>
#include <string>

namespace screengen {

// The home screen's social buttons, on its canvas, and the object whose methods they call.
void AddSocialEntries(Node& canvas);
J SocialEntryObject();

// Relative path under resources/ -> file text.
void SocialFiles(std::map<std::string, std::string>& files);

} // namespace screengen
