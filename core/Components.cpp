// The framework's component types, by the names scenes and templates give them. Each class
// describes its fields and methods beside itself (NR_COMPONENT); this list, walked by
// core/Install.cpp's install step, is what registers it: a new component adds its line here.
#include "core/Install.h"

#include "engine/Registry.h"

namespace Localization {
// A list line reaches only its own namespace.
static void RegisterLocalizationComponents() {
    NR_REGISTER(LocalizationManager);
    NR_REGISTER(LocalizedText);
    NR_REGISTER(StartupLanguageLoader);
}
} // namespace Localization

namespace LumoraAPI {
// A list line reaches only its own namespace.
static void RegisterPopupComponents() {
    NR_REGISTER(BasePopup);
    NR_REGISTER(PopupManager);
}
} // namespace LumoraAPI

void RegisterCoreComponents() {
    NR_REGISTER(AdmobController);
    NR_REGISTER(AdOverlayView);
    NR_REGISTER(AdvertisementController);
    NR_REGISTER(AnalysticManager);
    NR_REGISTER(AsynDateTime);
    NR_REGISTER(AutoDisable);
    NR_REGISTER(BaseCode);
    NR_REGISTER(CachedReset);
    NR_REGISTER(CheckingTouch);
    NR_REGISTER(ConfirmPopup);
    NR_REGISTER(ContentScaler);
    NR_REGISTER(CountDownClock);
    NR_REGISTER(CountDownNumber);
    NR_REGISTER(DetectInternetSpeed);
    NR_REGISTER(DialogConfirm);
    NR_REGISTER(DialogRate);
    NR_REGISTER(DontDesTroyObject);
    NR_REGISTER(EShoot);
    NR_REGISTER(FadeText);
    NR_REGISTER(FBRemoteConfigManager);
    NR_REGISTER(FirebaseManager);
    NR_REGISTER(FitScreenManager);
    NR_REGISTER(InfoPopup);
    NR_REGISTER(Loader);
    NR_REGISTER(LoadingController);
    NR_REGISTER(Notification);
    NR_REGISTER(PositionAlign);
    NR_REGISTER(QuestionPopup);
    NR_REGISTER(QXFrameRateLimit);
    NR_REGISTER(RollObject);
    NR_REGISTER(ScrollRectMovement);
    NR_REGISTER(SetLayer);
    NR_REGISTER(SetScrollFor189);
    NR_REGISTER(Share);
    NR_REGISTER(SoundFollow);
    NR_REGISTER(SoundManager);
    NR_REGISTER(StartupLoading);
    NR_REGISTER(TavAnalytic);
    NR_REGISTER(TimeFromToGoogle);
    NR_REGISTER(UIButtonLayout);
    NR_REGISTER(UIDialogMessage);
    NR_REGISTER(UITab);
    NR_REGISTER(UIWating);
    NR_REGISTER(UpdateTextValue);
    NR_REGISTER(WaitScene);
    NR_REGISTER(WQDebug);
    NR_REGISTER(ZelvoController);
    Localization::RegisterLocalizationComponents();
    LumoraAPI::RegisterPopupComponents();
}
