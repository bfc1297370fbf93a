#pragma once
// Rounding of numbers for display, toward zero.
class GMath {
public:
    // A multiple of target toward zero; 0 for target 0.
    static int Round(int value, int target) { return target == 0 ? 0 : value / target * target; }
    // Up to 1999 to hundreds, to 19999 to thousands, to 199999 to ten thousands, then to hundred thousands.
    static int Round(int value) {
        if (value <= 1999) return Round(value, 100);
        if (value <= 19999) return Round(value, 1000);
        if (value <= 199999) return Round(value, 10000);
        return Round(value, 100000);
    }
};
