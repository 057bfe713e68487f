/*
 * Turns a type's run-time name into a readable one.
 */
#include "engine/core/type_name.h"

#include "engine/core/symbols.h"

namespace yarl {

std::string TypeName(std::type_index type) { return Demangle(type.name()); }

}  // namespace yarl
