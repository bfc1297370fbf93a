#pragma once
// The timed-event screen, as the back key of its scene reaches it. The event screen is not in this
// version yet: there is none to step back in (and the first look says so).
class Manager {
public:
    // The event screen of the scene; none in this version.
    static Manager* Find();
    // From a sub-panel to the event's main panel; from the main panel to the home screen.
    void Back() {}
};
