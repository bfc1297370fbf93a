#pragma once
// The rate-us popup: five stars; the fifth marks the game rated ("RateGame" 1) and opens the
// game's store page. Any choice thanks the player and goes on to the level map, once.
#include "core/SingletonPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

class DialogRate : public LumoraAPI::SingletonPopup<DialogRate> {
public:
    static constexpr const char* PREF_RATE_GAME = "RateGame";
    // Setting with the store page's address; "{0}" stands for the application id.
    static constexpr const char* STORE_PAGE_SETTING = "storePageUrl";
    static constexpr const char* DEFAULT_STORE_PAGE = "https://play.google.com/store/apps/details?id={0}";
    static constexpr const char* NEXT_SCENE = "ChoseLevel";

    std::vector<engine::Ref<engine::Image>> btnStar;
    // [0] the question, [1] the thanks.
    std::vector<engine::Ref<engine::Text>> content;
    bool isClicked = false;
    // The lit star.
    std::string activeSpr;

    // Brings the popup up as an overlay (the win screens call this instead of going on). The only
    // way to show it: beside the base's Show, whose arguments all have defaults, Show() would be
    // ambiguous.
    void Show();
    // Bound to the five stars, index 0 to 4.
    void OnClick(int index);
    // The store page of this game.
    static std::string StorePageUrl();

    void OnDisable() override;

private:
    void GoToLevelMap();
    bool leaving_ = false;
};
