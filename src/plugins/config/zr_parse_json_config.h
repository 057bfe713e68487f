#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/scene/component.h"
#include "plugins/config/build_config.h"

namespace yarl::ZRConfigsParser {

/// Reads and checks the two build-configuration files, which every plug-in waits for. The first
/// fault in a file is logged and ends the application, and `Init` then never comes.
class ZRParseJsonConfig : public Component {
 public:
  static inline PerRun<Ref<ZRParseJsonConfig>> instance;
  /// Both files are loaded.
  static inline PerRun<bool> isInit;
  static inline PerRun<Event<>> Init;
  static inline PerRun<bool> projectInfoError;
  static inline PerRun<bool> buildParamsError;

  /// Adds the object "ZRConfigsParser" to the scene, unless a parser has started already.
  static void CreateIfMissing();
  /// Runs the callback once both files are loaded, which may be at once. It is never unsubscribed,
  /// so one that belongs to a component checks a `Ref`.
  static void isParseEnd(std::function<void()> callback);

  /// None until the file is loaded.
  static std::optional<ZRBuildParams> GetZRBuildParams();
  static std::optional<ZRProjectInfo> GetZRProjectInfo();

  static bool IsValid(std::string_view value, std::span<const std::string_view> list);

 private:
  void OnStart() override;
};

}  // namespace yarl::ZRConfigsParser
