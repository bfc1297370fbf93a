// Listeners added through an event trigger hear the finger on their object and nowhere else.
#include "engine/ui/UiTestHelpers.h"

#include "core/QXUtils.h"

#include "engine/ui/Image.h"

#include <string>
#include <vector>

using namespace engine;

class TriggerListenerTest : public UiTest {};

TEST_F(TriggerListenerTest, TapsReachTheEntriesForTheirKind) {
    SceneObject* canvas = MakeCanvas("Canvas");
    SceneObject* box = MakeBox("Box", canvas, {200, 200}, {100, 100});
    box->AddComponent<Image>();
    std::vector<std::string> heard;
    EventTrigger* clicks =
        QXUtils::AddTriggerListener<std::string>(box, EventTriggerType::PointerClick, [&](std::string s) { heard.push_back(s); }, "click");
    EventTrigger* downs = QXUtils::AddTriggerListener(box, EventTriggerType::PointerDown, [&](PointerEvent* e) {
        ASSERT_NE(e, nullptr);
        heard.push_back("down");
    });
    ASSERT_NE(clicks, nullptr);
    EXPECT_NE(clicks, downs); // each call adds its own trigger
    ASSERT_EQ(clicks->triggers.size(), 1u);
    EXPECT_EQ(clicks->triggers[0].eventID, EventTriggerType::PointerClick);
    Frames(1);

    Tap({600, 900}); // away from the box
    EXPECT_TRUE(heard.empty());
    Tap({210, 190});
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "click"}));
    EXPECT_EQ(QXUtils::AddTriggerListener(nullptr, EventTriggerType::PointerClick, nullptr), nullptr);
}
