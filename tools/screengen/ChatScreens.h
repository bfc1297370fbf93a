#pragma once
// The chat: the panel with its channel tabs, chat heads, channels, friends tab and emotion picker;
// the rows of messages, challenges, friends and friend requests; the challenge's bet popup; the
// home screen's chat button; and the quick chat of a versus match.
#include "tools/screengen/UiJson.h"

#include <map>
#include <string>

namespace screengen {

// The home screen's chat button, on its canvas.
void AddChatEntry(Node& canvas);
// The panel's object in a scene that shows the chat (located Home or Multiplayer).
J ChatPanelObject(const std::string& screenLocate);
// The quick chat of a versus match, as an object of the play scene.
J QuickChatObject(int players);

// Relative path under resources/ -> file text.
void ChatFiles(std::map<std::string, std::string>& files);

} // namespace screengen
