/*
 * Checks what the facade tells the attribution service, how a purchase also goes to an event
 * server, and how the facade decides whether the internet is reachable. Settings are put in place
 * before the facade is created, since it acts on them as it starts. Web requests are collected in
 * a list and answered by a replaceable function, and they leave from the frame loop, so tests step
 * frames before reading results.
 */
#include "CoreTest.h"
#include "helpers/LogCapture.h"

#include "core/BaseCode.h"

#include "engine/SceneObject.h"

using engine::SceneObject;

class AttributionTest : public CoreTest {
protected:
    BaseCode* Facade() {
        BaseCode* facade = SceneObject::Create("BaseCode")->AddComponent<BaseCode>();
        // One frame lets the facade start, which also starts the attribution service.
        Frames(1);
        return facade;
    }
    // Needs at least one sent event, as back() on an empty list is undefined.
    const AttributionEvent& LastEvent() { return AttributionService::Instance().SentEvents().back(); }
    using Params = std::vector<std::pair<std::string, std::string>>;
};

TEST_F(AttributionTest, EventsCarryTheirParameters) {
    BaseCode* facade = Facade();
    EXPECT_TRUE(AttributionService::Instance().IsStarted());
    EXPECT_EQ(AttributionService::Instance().AppId(), " com.cobaltvortex.starskirmish.nebularaider");

    facade->LogLevelAchieved("20");
    EXPECT_EQ(LastEvent().name, "af_level_achieved");
    // Params is a list of pairs, so the order of the parameters is checked as well as their
    // values.
    EXPECT_EQ(LastEvent().parameters, (Params{{"af_level", "20"}}));

    facade->LogTutorialCompletion();
    EXPECT_EQ(LastEvent().name, "af_tutorial_completion");
    EXPECT_EQ(LastEvent().parameters, (Params{{"af_success", "true"},
                                              {"af_tutorial_id", "LevelTutorialBoss"},
                                              {"af_tutorial_content", "Xong Tutorial"}}));
}

TEST_F(AttributionTest, PurchaseWithoutEventHostIsOnlyLogged) {
    BaseCode* facade = Facade();
    LogCapture log;
    facade->LogPurchaseEvent("0.99", "$", "1", "cobaltvortex.crystal199");
    Frames(2);
    EXPECT_EQ(LastEvent().name, "af_purchase");
    EXPECT_EQ(LastEvent().parameters, (Params{{"af_revenue", "0.99"},
                                              {"af_currency", "$"},
                                              {"af_quantity", "1"},
                                              {"af_content_id", "cobaltvortex.crystal199"}}));
    // The names shift between the two reports: the content ID becomes event_name, the quantity
    // becomes value and the revenue becomes price. The currency is not included.
    EXPECT_TRUE(Logged(R"({"event_name":"cobaltvortex.crystal199","value":"1","price":"0.99"})"));
    // A purchase is routine: nothing of it reads as a fault in the log.
    EXPECT_TRUE(log.Has("[info]", "cobaltvortex.crystal199"));
    EXPECT_FALSE(log.Has("[error]", "cobaltvortex.crystal199"));
    // Without a host the purchase still reaches the attribution service, but no web request is
    // made.
    EXPECT_TRUE(requests.empty());
}

TEST_F(AttributionTest, PurchaseIsPostedToTheEventServerWhenAHostIsSet) {
    GameSettings::Set(GameSettings::EVENT_HOST, "events.nebula.test");
    answer = [](const engine::WebRequest&) {
        engine::WebResponse ok;
        ok.status = 200;
        return ok;
    };
    BaseCode* facade = Facade();
    facade->LogPurchaseEvent("0.99", "$", "1", "cobaltvortex.crystal199");
    EXPECT_TRUE(requests.empty()); // sent from the frame loop, never inside the call
    Frames(2);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, engine::WebMethod::Post);
    // A bare host is completed with the https scheme and the script path.
    EXPECT_EQ(requests[0].url, "https://events.nebula.test/events.php");
    EXPECT_EQ(requests[0].body, R"({"event_name":"cobaltvortex.crystal199","value":"1","price":"0.99"})");
    EXPECT_EQ(requests[0].contentType, "application/json");
    EXPECT_LE(requests[0].timeoutSeconds, engine::Web::MAX_TIMEOUT);
    EXPECT_TRUE(Logged("Form upload complete!"));
}

TEST_F(AttributionTest, FailedUploadIsLoggedAndNotRetried) {
    GameSettings::Set(GameSettings::EVENT_HOST, "events.nebula.test");
    BaseCode* facade = Facade();
    facade->LogPurchaseEvent("1.99", "$", "2", "pack");
    // More frames than one upload needs, so that a retry would have time to appear in the count.
    Frames(5);
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_TRUE(Logged("event upload failed: offline in tests"));
}

TEST_F(AttributionTest, EventHostMustBeAPlainHost) {
    // Another scheme, a path with a query, or a space makes the whole address empty, which leaves
    // nothing to post to.
    for (std::string host : {"http://events.test", "events.test/path?x=1", "evil host"}) {
        GameSettings::Set(GameSettings::EVENT_HOST, host);
        EXPECT_EQ(BaseCode::EventServerUrl(), "") << host;
    }
    // An https prefix and a closing slash are tolerated, and the result has no doubled slash.
    GameSettings::Set(GameSettings::EVENT_HOST, "https://events.test/");
    EXPECT_EQ(BaseCode::EventServerUrl(), "https://events.test/events.php");
}

TEST_F(AttributionTest, DeveloperKeyIsNeverLogged) {
    GameSettings::Set(GameSettings::ATTRIBUTION_DEV_KEY, "k3yK3yk3yK3yk3yK3yk3yK");
    Facade();
    // Proves that the key was really taken over; without this, its absence from the log would mean
    // nothing.
    EXPECT_TRUE(AttributionService::Instance().HasDeveloperKey());
    EXPECT_FALSE(Logged("k3yK3yk3yK3yk3yK3yk3yK"));
}

TEST_F(AttributionTest, InternetProbeResult) {
    struct Case { bool networkError; long status; bool reachable; };
    // An answer alone is not enough: status 503 counts as unreachable just like a broken
    // connection, while 200 counts as reachable.
    for (Case c : {Case{false, 200, true}, Case{false, 503, false}, Case{true, 0, false}}) {
        GameSettings::Set(GameSettings::INTERNET_PROBE_URL, "https://probe.test/");
        // The case is captured by value because the function stays stored in answer after this
        // pass of the loop.
        answer = [c](const engine::WebRequest&) {
            engine::WebResponse r = c.networkError ? engine::WebResponse::NetworkError("down") : engine::WebResponse{};
            r.status = c.status;
            return r;
        };
        BaseCode* facade = Facade();
        Frames(2);
        EXPECT_EQ(facade->isHaveInternet, c.reachable) << c.status;
        // The probe's result is also passed to the device state, so other code sees the same
        // answer as the facade.
        EXPECT_EQ(engine::Device::IsInternetReachable(), c.reachable);
        EXPECT_TRUE(Logged(c.reachable ? "Connection True" : "Connection False"));
        // Removes the facade so that the next pass starts a new one, which probes again.
        engine::World::Instance().Reset();
    }
}

// No probe address is set, so the facade takes the setting's value as it starts and sends no
// request.
TEST_F(AttributionTest, WithoutProbeServerTheReachabilitySettingDecides) {
    GameSettings::Set(GameSettings::INTERNET_REACHABLE, "false");
    BaseCode* facade = Facade();
    EXPECT_FALSE(facade->isHaveInternet);
    EXPECT_TRUE(requests.empty());
}
