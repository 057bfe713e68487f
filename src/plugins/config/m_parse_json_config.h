#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "plugins/config/build_config.h"

namespace yarl {

/// What the older parser keeps of "zr_project.txt".
struct MProjectInfo {
  // NOLINTNEXTLINE(readability-identifier-naming): the older parser's own name for it.
  struct banPos {
    std::string x;
    std::string y;
  };

  static PerRun<MProjectInfo> values;

  std::vector<std::string> availableLanguages;
  std::vector<std::string> resolutions;
  std::string bannerMethod;
  banPos bannerPosition;
  std::string orientation;
  bool _loaded = false;
};

/// What the older parser keeps of "zr_builds.txt".
struct MBuildParams : ZRConfigsParser::BuildFacts {
  static PerRun<MBuildParams> values;

  bool _loaded = false;
};

enum class TypeJson { ProjectInfo = 0, BuildParams = 1 };

/// The older reader of the two build-configuration files, for plug-ins that still ask for it. It
/// knows no switches and no allowed values, and reports every fault of a file before the
/// application ends. Only the first one of a run does anything.
class MParseJsonConfig : public Component {
 public:
  /// Its argument is the error flag. A file with errors calls nobody, so that is always false.
  using ParserDelegate = std::function<void(bool)>;

  static constexpr std::string_view VERSION = "1.0.3";

  static inline PerRun<Ref<MParseJsonConfig>> instance;
  static inline PerRun<bool> projectInfoError;
  static inline PerRun<bool> buildParamsError;
  static inline PerRun<bool> parsingProjectInfo;
  static inline PerRun<bool> parsingBuildParams;
  static inline PerRun<Event<bool>> onProjectInfoParsed;
  static inline PerRun<Event<bool>> onBuildParamsParsed;

  /// Runs the callback once that file is loaded, starting a parser if it is not.
  static void ParseConfigFile(TypeJson type, ParserDelegate callback);

  /// Also writes every value read to the platform log.
  bool printDebug = false;
  Event<bool> ProjectInfoParsed;
  Event<bool> BuildParamsParsed;

 private:
  void OnStart() override;
  void ParseProjectInfo(const std::string& text);
  void ParseBuildParams(const std::string& text);
};

}  // namespace yarl
