#pragma once
// Opening an address on the desktop, for the windowed game: the desktop's
// opener (xdg-open) runs with the address as its one argument, without a
// shell, so nothing in the address can change the command.
#include <string>

namespace engine {

// False (and nothing runs) for an empty address, one starting with '-'
// (the opener would read it as an option) or one with control characters.
bool OpenWithDesktop(const std::string& url);
bool IsSafeToOpen(const std::string& url);

}  // namespace engine
