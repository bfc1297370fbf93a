// What is parsed from templates, scenes and data files is kept across restarts of the engine, but
// only for the very same text: an edit between two runs of the same process is always seen, and a
// broken file is reported on every read, not only the first.
#include "helpers/EngineTest.h"
#include "helpers/LogCapture.h"
#include "helpers/ScratchDir.h"

#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"

#include <filesystem>
#include <fstream>
#include <functional>

using namespace engine;

namespace {

namespace fs = std::filesystem;

class ContentCacheTest : public EngineTest {
protected:
    fs::path dir = ScratchDir("content-cache");

    void SetUp() override {
        EngineTest::SetUp();
        fs::create_directories(dir / "templates");
        fs::create_directories(dir / "scenes");
        fs::create_directories(dir / "data");
        Restart();
    }
    // A fresh engine on the scratch folder, as a new level run in the same process starts.
    void Restart() {
        EngineContext::Restart();
        Resources::SetDataDir(dir.string());
        Prefs::OpenInMemory();
    }
    void Write(const fs::path& file, const std::string& text) { std::ofstream(dir / file, std::ios::trunc) << text; }
};

// How each kind of file is written with a given name inside, and what the engine reads back.
struct Kind {
    const char* what;
    fs::path file;
    std::function<std::string(const std::string&)> text;
    std::function<std::string()> read; // empty when the file could not be used
};

std::vector<Kind> Kinds() {
    return {
        {"template", "templates/Box.json",
         [](const std::string& name) {
             return R"({"name": ")" + name + R"(", "components": [{"type": "BoxCollider2D", "size": [2, 3]}]})";
         },
         [] {
             SceneObject* go = InstantiateTemplate("Box");
             return go ? go->name() : std::string();
         }},
        {"scene", "scenes/Room.json",
         [](const std::string& name) { return R"({"name": "Room", "objects": [{"name": ")" + name + R"("}]})"; },
         [] {
             if (!SceneLoader::Instance().LoadNow("Room")) return std::string();
             for (const char* name : {"AAA", "BBB"})
                 if (SceneObject::Find(name)) return std::string(name);
             return std::string("(nothing)");
         }},
        {"data file", "data/Settings.json",
         [](const std::string& name) { return R"({"name": ")" + name + R"("})"; },
         [] {
             const Json* j = Resources::LoadJson("Settings");
             return j ? (*j)["name"].get<std::string>() : std::string();
         }},
    };
}

TEST_F(ContentCacheTest, EachRunReadsTheTextTheFileHoldsThen) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.what);
        Write(kind.file, kind.text("AAA"));
        Restart();
        EXPECT_EQ(kind.read(), "AAA");
        Restart();
        EXPECT_EQ(kind.read(), "AAA") << "the same text again";
        // The same length and the same moment as the first: only the text tells them apart.
        Write(kind.file, kind.text("BBB"));
        Restart();
        EXPECT_EQ(kind.read(), "BBB");
        Write(kind.file, kind.text("AAA"));
        Restart();
        EXPECT_EQ(kind.read(), "AAA") << "back to the first text";

        Write(kind.file, kind.text("AAA").substr(1));
        for (int run = 0; run < 2; ++run) {
            Restart();
            LogCapture log;
            EXPECT_EQ(kind.read(), "");
            EXPECT_TRUE(log.Has("malformed JSON")) << "reported on run " << run;
        }
        Write(kind.file, kind.text("BBB"));
        Restart();
        EXPECT_EQ(kind.read(), "BBB") << "mended";
    }
}

TEST_F(ContentCacheTest, CopiesOfAKeptTemplateAreWholeInEveryRun) {
    Write("templates/Box.json", Kinds()[0].text("Box"));
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        Restart();
        const Template* tmpl = Resources::LoadTemplate("Box");
        ASSERT_NE(tmpl, nullptr);
        // A copy built from the compiled form and one built from the JSON hold the same.
        SceneObject* planned = Instantiate(tmpl);
        SceneObject* fromFile = Builder::BuildObject(tmpl->root, nullptr, "templates/Box.json");
        ASSERT_NE(planned, nullptr);
        ASSERT_NE(fromFile, nullptr);
        WriteContext a, b;
        a.root = planned;
        b.root = fromFile;
        EXPECT_EQ(Builder::Serialize(planned, a).dump(), Builder::Serialize(fromFile, b).dump());
        // The cache's own copies are dropped while this run still builds from the template.
        Resources::ClearCache();
        EXPECT_NE(Instantiate(tmpl), nullptr);
    }
}

} // namespace
