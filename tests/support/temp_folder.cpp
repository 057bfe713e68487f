/*
 * Ties a folder in the system's temporary directory to the lifetime of one object, under a random
 * name that keeps folders apart.
 */
#include "support/temp_folder.h"

#include <fstream>

#include "engine/core/random.h"

namespace yarl {

TempFolder::TempFolder()
    : path_(std::filesystem::temp_directory_path() / ("yarlstead-" + Random::Uuid())) {
  create_directory(path_);
}

TempFolder::~TempFolder() {
  // An exception leaving a destructor would end the program, so a failed removal is passed over.
  std::error_code ignored;
  remove_all(path_, ignored);
}

void TempFolder::Write(const std::filesystem::path& file, std::string_view contents) const {
  create_directories((path_ / file).parent_path());
  std::ofstream(path_ / file, std::ios::binary) << contents;
}

}  // namespace yarl
