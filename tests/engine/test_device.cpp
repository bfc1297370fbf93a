/*
 * Checks what the engine reports about the machine it runs on: the system language, a lasting
 * identifier, network reachability, the opening of web pages and a few platform facts. Device is
 * used through static calls, so a setting made in one step still holds for the later steps of a
 * test, and their order matters. The identifier test also works through the preferences, where the
 * id is stored, and the language test changes the environment of the process and puts it back.
 */
#include "engine/Device.h"
#include "engine/Prefs.h"

#include "helpers/EngineTest.h"

#include <cstdlib>

using engine::Device;

class DeviceTest : public EngineTest {};

TEST_F(DeviceTest, LocaleNamesTheGameLanguage) {
    // Encoding and modifier do not change the answer, and a hyphen serves like an underscore. For
    // Chinese the region or script decides: TW, HK and MO give the traditional form, while plain
    // zh, CN and SG do not. An unlisted language such as nl gives Unknown, not English.
    struct Case { const char* locale; const char* language; };
    for (Case c : {Case{"pt_BR.UTF-8", "Portuguese"}, Case{"ja_JP.UTF-8", "Japanese"}, Case{"zh_CN.UTF-8", "Chinese"},
                   Case{"zh", "Chinese"}, Case{"zh_SG.GB2312", "Chinese"}, Case{"zh_Hans_CN", "Chinese"},
                   Case{"zh_TW", "ChineseTraditional"}, Case{"zh_HK.UTF-8", "ChineseTraditional"},
                   Case{"zh_MO", "ChineseTraditional"}, Case{"zh-tw", "ChineseTraditional"},
                   Case{"zh_Hant_TW.UTF-8", "ChineseTraditional"}, Case{"zh_TW@stroke", "ChineseTraditional"},
                   Case{"id_ID", "Indonesian"}, Case{"th_TH.UTF-8", "Thai"}, Case{"tr", "Turkish"},
                   Case{"de_DE@euro", "German"}, Case{"en_US.UTF-8", "English"}, Case{"nl_NL.UTF-8", "Unknown"},
                   Case{"C", "Unknown"}, Case{"POSIX", "Unknown"}, Case{"", "Unknown"}})
        EXPECT_EQ(Device::LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST_F(DeviceTest, SystemLanguageFollowsLocaleVariablesInOrder) {
    // Pointers from getenv may go stale once setenv or unsetenv runs, so the texts are copied
    // before the first change. After that, keep just tells an unset variable from an empty one.
    const char* keep[] = {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
    std::string saved[3];
    for (int i = 0; i < 3; ++i) saved[i] = keep[i] ? keep[i] : "";
    setenv("LANG", "fr_FR.UTF-8", 1);
    unsetenv("LC_MESSAGES");
    unsetenv("LC_ALL");
    // Each step adds a stronger variable while the weaker ones stay set: LC_MESSAGES beats LANG,
    // and LC_ALL beats both.
    EXPECT_EQ(Device::SystemLanguage(), "French");
    setenv("LC_MESSAGES", "ko_KR.UTF-8", 1);
    EXPECT_EQ(Device::SystemLanguage(), "Korean");
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    EXPECT_EQ(Device::SystemLanguage(), "Russian");
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (int i = 0; i < 3; ++i) {
        if (keep[i]) setenv(names[i], saved[i].c_str(), 1);
        else unsetenv(names[i]);
    }
}

TEST_F(DeviceTest, DeviceIdIsAUuidKeptInThePreferences) {
    std::string id = Device::DeviceUniqueIdentifier();
    // An assertion, since the next line indexes into the text. With groups of 8-4-4-4-12 digits
    // and four hyphens the length is 36, and the third group starts at 8+1+4+1 = 14.
    ASSERT_EQ(id.size(), 36u);
    EXPECT_EQ(id[14], '4'); // version 4
    EXPECT_EQ(Device::DeviceUniqueIdentifier(), id);
    EXPECT_EQ(engine::Prefs::GetString(Device::DEVICE_ID_KEY), id);
    // A stored text that is no valid id is replaced by a fresh one instead of being handed out.
    engine::Prefs::SetString(Device::DEVICE_ID_KEY, "not-an-id");
    std::string fresh = Device::DeviceUniqueIdentifier();
    EXPECT_NE(fresh, "not-an-id");
    EXPECT_EQ(fresh.size(), 36u);
}

TEST_F(DeviceTest, ReachabilitySettingWinsOverTheProbe) {
    EXPECT_TRUE(Device::IsInternetReachable());
    Device::SetProbeResult(false);
    EXPECT_FALSE(Device::IsInternetReachable());
    // The probe still says false here, so the true answer below can come from the setting alone.
    Device::SetReachabilitySetting(true);
    EXPECT_TRUE(Device::IsInternetReachable());
}

TEST_F(DeviceTest, OpensOnlyWebPages) {
    std::vector<std::string> opened;
    // The handler refers to a local vector, so it must not outlive this test; setting nullptr
    // below drops it.
    Device::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
    EXPECT_TRUE(Device::OpenURL("https://store.test/app"));
    EXPECT_FALSE(Device::OpenURL("market://details?id=x"));
    EXPECT_FALSE(Device::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(Device::OpenURL("https://a.test/ --option"));
    EXPECT_FALSE(Device::OpenURL("-https://a.test"));
    // Refused addresses return false without reaching the handler.
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.test/app"});
    // Headless without a handler: logged, not opened.
    Device::SetOpenUrlHandler(nullptr);
    EXPECT_TRUE(Device::OpenURL("https://store.test/app"));
}

TEST_F(DeviceTest, PlatformFacts) {
    EXPECT_EQ(Device::PlatformName(), "Linux");
    EXPECT_FALSE(Device::IsMobilePlatform());
    // Only a run started as a developer run is one, and only in the developer build.
    EXPECT_FALSE(Device::IsDevelopmentBuild());
    Device::SetDevelopmentRun(true);
#ifdef NR_DEVELOPMENT
    EXPECT_TRUE(Device::IsDevelopmentBuild());
#else
    EXPECT_FALSE(Device::IsDevelopmentBuild());
#endif
    EXPECT_GT(Device::ScreenWidth(), 0);
    // The default screen is upright, taller than wide.
    EXPECT_GT(Device::ScreenHeight(), Device::ScreenWidth());
}
