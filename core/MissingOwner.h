#pragma once
// Calls into parts of the game this version does not have yet (screens, hangar, shop, online
// features). The caller goes on with the neutral answer (0, false, nothing shown); the first call
// of each operation says so in the log, at warning level, so a missing piece is never silent.
//
//   void DialogInapp::Show(int indexShow, bool) { MissingOwner::Called("the shop", "DialogInapp::Show", indexShow); }
#include <string>
#include <string_view>

namespace MissingOwner {

// Logs once per operation that its owner is missing and counts the call (with its argument, when
// one tells the calls apart) for tests.
void Called(std::string_view owner, std::string_view operation);
void Called(std::string_view owner, std::string_view operation, int argument);

// How often an operation was called so far, as "DialogInapp::Show" or with its argument
// "DialogInapp::Show(3)".
int Count(std::string_view call);

} // namespace MissingOwner
