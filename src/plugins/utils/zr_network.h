#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace yarl {
namespace ZRUtils {

/// Plain HTTP requests for the plug-ins. They need no instance, and all but `PostRequestRoutine`
/// hold up the frame until they end.
class ZRNetwork : public Component {
 public:
  struct UrlParam {
    std::string name;
    std::string value;
  };

  static inline PerRun<Ref<ZRNetwork>> Instance;
  static inline PerRun<bool> stopDownload;
  /// The body of the answer to the last form post.
  static inline PerRun<std::string> postRequestResult;
  /// Raised when `GetRequest` fails.
  static inline PerRun<Event<>> ErrorWebDownload;

  static bool IsConnected();

  /// The body, or the empty text when the request fails. `urlParams` is appended as it stands.
  static std::string GetRequest(const std::string& url, const std::string& urlParams);
  /// Gives the empty text when it was stopped, and throws when the transfer or the writing fails.
  /// Only a whole download touches the file.
  static std::string FileGetRequest(const std::string& url, const std::string& urlParams,
                                    const std::filesystem::path& filePathToDownload);
  static void StopDownload();

  static std::string PostRequest(const std::string& url, const std::vector<UrlParam>& urlParams);
  static Routine PostRequestRoutine(std::string url, std::vector<UrlParam> urlParams);

 private:
  void OnCreate() override;
};

}  // namespace ZRUtils

namespace InternetChecker {

inline bool IsInternetEnabled() { return ZRUtils::ZRNetwork::IsConnected(); }

}  // namespace InternetChecker
}  // namespace yarl
