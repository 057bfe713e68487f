#include "platform/desktop/desktop_launch.h"

#include <csignal>

#include "engine/storage/resources.h"
#include "platform/curl/curl_http_client.h"
#include "platform/desktop/build_settings.h"
#include "platform/desktop/local_leaderboard.h"
#include "platform/desktop/local_services.h"
#include "platform/desktop/native/desktop_native.h"
#include "platform/sdl/gui/debug_gui.h"

namespace yarl {
namespace {

std::string LeaderboardRoot(const Options& options) {
  const std::string& url = options.leaderboardUrl;
  if (url.empty()) return LocalLeaderboard::kRoot;
  return url.ends_with('/') ? url : url + '/';
}

std::vector<std::filesystem::path> DataFolders(const Options& options) {
  std::vector<std::filesystem::path> folders{BuildSettings::kDataFolder,
                                             BuildSettings::kAssetsFolder};
  if (!options.data.empty()) folders.insert(folders.begin(), options.data);
  return folders;
}

// No name under ".invalid" ever resolves, so the shipped build asks nobody for its configuration.
constexpr const char* kPackagedConfigDomain = "https://config.yarlstead.invalid/";

/// Answered as a server would be, so within what a reply may carry.
HttpReply AnswerWithPackagedConfig(const HttpRequest& /*request*/) {
  const auto config = Resources::File("default_storage_config.json", CurlOptions::kMostReplyBytes);
  return config ? HttpReply{200, *config} : HttpReply{404};
}

std::unique_ptr<HttpClient> MakeHttp(const Options& options) {
  // A peer that hangs up is a failed request, not the end of the game.
  std::signal(SIGPIPE, SIG_IGN);
  auto services = std::make_unique<LocalServices>(std::make_unique<CurlHttpClient>());
  services->Serve(LocalLeaderboard::kRoot, LocalLeaderboard(options.profile));
  services->Serve(kPackagedConfigDomain, AnswerWithPackagedConfig);
  return services;
}

}  // namespace

LaunchSettings DesktopSettings(const Options& options, std::vector<SceneDefinition> scenes,
                               std::uint64_t seed) {
  // The application takes the lock for good. Trying it now spares a second copy its window.
  const ProfileLock trial(options.profile);
  return {.profile = options.profile,
          .dataFolders = DataFolders(options),
          .scenes = std::move(scenes),
          .version = BuildSettings::kVersion,
          .saveCodeword = BuildSettings::kSaveCodeword,
          .leaderboardUrl = LeaderboardRoot(options),
          .seed = seed,
          .verbose = options.verbose,
          .debugBuild = BuildSettings::kDebugBuild};
}

Ports DesktopPorts(const Options& options, std::unique_ptr<SdlDisplay> display) {
  Ports ports;
  ports.http = MakeHttp(options);
  ports.native = std::make_unique<DesktopNative>(
      PolicyAddresses{BuildSettings::kPrivacyUrl, BuildSettings::kTermsUrl});
  ports.gui = std::make_unique<DebugGui>(*display);
  ports.display = std::move(display);
  return ports;
}

}  // namespace yarl
