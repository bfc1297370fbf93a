#pragma once
// <regex> for the game and its tests. GCC 12 reports that std::function "may be used
// uninitialized" inside the library's own regex automaton when it is built with the sanitizers
// (a false report about the library, not about the caller): it is turned off for that header only.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#else
#include <regex>
#endif
