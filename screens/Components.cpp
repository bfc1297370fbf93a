// The screens' component types, by the names scenes and templates give them. Each class describes
// its fields and methods beside itself (NR_COMPONENT); this list, walked by screens/Install.cpp's
// install step, is what registers it: a new component adds its line here.
#include "screens/Install.h"

#include "engine/Registry.h"

void RegisterScreensComponents() {
    NR_REGISTER(AboutUs);
    NR_REGISTER(ButtonController);
    NR_REGISTER(ButtonHomeController);
    NR_REGISTER(ChoselevelManager);
    NR_REGISTER(ConfigDifficulCampaign);
    NR_REGISTER(ConfigEndless);
    NR_REGISTER(DialogEndless);
    NR_REGISTER(DialogPauseAds);
    NR_REGISTER(EventBackButton);
    NR_REGISTER(EventClickButton);
    NR_REGISTER(EventController);
    NR_REGISTER(GoldDoubleView);
    NR_REGISTER(HomeController);
    NR_REGISTER(LevelChontroller);
    NR_REGISTER(LevelItem);
    NR_REGISTER(LosePopup);
    NR_REGISTER(ModeCampaign);
    NR_REGISTER(ModeTxt);
    NR_REGISTER(NumStarView);
    NR_REGISTER(RollNumber);
    NR_REGISTER(Score);
    NR_REGISTER(StarOfLevel);
    NR_REGISTER(TimeController);
    NR_REGISTER(UIChooseLanguage);
    NR_REGISTER(UIChooseLevel);
    NR_REGISTER(UIDoubleGold);
    NR_REGISTER(UIEndgameController);
    NR_REGISTER(UIEndlessManager);
    NR_REGISTER(UIEndlessWin);
    NR_REGISTER(UIEndSpecialMode);
    NR_REGISTER(UIGameplay);
    NR_REGISTER(UILevelSpecial);
    NR_REGISTER(UILevelSpecialItem);
    NR_REGISTER(UIMenuIpad);
    NR_REGISTER(UIPause);
    NR_REGISTER(UIRecommendInGame);
    NR_REGISTER(UISaveMe);
    NR_REGISTER(UIService);
    NR_REGISTER(UISetting);
    NR_REGISTER(WinPopup);
}
