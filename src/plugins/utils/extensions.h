/*
 * Runs an action on each element of a range and drops its final state.
 */
#pragma once

#include <algorithm>
#include <ranges>
#include <utility>

namespace yarl::ZRUtils::Extensions {

void ForEach(std::ranges::input_range auto&& sequence, auto action) {
  std::ranges::for_each(sequence, std::move(action));
}

}  // namespace yarl::ZRUtils::Extensions
