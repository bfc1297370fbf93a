// The restore-or-keep popup as the game ships it ("Popups/SavedGamePopup"), opened through the
// popup framework and answered with its own buttons.
#include "BuildPaths.h"
#include "state/SavedGamePopup.h"
#include "state/StateTest.h"

#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <optional>

using engine::Prefs;

namespace {

// Every test runs against the shipped template, and the helpers address its nodes by path. A node
// renamed in the template therefore breaks these tests even when the popup code is unchanged.
class SavedGamePopupTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        engine::Resources::SetDataDir(NR_SOURCE_DIR "/resources");
    }

    static SyncData Copy(int level, int gold, int crystals) {
        SyncData data;
        data.level = level;
        data.gold = gold;
        data.crystals = crystals;
        return data;
    }

    // A wrong path, or a node without a Text, comes back as a "<missing path>" string. The
    // comparison then fails with the path in its message instead of dereferencing null.
    static std::string Label(SavedGamePopup* popup, const std::string& path) {
        engine::Transform* t = popup->transform()->Find(path);
        engine::Text* text = t ? t->object()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<missing " + path + ">";
    }

    static engine::Button* ButtonOf(SavedGamePopup* popup, const std::string& path) {
        engine::Transform* t = popup->transform()->Find(path);
        return t ? t->object()->GetComponent<engine::Button>() : nullptr;
    }
};

TEST_F(SavedGamePopupTest, ShowsBothCopiesAndAnswersOnceAfterItsHide) {
    Prefs::SetInt("Level", 7);
    Prefs::SetInt("Gold", 2500);
    SavedGamePopup* popup = SavedGamePopup::Instance();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->transform()->Find("OldGameState"), nullptr) << "made from the template, not bare";
    std::vector<bool> answers;
    // The callback appends instead of assigning, so a second answer would show up as a second
    // element.
    popup->SetData(Copy(12, 1234567, 89), [&](bool restore) { answers.push_back(restore); });
    Frames(1);
    EXPECT_TRUE(popup->IsShowed());
    EXPECT_EQ(Label(popup, "OldGameState/Level/Value"), "12");
    EXPECT_EQ(Label(popup, "OldGameState/Gold/Value"), "1,234,567");
    EXPECT_EQ(Label(popup, "OldGameState/Crystal/Value"), "89");
    EXPECT_EQ(Label(popup, "CurrentGameState/Level/Value"), "7");
    EXPECT_EQ(Label(popup, "CurrentGameState/Gold/Value"), "2,500");
    EXPECT_EQ(Label(popup, "CurrentGameState/Crystal/Value"), "1"); // read with default 1

    engine::Button* restore = ButtonOf(popup, "Restore");
    engine::Button* keep = ButtonOf(popup, "Keep");
    ASSERT_TRUE(restore && keep);
    // Both presses happen before any time passes, so the second one reaches a popup that has begun
    // to hide but has not answered yet.
    restore->Press();
    keep->Press(); // while hiding: ignored
    EXPECT_TRUE(answers.empty()) << "no answer before the popup has hidden";
    Seconds(0.5f);
    EXPECT_EQ(answers, std::vector<bool>{true});

    // The hidden copy is gone; the next question gets a fresh one, and Keep answers false.
    SavedGamePopup* next = SavedGamePopup::Instance();
    ASSERT_NE(next, nullptr);
    std::optional<bool> answer;
    next->SetData(Copy(3, 10, 20), [&](bool r) { answer = r; });
    Frames(1);
    EXPECT_EQ(Label(next, "OldGameState/Level/Value"), "3");
    ButtonOf(next, "Keep")->Press();
    Seconds(0.5f);
    // An empty optional does not equal false, so this also proves that the callback ran.
    EXPECT_EQ(answer, false);
    // Still one element: the second question went to its own callback and did not call the first
    // one again.
    EXPECT_EQ(answers.size(), 1u);
}

} // namespace
