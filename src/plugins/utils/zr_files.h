#pragma once

#include <string>
#include <string_view>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace yarl::ZRUtils {

/// Text files for the plug-ins. The operations need no instance, and throw when the disk refuses.
class ZRFiles : public Component {
 public:
  static inline PerRun<Ref<ZRFiles>> Instance;

  /// Makes the folder if need be, and replaces an older file.
  static void Create(const std::string& filePath, const std::string& fileName,
                     std::string_view fileContent);
  /// A missing file is only warned of.
  static void Delete(const std::string& path);

 private:
  void OnCreate() override;
};

}  // namespace yarl::ZRUtils
