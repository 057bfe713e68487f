#pragma once

#include <string>

namespace yarl {

/// A linker's name as the source spells it.
std::string Demangle(const char* symbol);

/// The game's own functions that led here, innermost first and one to a line. Those that were
/// inlined or are private to a file have no name at run time, and are passed over.
std::string CallStack();

}  // namespace yarl
