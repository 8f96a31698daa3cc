#pragma once

#include <string>

namespace sdlb {

// Tells the player something that stops the game before its window opens (the game is
// already running, …) in a desktop message box. False when no box could be shown (no
// display): the caller has already written the message to standard error.
bool ShowErrorMessageBox(const std::string& title, const std::string& message);

}  // namespace sdlb
