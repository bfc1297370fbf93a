#pragma once
// Small builders for the interface objects of scene and template files: an object with its
// components and children, a rectangle, texts, images, buttons and the calls they make.
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace screengen {

using J = nlohmann::ordered_json;

struct V2 {
    float x = 0, y = 0;
};

inline J Arr(V2 v) { return J::array({v.x, v.y}); }

// A rectangle: anchors (min, max), anchored position, size beyond the anchors, pivot.
struct Rect {
    V2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pos{}, size{100, 100}, pivot{0.5f, 0.5f};
    J Json() const {
        J j = {{"type", "RectTransform"}};
        if (anchorMin.x != 0.5f || anchorMin.y != 0.5f) j["anchorMin"] = Arr(anchorMin);
        if (anchorMax.x != 0.5f || anchorMax.y != 0.5f) j["anchorMax"] = Arr(anchorMax);
        if (pivot.x != 0.5f || pivot.y != 0.5f) j["pivot"] = Arr(pivot);
        if (pos.x != 0 || pos.y != 0) j["anchoredPosition"] = Arr(pos);
        j["sizeDelta"] = Arr(size);
        return j;
    }
};

// Centred at (x, y) from the parent's middle, w by h.
inline Rect At(float x, float y, float w, float h) { return Rect{{0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {w, h}}; }
// Fills the parent, inset by a margin on every side.
inline Rect Fill(float inset = 0) { return Rect{{0, 0}, {1, 1}, {0, 0}, {-2 * inset, -2 * inset}}; }

// An object member under this key is written as a "//" comment line (the game reads comments).
inline constexpr const char* COMMENT_KEY = "//";

struct Node {
    std::string name;
    Rect rect;
    std::vector<J> components;
    std::vector<J> children;
    bool active = true;
    float scaleX = 1;
    float scale = 1;
    // A remark for whoever reads the file, written as a comment above the object's name.
    std::string note;

    Node(std::string n, Rect r) : name(std::move(n)), rect(r) {}
    Node& With(J component) {
        components.push_back(std::move(component));
        return *this;
    }
    Node& Add(const Node& child) {
        children.push_back(child.Json());
        return *this;
    }
    Node& Add(J child) {
        children.push_back(std::move(child));
        return *this;
    }
    // Pictures that code sets to their native size are scaled to fit their place.
    Node& Scaled(float s) {
        scale = s;
        return *this;
    }
    Node& Inactive() {
        active = false;
        return *this;
    }
    Node& Note(std::string text) {
        note = std::move(text);
        return *this;
    }
    J Json() const {
        J j = J::object();
        if (!note.empty()) j[COMMENT_KEY] = note;
        j["name"] = name;
        if (!active) j["active"] = false;
        if (scaleX != 1 || scale != 1) j["scale"] = J::array({scaleX * scale, scale, 1});
        J comps = J::array({rect.Json()});
        for (const J& c : components) comps.push_back(c);
        j["components"] = comps;
        if (!children.empty()) j["children"] = children;
        return j;
    }
};

inline J Ref(const std::string& path) { return {{"ref", path}}; }

inline J Text(const std::string& text, float size, const std::string& align = "MiddleCenter", bool bold = false,
              const std::string& color = "") {
    J j = {{"type", "Text"}, {"text", text}, {"fontSize", size}, {"alignment", align}, {"catchesPointer", false}};
    if (bold) j["fontStyle"] = "Bold";
    if (!color.empty()) j["color"] = color;
    return j;
}
inline J Fit(J text, float minSize) {
    text["bestFit"] = true;
    text["minSize"] = minSize;
    text["maxSize"] = text["fontSize"];
    return text;
}
inline J Localized(const std::string& key) { return {{"type", "LocalizedText"}, {"key", key}}; }

inline J Image(const std::string& sprite, bool catches = false, const std::string& color = "") {
    J j = {{"type", "Image"}, {"sprite", sprite}, {"catchesPointer", catches}};
    if (!color.empty()) j["color"] = color;
    return j;
}
inline J Sliced(const std::string& sprite, bool catches = false, const std::string& color = "") {
    J j = Image(sprite, catches, color);
    j["imageType"] = "Sliced";
    return j;
}
inline J Keep(J image) {
    image["preserveAspect"] = true;
    return image;
}
inline J Dim(float alpha) { return {{"type", "Image"}, {"catchesPointer", true}, {"color", J::array({0, 0, 0, alpha})}}; }

// A call a control makes when clicked: the method of the target, with an optional argument.
inline J Call(const std::string& target, const std::string& method) { return {{"target", Ref(target)}, {"method", method}}; }
inline J Call(const std::string& target, const std::string& method, J arg) {
    J j = Call(target, method);
    j["arg"] = std::move(arg);
    return j;
}
inline J Button(std::vector<J> calls = {}) {
    J j = {{"type", "Button"}, {"pressedScale", 0.94}};
    if (!calls.empty()) j["onClick"] = calls;
    return j;
}

// The popup parts every popup template starts with.
inline J PopupAnimator() { return {{"type", "Animator"}, {"controller", "Popup"}, {"updateMode", "UnscaledTime"}}; }
inline J Popup(const std::string& type) {
    return {{"type", type}, {"showAnimationClip", "PopupShow"}, {"hideAnimationClip", "PopupHide"}};
}

} // namespace screengen
