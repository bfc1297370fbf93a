// The screen logger's text reaches the frame as one big label, and only while its switch is on.
#include "CoreTest.h"

#include "core/WQDebug.h"

#include "engine/DrawList.h"
#include "engine/RenderSystem.h"

#include <vector>

namespace {
std::vector<const engine::DrawItem*> DrawnTexts() {
    std::vector<const engine::DrawItem*> out;
    if (!engine::RenderSystem::RenderOffscreen()) return out;
    for (const engine::DrawItem& item : engine::DrawList::Current().Items())
        if (item.text) out.push_back(&item);
    return out;
}
} // namespace

class ScreenLoggerTest : public CoreTest {};

TEST_F(ScreenLoggerTest, SwitchedOnLinesDrawAsOneLabelOverTheScreen) {
    WQDebug::Instance()->enableLog = true;
    WQDebug::LogMessage("buy start");
    WQDebug::LogMessage("buy done");
    Frames(1);
    auto texts = DrawnTexts();
    ASSERT_EQ(texts.size(), 1u);
    const engine::DrawItem& item = *texts[0];
    EXPECT_TRUE(item.screenSpace);
    EXPECT_EQ(item.text->text, "\nbuy start\nbuy done");
    EXPECT_EQ(item.text->style.fontSize, 40);
    // 10 px in from the top-left, reaching the right and bottom edges.
    EXPECT_EQ(item.text->rect, (engine::Rect{10, 0, 710, 1270}));

    WQDebug::LogMessage("wave 2");
    Frames(1);
    texts = DrawnTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text->text, "\nbuy start\nbuy done\nwave 2");
}

TEST_F(ScreenLoggerTest, SwitchedOffDrawsNothing) {
    for (int i = 0; i < 20; ++i) WQDebug::LogMessage("line", i % 3 == 0, false);
    Frames(2);
    EXPECT_TRUE(DrawnTexts().empty());
}
