/*
 * Keeps the state of buttons, keys, pointer and typed text, written by feeding calls and polled by
 * the game. Press turns changes of the down state into pressed and released marks, which last
 * until BeginFrame clears them along with the text. Held keys survive BeginFrame, so it has to run
 * before a frame's input is fed, or that input's marks are lost.
 */
#include "engine/Input.h"

#include "engine/EngineContext.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

namespace engine {
namespace {
struct State {
    bool down = false, pressed = false, released = false;
};
struct Devices {
    std::array<State, 3> buttons;
    std::array<State, static_cast<size_t>(Key::Count)> keys;
    Vec2 pointer;
    std::string typed;
};
EngineState<Devices> devices;

// Repeating the same state sets no new mark. A tap that goes down and up within one frame ends
// with down false but both marks true, so the game still sees it.
void Press(State& s, bool down) {
    if (down && !s.down) s.pressed = true;
    if (!down && s.down) s.released = true;
    s.down = down;
}
State& KeyState(Key k) { return devices->keys[static_cast<size_t>(k)]; }
} // namespace

bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && devices->buttons[b].down; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && devices->buttons[b].pressed; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && devices->buttons[b].released; }
Vec2 Input::mousePosition() { return devices->pointer; }
bool Input::GetKey(Key k) { return KeyState(k).down; }
bool Input::GetKeyDown(Key k) { return KeyState(k).pressed; }
bool Input::GetKeyUp(Key k) { return KeyState(k).released; }
const std::string& Input::inputString() { return devices->typed; }

void Input::SetPointer(Vec2 position, bool down) {
    devices->pointer = position;
    Press(devices->buttons[0], down);
}

void Input::SetKey(Key key, bool down) {
    // Count is one past the last slot of the key array, so it must not reach KeyState.
    if (key != Key::Unknown && key != Key::Count) Press(KeyState(key), down);
}

void Input::AddText(const std::string& text) { devices->typed += text; }

void Input::BeginFrame() {
    for (auto& b : devices->buttons) b.pressed = b.released = false;
    for (auto& k : devices->keys) k.pressed = k.released = false;
    devices->typed.clear();
}

// Held keys are dropped without a released mark, unlike SetKey with false.
void Input::Reset() {
    devices->buttons = {};
    devices->keys = {};
    devices->pointer = {};
    devices->typed.clear();
}

Key Input::KeyFromName(const std::string& name) {
    std::string n = name;
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const std::map<std::string, Key> named = {
        {"escape", Key::Escape}, {"esc", Key::Escape}, {"back", Key::Escape}, {"space", Key::Space},
        {"enter", Key::Enter}, {"return", Key::Enter}, {"backspace", Key::Backspace}, {"tab", Key::Tab},
        {"left", Key::Left}, {"right", Key::Right}, {"up", Key::Up}, {"down", Key::Down}};
    if (auto it = named.find(n); it != named.end()) return it->second;
    // Relies on A to Z being consecutive in Key: "d" is A + 3.
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (n[0] - 'a'));
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return static_cast<Key>(static_cast<int>(Key::Num0) + (n[0] - '0'));
    if (n.size() >= 2 && n[0] == 'f') {
        // "f11" gives 11, hence F1 + 10; a lone "f" was already taken as a letter.
        int f = std::atoi(n.c_str() + 1);
        if (f >= 1 && f <= 12) return static_cast<Key>(static_cast<int>(Key::F1) + f - 1);
    }
    return Key::Unknown;
}

} // namespace engine
