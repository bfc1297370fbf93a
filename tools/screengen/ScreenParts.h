#pragma once
// The pieces every generated screen is built from: the starfield, canvases, labels, buttons, tiles,
// popup roots, titles, the back key, scroll lists, result headers and the hubs of the other modes.
#include "tools/screengen/UiJson.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace screengen {


inline constexpr float W = 720, H = 1280;
inline const char* const GOLD = "#ffd23f";
inline const char* const PALE = "#b8c7e6";

// 35000 -> "35,000".
inline std::string Thousands(int n) {
    std::string digits = std::to_string(n), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// A dark outline that keeps white text readable on any picture.
inline J DarkOutline() { return {{"type", "Outline"}, {"effectColor", J::array({0, 0, 0, 0.85})}, {"effectDistance", J::array({2, -2})}}; }

// The starfield behind every screen, in four quarters of one texture.
inline Node Background() {
    Node bg("Background", Fill());
    const V2 quarters[4][2] = {{{0, 0}, {0.5f, 0.5f}}, {{0.5f, 0}, {1, 0.5f}}, {{0, 0.5f}, {0.5f, 1}}, {{0.5f, 0.5f}, {1, 1}}};
    for (int q = 0; q < 4; ++q) {
        Rect r{quarters[q][0], quarters[q][1], {0, 0}, {0, 0}};
        std::string name = "Q";
        name += std::to_string(q + 1);
        bg.Add(Node(name, r)
                   .With({{"type", "RawImage"}, {"texture", "bg_space"}, {"uvPosition", Arr(quarters[q][0])},
                          {"uvSize", J::array({0.5, 0.5})}, {"catchesPointer", false}}));
    }
    return bg;
}

inline J ScreenCanvas(int order = 0) {
    return J::array({{{"type", "Canvas"}, {"sortingOrder", order}},
                     {{"type", "CanvasFit"}, {"designSize", J::array({W, H})}, {"matchHeight", 0}}});
}

inline Node Canvas(const std::string& name, int order = 0) {
    Node canvas(name, Rect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {W, H}});
    for (const J& c : ScreenCanvas(order)) canvas.With(c);
    return canvas;
}

// A text label filling its parent, with a text key.
inline Node Label(const std::string& key, float size, const std::string& color = "", Rect r = Fill(6), bool bold = false) {
    return Node("Label", r).With(Fit(Text("", size, "MiddleCenter", bold, color), size * 0.5f)).With(Localized(key));
}

// A plain text label with no key (filled in by code).
inline Node Value(const std::string& name, Rect r, float size, const std::string& align = "MiddleCenter", const std::string& color = "",
           bool bold = false) {
    return Node(name, r).With(Fit(Text("", size, align, bold, color), size * 0.5f));
}

// A coloured button with a keyed label.
inline Node LabelButton(const std::string& name, Rect r, const std::string& sprite, const std::string& key, float fontSize,
                 std::vector<J> calls = {}) {
    Node b(name, r);
    b.With(Sliced(sprite, true)).With(Button(std::move(calls)));
    b.Add(Label(key, fontSize, "", Fill(10), true));
    return b;
}

// A round button with an icon on it.
inline Node RoundButton(const std::string& name, Rect r, const std::string& icon, std::vector<J> calls = {},
                 const std::string& face = "button_round") {
    Node b(name, r);
    b.With(Image(face, true)).With(Button(std::move(calls)));
    if (!icon.empty()) b.Add(Node("Icon", Fill(r.size.x * 0.18f)).With(Keep(Image(icon))));
    return b;
}

// A square tile button (a booster or a ship): a frame, its picture and a count under it.
inline Node Tile(const std::string& name, Rect r, const std::string& picture, const std::string& countName = "Count",
          std::vector<J> calls = {}) {
    Node t(name, r);
    t.With(Sliced("frame", true)).With(Button(std::move(calls)));
    t.Add(Node("Picture", Fill(r.size.x * 0.16f)).With(Keep(Image(picture))));
    t.Add(Value(countName, Rect{{0, 0}, {1, 0}, {0, 4}, {-12, 38}, {0.5f, 0}}, 28, "MiddleCenter", "#ffffff", true)
              .With({{"type", "Outline"}, {"effectColor", J::array({0, 0, 0, 0.85})}, {"effectDistance", J::array({2, -2})}}));
    return t;
}

// The back key of a scene.
inline Node BackKey(int type) {
    return Node("BackButton", At(0, 0, 10, 10)).With({{"type", "EventBackButton"}, {"backType", type}});
}

inline J Scene(const std::string& name, std::vector<J> objects) { return {{"name", name}, {"objects", objects}}; }

inline J CameraObject() {
    return {{"name", "Camera"}, {"position", J::array({0, 0, -10})}, {"components", J::array({{{"type", "Camera"}}})}};
}

// The lower edge of the currency bar that every screen keeps on top, from the screen's centre, and
// the margin a popup keeps below it.
inline constexpr float BAR_BOTTOM = H / 2 - 110, BAR_MARGIN = 10;

// A popup's root: a panel of the given size with the show and hide animation, the popup component
// and its fields. It sits in the middle of the screen, or as much lower as it takes to keep it and
// its close button (4 px above its corner) clear of the currency bar.
inline Node PopupRoot(const std::string& type, float w, float h, J fields, const std::string& panel = "panel") {
    float over = h / 2 + 4 - (BAR_BOTTOM - BAR_MARGIN);
    Node root(type, At(0, over > 0 ? -over : 0.0f, w, h));
    root.With(Sliced(panel, true)).With(PopupAnimator());
    J popup = Popup(type);
    for (auto it = fields.begin(); it != fields.end(); ++it) popup[it.key()] = it.value();
    root.With(popup);
    return root;
}

inline Node Title(const std::string& key, float size = 46) {
    return Node("Title", Rect{{0, 1}, {1, 1}, {0, -24}, {-120, 72}, {0.5f, 1}}).With(Fit(Text("", size, "MiddleCenter", true, GOLD), 24)).With(Localized(key));
}

inline Node CloseButton(float w, float h, std::vector<J> calls = {}) {
    return RoundButton("Close", At(w / 2 - 38, h / 2 - 38, 84, 84), "", std::move(calls), "button_close");
}

// Makes list scroll rows up and down through a masked window, which catches the drags between the
// rows; at is the list's own path, with its slash.
inline void ScrollRows(Node& list, const std::string& at, const Node& rows, Rect window = Fill(), const std::string& movement = "Elastic") {
    Node viewport("Viewport", window);
    viewport.With({{"type", "Image"}, {"catchesPointer", true}, {"color", J::array({0, 0, 0, 0})}}).With({{"type", "RectMask2D"}});
    viewport.Add(rows);
    list.With({{"type", "ScrollRect"}, {"content", Ref(at + "Viewport/" + rows.name)}, {"viewport", Ref(at + "Viewport")},
               {"horizontal", false}, {"vertical", true}, {"movementType", movement}});
    list.Add(viewport);
}

// The header of a win or lose dialog: spinning rays, hidden until the dialog lights them, behind the
// ribbon and the victory or defeat title.
inline Node ResultHeader(bool win, const std::string& raysColor, const J& titleOutline) {
    Node header("Header", Rect{{0.5f, 1}, {0.5f, 1}, {0, -86}, {520, 118}});
    header.Add(Node(win ? "FxWin" : "FxLose", At(0, -10, 250, 250))
                   .With(Image("fx_rays", false, raysColor))
                   .With({{"type", "Animator"}, {"controller", "FxSpin"}, {"updateMode", "UnscaledTime"}})
                   .Inactive());
    header.Add(Node("Ribbon", Fill()).With(Sliced(win ? "ribbon_gold" : "ribbon_red")));
    header.Add(Node("Title", At(0, 8, 440, 84))
                   .With(Fit(Text("", 54, "MiddleCenter", true, win ? GOLD : "#ffffff"), 27))
                   .With(titleOutline)
                   .With(Localized(win ? "popup_victory" : "popup_defeat")));
    return header;
}

// The campaign's hub for another mode: the mode's own win and lose dialogs, the gameplay fields of
// what the mode has no use for left out and its own fields set.
inline J ModeHub(const J& campaignHub, const std::string& winDialog, const std::string& loseDialog, std::initializer_list<const char*> unused,
                 const J& fields = J::object()) {
    J hub = campaignHub;
    for (J& child : hub["children"]) {
        if (!child.contains("template")) continue;
        if (child["template"] == "InGame/DialogWin") child["template"] = winDialog;
        else if (child["template"] == "InGame/DialogLose") child["template"] = loseDialog;
    }
    for (J& c : hub["components"]) {
        if (c.value("type", "") != "UIGameplay") continue;
        for (const char* name : unused) c.erase(name);
        for (auto it = fields.begin(); it != fields.end(); ++it) c[it.key()] = it.value();
    }
    return hub;
}

// Calls f with the hub's top bar (Hud/TopBar).
template <class F>
void WithTopBar(J& hub, F f) {
    for (J& hud : hub["children"]) {
        if (hud.value("name", "") != "Hud") continue;
        for (J& bar : hud["children"])
            if (bar.value("name", "") == "TopBar") f(bar);
    }
}

} // namespace screengen
