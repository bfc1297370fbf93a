#include "online/ChatPanelManager.h"

#include "core/MissingOwner.h"

bool ChatPanelManager::IsShowed() {
    MissingOwner::Called("the chat", "ChatPanelManager::isShowed");
    return false;
}

void ChatPanelManager::OnHideClick() { MissingOwner::Called("the chat", "ChatPanelManager::OnHideClick"); }
