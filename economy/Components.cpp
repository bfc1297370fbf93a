// The economy's component types, by the names scenes and templates give them. Each class describes
// its fields and methods beside itself (NR_COMPONENT); this list, walked by economy/Install.cpp's
// install step, is what registers it: a new component adds its line here.
#include "economy/Install.h"

#include "engine/Registry.h"

// Takes just the class names: no component's header is included here, so NR_REGISTER has to manage
// with the name alone. The odd spellings (AchivermentManager, WeekyQuestPanel) are part of the
// contract, because scenes and templates look the types up by them; correcting one here means
// changing it there too. The lines run alphabetically without regard to case, which makes a
// missing or doubled entry easy to spot.
void RegisterEconomyComponents() {
    NR_REGISTER(AchivementController);
    NR_REGISTER(AchivementModel);
    NR_REGISTER(AchivementNotiController);
    NR_REGISTER(AchivermentManager);
    NR_REGISTER(ButtonEvent);
    NR_REGISTER(BuyStartPack);
    NR_REGISTER(CollectVip);
    NR_REGISTER(ConvertCrystal);
    NR_REGISTER(CountTimeBestSale);
    NR_REGISTER(DailyQuestManager);
    NR_REGISTER(DailyTaskController);
    // A line stands for a class and not for a source file: economy/DailyTaskManager.cpp describes
    // this type as well as DailyTaskController and DailyTaskView, and the three are registered
    // separately.
    NR_REGISTER(DailyTaskManager);
    NR_REGISTER(DailyTaskView);
    NR_REGISTER(DialogBuyItem);
    NR_REGISTER(DialogEventGAme);
    NR_REGISTER(DialogGetVipPoint);
    NR_REGISTER(DialogInapp);
    NR_REGISTER(DialogItemManager);
    NR_REGISTER(DialogSaleItem);
    NR_REGISTER(ExchangeAward);
    NR_REGISTER(HandleAward);
    NR_REGISTER(HomeOffers);
    NR_REGISTER(InappBestSale);
    NR_REGISTER(InappButton);
    NR_REGISTER(InAppManager);
    NR_REGISTER(InappSaleController);
    NR_REGISTER(ItemController);
    NR_REGISTER(ItemQuestController);
    NR_REGISTER(ItemRewardAll);
    // Described in economy/DailyQuestManager.cpp beside DailyQuestManager. It exposes no fields or
    // methods there, yet needs its line to be creatable from a scene.
    NR_REGISTER(LoadDataJson);
    NR_REGISTER(Manager);
    NR_REGISTER(ManagerGift);
    NR_REGISTER(QuestItem);
    NR_REGISTER(SalePackRecommender);
    NR_REGISTER(ShowAward);
    NR_REGISTER(SpinController);
    NR_REGISTER(StartPackController);
    NR_REGISTER(SubscriptionManager);
    NR_REGISTER(TimeDelaySpin);
    NR_REGISTER(TimeEvent);
    NR_REGISTER(TopEvent);
    NR_REGISTER(TxtDiscount);
    NR_REGISTER(UIBestSale);
    NR_REGISTER(UIChestController);
    NR_REGISTER(UIDailyGift);
    NR_REGISTER(UIDailyGiftNew);
    NR_REGISTER(UIDailyQuest);
    NR_REGISTER(UIDialogBuyItem);
    NR_REGISTER(UIDialogGiftCode);
    NR_REGISTER(UIDialogHelpVip);
    NR_REGISTER(UIElementSale);
    NR_REGISTER(UIElementStartpack);
    NR_REGISTER(UIFirstOpenGiftCode);
    NR_REGISTER(UIItemChest);
    NR_REGISTER(UILiveOps);
    NR_REGISTER(UIQuest);
    NR_REGISTER(UIRecommendStartpack);
    NR_REGISTER(UIRewardAll);
    NR_REGISTER(UiSubscription);
    NR_REGISTER(VipController);
    NR_REGISTER(VipShow);
    NR_REGISTER(WeekyQuestManager);
    NR_REGISTER(WeekyQuestPanel);
}
