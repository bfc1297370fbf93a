#pragma once
// Random identifiers.
#include <string>

class StringUtils {
public:
    static constexpr const char* ALPHABET = "0123456789ABCDEFGHIJKLMNOPQRSTabcdefghijklmnopqrst";
    // length characters, each drawn from the 50 of ALPHABET; "" for 0 or less.
    static std::string RandomString(int length);
};
