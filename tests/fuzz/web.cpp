// Answers of web servers: the first line is the answer's date header, the rest its body. The
// world-time ticker, the trusted clock and a download of JSON records all read the same answer.
#include "FuzzSetup.h"

#include "core/AsynDateTime.h"
#include "core/GameSettings.h"
#include "core/ListUtils.h"
#include "core/TimeFromToGoogle.h"
#include "core/Util.h"

#include "engine/SceneObject.h"
#include "engine/Web.h"

#include <map>

namespace {
std::string dateHeader, body;
}

NR_FUZZ_TARGET(const uint8_t* data, size_t size) {
    NR_FUZZ_SETUP();
    static const bool transport = [] {
        GameSettings::Set(GameSettings::TIME_SERVER_URL, "https://time.fuzz/");
        engine::Web::SetTransport([](const engine::WebRequest&) {
            engine::WebResponse r;
            r.status = 200;
            r.headers.emplace_back("date", dateHeader);
            r.body = body;
            return r;
        });
        return true;
    }();
    (void)transport;
    std::string text = fuzz::Text(data, size);
    size_t line = text.find('\n');
    dateHeader = text.substr(0, line);
    body = line == std::string::npos ? std::string() : text.substr(line + 1);

    engine::World::Instance().BeginScene("Fuzz");
    engine::Prefs::DeleteAll(); // the trusted clock checks only while undecided
    AsynDateTime::Instance()->AsynInternetTime();
    engine::SceneObject* host = engine::SceneObject::Create("Host");
    host->AddComponent<TimeFromToGoogle>();
    auto* c = host->AddComponent<engine::Component>();
    c->StartRoutine(Util::DownloadTxt<std::vector<int>>("https://data.fuzz/list", nullptr, nullptr));
    c->StartRoutine(Util::DownloadTxt<std::map<std::string, float>>("https://data.fuzz/table", nullptr, nullptr));
    for (int i = 0; i < 4; ++i) engine::World::Instance().Step();
    if (auto users = engine::Resources::ParseJson(body, "users")) ListUtils::SortAndCutTopUser(*users);
    engine::Web::AbortAll();
    fuzz::ClearWorld();
    return 0;
}
