#pragma once
// Building small interfaces in code and driving the finger frame by frame.
#include "engine/Input.h"
#include "engine/ui/Ui.h"
#include "helpers/EngineTest.h"

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Ui::Init();
    }

    static engine::SceneObject* MakeCanvas(const std::string& name, int order = 0) {
        auto* go = engine::SceneObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Canvas>()->sortingOrder = order;
        return go;
    }

    // A rectangle under a parent: anchors, anchored position and size delta.
    static engine::RectTransform* MakeRect(const std::string& name, engine::SceneObject* parent, engine::Vec2 anchorMin,
                                           engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size,
                                           engine::Vec2 pivot = {0.5f, 0.5f}) {
        auto* go = engine::World::Instance().CreateObject(name, parent ? parent->transform() : nullptr);
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetAnchors(anchorMin, anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }

    // A centred box of a size at a point of its parent.
    static engine::SceneObject* MakeBox(const std::string& name, engine::SceneObject* parent, engine::Vec2 centre,
                                       engine::Vec2 size) {
        return MakeRect(name, parent, {0, 0}, {0, 0}, centre, size)->object();
    }

    static void Finger(engine::Vec2 p, bool down, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Input::BeginFrame();
            engine::Input::SetPointer(p, down);
            engine::World::Instance().Step();
        }
    }
    static void Tap(engine::Vec2 p) {
        Finger(p, true);
        Finger(p, false);
    }
    // Presses at from, moves in steps to to, releases there.
    static void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
        Finger(from, true);
        for (int i = 1; i <= steps; ++i) Finger(engine::Vec2::Lerp(from, to, static_cast<float>(i) / steps), true);
        Finger(to, false);
    }
};
