#pragma once
// The chat panel, as the back key of the screens that carry it closes it. Chat is not in this
// version yet: the panel is never shown (and the first look says so).
class ChatPanelManager {
public:
    static bool IsShowed();
    // Hides the panel (click sound, dim layer off, hide animation).
    static void OnHideClick();
};
