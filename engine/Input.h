#pragma once
// The player's input as the game reads it: the left mouse button (or a touch) is the finger,
// Escape is the back key. Positions are screen pixels of the logical 720x1280 view, origin at the
// lower left, y up. The backend feeds it; scenarios can too.
#include "engine/Math.h"

#include <string>

namespace engine {

enum class Key { Unknown, Escape, Space, Enter, Backspace, Tab, Left, Right, Up, Down, F1, F2, F3, F4, F5,
                 F6, F7, F8, F9, F10, F11, F12, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V,
                 W, X, Y, Z, Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9, Count };

class Input {
public:
    // The finger (mouse button 0).
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonDown(int button = 0); // went down this frame
    static bool GetMouseButtonUp(int button = 0);   // went up this frame
    static Vec2 mousePosition();
    static int touchCount() { return GetMouseButton(0) ? 1 : 0; }

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static Key KeyFromName(const std::string& name); // "escape", "space", "a", "f11", ...
    // Text typed this frame (for input fields).
    static const std::string& inputString();

    // Fed by the backend or a scenario, before the frame's updates.
    static void SetPointer(Vec2 position, bool down);
    static void SetKey(Key key, bool down);
    static void AddText(const std::string& text);
    // Called at the start of each frame: what was "this frame" becomes the past.
    static void BeginFrame();
    static void Reset();
};

} // namespace engine
