// A template is compiled once and its copies are built from that; what they hold must be exactly
// what building the same template from its JSON gives, for every template the game and the tests
// ship, the broken ones too.
#include "helpers/EngineTest.h"

#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <filesystem>

using namespace engine;

namespace {

std::vector<std::string> TemplateNames(const std::string& dataDir) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    const fs::path root = fs::path(dataDir) / "templates";
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && e.path().extension() == ".json") {
            fs::path rel = fs::relative(e.path(), root);
            rel.replace_extension();
            names.push_back(rel.generic_string());
        }
    std::sort(names.begin(), names.end());
    return names;
}

std::string Written(const SceneObject* go) {
    if (!go) return "(none)";
    WriteContext ctx;
    ctx.root = go;
    return Builder::Serialize(go, ctx).dump();
}

class TemplateCopies : public EngineTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TemplateCopies, HoldWhatTheFileDescribes) {
    const std::string dataDir = GetParam();
    Resources::SetDataDir(dataDir);
    // Nothing wakes under a switched-off holder, so both copies are exactly as built.
    SceneObject* holder = World::Instance().CreateObject("Holder", nullptr, false);
    const std::vector<std::string> names = TemplateNames(dataDir);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const Template* tmpl = Resources::LoadTemplate(name);
        if (!tmpl) continue; // unreadable: no copy either way
        SceneObject* planned = Instantiate(tmpl, holder->transform());
        SceneObject* fromFile = Builder::BuildObject(tmpl->root, holder->transform(), "templates/" + name + ".json");
        EXPECT_EQ(Written(planned), Written(fromFile)) << name;
        // A second copy comes from the same compiled form and must not differ from the first.
        SceneObject* again = Instantiate(tmpl, Vec3{1, 2, 0}, 30, holder->transform());
        ASSERT_NE(again, nullptr) << name;
        EXPECT_NEAR(again->transform()->position().x, 1, 1e-4f) << name;
        EXPECT_NEAR(again->transform()->rotation(), 30, 1e-3f) << name;
        for (SceneObject* go : {planned, fromFile, again})
            if (go) World::Instance().DestroyImmediate(go);
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedAndTest, TemplateCopies,
                         ::testing::Values(NR_SOURCE_DIR "/resources", NR_TEST_DIR "/data"),
                         [](const auto& info) { return info.index == 0 ? std::string("Game") : std::string("Tests"); });

} // namespace
