// The draw list's order: interface over world, then layer, order, far to near, then submission,
// the same whatever the last frame left behind.
#include "helpers/EngineTest.h"

#include "engine/DrawList.h"
#include "engine/SceneObject.h"

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {
// Submits its items as told, each frame anew.
class Submitter : public Renderer {
public:
    struct Part {
        bool screen = false;
        int layer = 0, order = 0;
        float depth = 0;
    };
    std::vector<Part> parts;
    void Draw(DrawList& list) override {
        for (const Part& p : parts) {
            DrawItem& item = list.Next();
            item.screenSpace = p.screen;
            item.sortingLayer = p.layer;
            item.sortingOrder = p.order;
            item.depth = p.depth;
        }
    }
};

// The order as it was always written: a stable sort of the submissions by these rules.
bool DrawnBefore(const DrawItem& a, const DrawItem& b) {
    if (a.screenSpace != b.screenSpace) return !a.screenSpace;
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    return false;
}

// The submissions of one frame in drawing order, by their place in submission, both ways.
std::vector<int> Drawn(DrawList& list) {
    std::vector<int> out;
    for (const DrawItem& item : list.Items()) out.push_back(item.sequence);
    return out;
}
std::vector<int> Expected(DrawList& list) {
    std::vector<DrawItem> items;
    for (const DrawItem& item : list.Items()) {
        DrawItem copy;
        copy.screenSpace = item.screenSpace;
        copy.sortingLayer = item.sortingLayer;
        copy.sortingOrder = item.sortingOrder;
        copy.depth = item.depth;
        copy.sequence = item.sequence;
        items.push_back(copy);
    }
    std::stable_sort(items.begin(), items.end(), DrawnBefore);
    std::vector<int> out;
    for (const DrawItem& item : items) out.push_back(item.sequence);
    return out;
}

std::vector<int> Frame(DrawList& list) {
    list.Clear();
    World::Instance().DrawAll(list);
    std::vector<int> expected = Expected(list);
    list.Sort();
    EXPECT_EQ(Drawn(list), expected);
    return Drawn(list);
}
} // namespace

class DrawListOrder : public EngineTest {};

TEST_F(DrawListOrder, ExtremesOfEveryRuleSortAsTheirNumbers) {
    using Part = Submitter::Part;
    struct Case {
        const char* what;
        std::vector<Part> parts; // submitted in this order
        std::vector<int> drawn;  // places in submission, in drawing order
    };
    const Case cases[] = {
        {"the interface over the world", {{true, 0, 0, 0}, {false, 9, 9, 0}}, {1, 0}},
        {"layers below nought and far up", {{false, 5, 0, 0}, {false, -3, 0, 0}, {false, 1 << 29, 0, 0}}, {1, 0, 2}},
        {"orders at the ends of their range", {{false, 0, INT_MAX, 0}, {false, 0, INT_MIN, 0}, {false, 0, -1, 0}, {false, 0, 0, 0}},
         {1, 2, 3, 0}},
        {"the farthest first, nought and minus nought alike",
         {{false, 0, 0, -0.0f}, {false, 0, 0, 0.0f}, {false, 0, 0, 7.5f}, {false, 0, 0, -1e30f}, {false, 0, 0, 1e-30f}},
         {2, 4, 0, 1, 3}},
        {"ties in submission order", {{false, 0, 1, 2}, {false, 0, 1, 2}, {false, 0, 1, 2}}, {0, 1, 2}},
    };
    // Many keys, one an item, given in reverse: as many as the list counts into groups, and one more.
    std::vector<Case> all(std::begin(cases), std::end(cases));
    for (int keys : {32, 33, 300}) {
        Case c{"every item a key of its own, given from the last", {}, {}};
        for (int i = 0; i < keys; ++i) {
            c.parts.push_back({false, 0, keys - i, 0});
            c.drawn.insert(c.drawn.begin(), i);
        }
        all.push_back(c);
    }
    for (const Case& c : all) {
        SCOPED_TRACE(c.what);
        SCOPED_TRACE(c.parts.size());
        auto* s = SceneObject::Create("S")->AddComponent<Submitter>();
        s->parts = c.parts;
        DrawList list;
        list.Clear();
        World::Instance().DrawAll(list);
        list.Sort();
        EXPECT_EQ(Drawn(list), c.drawn);
        World::Instance().DestroyImmediate(s->object());
    }
}

TEST_F(DrawListOrder, FramesThatChangeAFewItemsOrManyKeepTheOrder) {
    // Renderers come and go, change their layer, order or depth and the number of their items,
    // a few a frame or most at once; the list kept from frame to frame must sort each frame as a
    // fresh stable sort of its submissions would.
    struct Case {
        const char* what;
        double changed;  // share of the renderers changed each frame
        int renderers;
        bool fewKeys = false; // two layers and two orders at one depth, as most battles draw
    };
    const Case cases[] = {
        {"a still field", 0, 300},
        {"a few changes a frame", 0.02, 300},
        {"most change every frame", 0.8, 300},
        {"a handful of renderers", 0.3, 5},
        {"a few changes a frame among few keys", 0.02, 300, true},
        {"most change every frame among few keys", 0.8, 300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::mt19937 random(7);
        auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        std::vector<Submitter*> all;
        auto parts = [&] {
            std::vector<Submitter::Part> out(static_cast<size_t>(pick(3) + (pick(5) == 0 ? 0 : 1)));
            for (auto& p : out)
                p = c.fewKeys ? Submitter::Part{pick(20) == 0, pick(2), pick(2), 0}
                              : Submitter::Part{pick(20) == 0, pick(3), pick(5) - 2, static_cast<float>(pick(3)) - 1};
            return out;
        };
        for (int i = 0; i < c.renderers; ++i) {
            all.push_back(SceneObject::Create("S")->AddComponent<Submitter>());
            all.back()->parts = parts();
        }
        DrawList list;
        for (int frame = 0; frame < 40; ++frame) {
            SCOPED_TRACE(frame);
            for (Submitter* s : all) {
                if (std::uniform_real_distribution<double>(0, 1)(random) >= c.changed) continue;
                switch (pick(3)) {
                case 0: s->parts = parts(); break;
                case 1:
                    s->object()->SetActive(false);
                    s->object()->SetActive(true);
                    break;
                default: s->SetEnabled(!s->enabled()); break;
                }
            }
            Frame(list);
        }
        World::Instance().Reset();
    }
}

TEST(SameName, TellsNamesApartAtEveryPlaceAndLength) {
    // Names read a word at a time: every length round the word sizes, differing at each place.
    for (size_t n = 0; n <= 25; ++n) {
        SCOPED_TRACE(n);
        std::string a;
        for (size_t i = 0; i < n; ++i) a += static_cast<char>('a' + i % 26);
        EXPECT_TRUE(SameName(a, std::string(a)));
        EXPECT_FALSE(SameName(a, a + "x"));
        EXPECT_FALSE(SameName(a + "x", a));
        for (size_t i = 0; i < n; ++i) {
            std::string b = a;
            b[i] = '_';
            EXPECT_FALSE(SameName(a, b)) << "differing at " << i;
        }
    }
}
