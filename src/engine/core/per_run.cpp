#include "engine/core/per_run.h"

#include <vector>

namespace yarl {
namespace {

std::vector<std::function<void()>>& Releases() {
  static std::vector<std::function<void()>> releases;
  return releases;
}

}  // namespace

void detail::AtEndOfRun(std::function<void()> release) { Releases().push_back(std::move(release)); }

void EndRun() {
  // A dying value may bring another back to life, which then joins the list.
  while (!Releases().empty()) {
    const auto release = std::move(Releases().back());
    Releases().pop_back();
    release();
  }
}

}  // namespace yarl
