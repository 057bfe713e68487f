#pragma once

#include <string>
#include <typeindex>

namespace yarl {

/// A class's name as the source spells it, for messages.
std::string TypeName(std::type_index type);

/// The game's own functions that led here, innermost first and one to a line. Those that were
/// inlined or are private to a file have no name at run time, and are passed over.
std::string CallStack();

}  // namespace yarl
