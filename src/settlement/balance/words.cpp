/*
 * Holds one replaceable function that turns keys into words, and calls it at each look-up.
 */
#include "settlement/balance/words.h"

#include "engine/core/per_run.h"

namespace yarl::Words {
namespace {

PerRun<Source> current;

}  // namespace

std::string Get(std::string_view key) { return *current ? (*current)(key) : std::string(); }

void SetSource(Source source) { *current = std::move(source); }

}  // namespace yarl::Words
