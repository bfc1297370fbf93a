/*
 * Draws text labels as screen-space items, either at once into a given list or through a queue
 * kept for the current frame. The queueing Label, Drain and Pending call DropStale first, so a
 * label left undrained is thrown away as soon as the frame count moves on.
 */
#include "engine/Gui.h"

#include "engine/DrawList.h"
#include "engine/EngineContext.h"
#include "engine/Screen.h"
#include "engine/Time.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::Gui {
namespace {
struct Queued {
    Rect rect;
    std::string text;
    float fontSize;
    Color color;
};
struct Queue {
    std::vector<Queued> labels;
    // A value that a real frame count will not reach, so the first DropStale records the current
    // frame.
    uint64_t frame = UINT64_MAX;
};
EngineState<Queue> queue;

// Nothing may leak from one frame into the next, even when no frame was drawn (headless).
void DropStale() {
    uint64_t frame = Time::frameCount();
    if (frame != queue->frame) {
        queue->labels.clear();
        queue->frame = frame;
    }
}
} // namespace

// On a view 1280 high, a rectangle at y 10 with height 20 gets y 1280 - 10 - 20 = 1250, its lower
// edge counted from the bottom.
void Label(DrawList& list, Rect screenRect, const std::string& text, float fontSize, Color color) {
    if (text.empty()) return;
    auto block = std::make_shared<TextBlock>();
    block->text = text;
    block->style.fontSize = fontSize;
    block->style.color = color;
    block->style.align = TextAlign::UpperLeft;
    block->style.richText = false; // diagnostic text is shown as written
    block->style.wrap = true;
    // Top-left rectangle to the interface's lower-left origin.
    block->rect = {screenRect.x, static_cast<float>(Screen::height()) - screenRect.y - screenRect.height, screenRect.width,
                   screenRect.height};
    DrawItem item;
    item.screenSpace = true;
    item.sortingLayer = SORTING_LAYER;
    item.text = std::move(block);
    list.Add(std::move(item));
}

void Label(Rect screenRect, const std::string& text, float fontSize, Color color) {
    DropStale();
    if (text.empty()) return;
    queue->labels.push_back({screenRect, text, fontSize, color});
}

void Drain(DrawList& list) {
    DropStale();
    // Clearing after this loop makes a second Drain in the same frame add nothing.
    for (const Queued& p : queue->labels) Label(list, p.rect, p.text, p.fontSize, p.color);
    queue->labels.clear();
}

int Pending() {
    DropStale();
    return static_cast<int>(queue->labels.size());
}

} // namespace engine::Gui
