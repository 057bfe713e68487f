/*
 * Writes and deletes text files for plug-ins and logs each success, which is reached only if the
 * disk operation did not throw.
 */
#include "plugins/utils/zr_files.h"

#include "engine/storage/files.h"
#include "plugins/logging/zr_logger.h"
#include "plugins/utils/single_instance.h"

namespace yarl::ZRUtils {
namespace {

const auto zrLogger = ZRLogging::ZRLogger::GetInstance("ZRFiles: ");

}  // namespace

void ZRFiles::OnCreate() { ClaimInstance(*Instance, *this); }

void ZRFiles::Create(const std::string& filePath, const std::string& fileName,
                     std::string_view fileContent) {
  const std::string path = filePath + '/' + fileName;
  // Comes before the write, which needs the folder to exist.
  std::filesystem::create_directories(filePath);
  WriteFileAtomically(path, fileContent);
  zrLogger.Log("Created file: " + path);
}

void ZRFiles::Delete(const std::string& path) {
  // A folder at this path also counts as not found and is left alone.
  if (!std::filesystem::is_regular_file(path)) return zrLogger.LogWarning(path + " not found!");
  std::filesystem::remove(path);
  zrLogger.Log(path + " deleted successfully!");
}

}  // namespace yarl::ZRUtils
