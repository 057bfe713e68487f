#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bench/meters.h"
#include "engine/application.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/key_value_file.h"
#include "engine/storage/stores.h"
#include "platform/desktop/build_settings.h"
#include "platform/desktop/local_services.h"
#include "plugins/remoteconfig/blx_configs_handler.h"
#include "settlement/balance/data_node.h"

namespace yarl {
namespace {

namespace fs = std::filesystem;

constexpr int kElements = 200'000;
constexpr int kMembers = 50'000;
constexpr std::size_t kLongName = 1'000'000;
constexpr std::string_view kVersion = "1.0";

/// An array of many empty objects, or an object of many members.
enum class Shape { elements, members };

std::string WideDocument(Shape shape) {
  std::string text = shape == Shape::elements ? "[" : "{";
  for (int i = 0; i < (shape == Shape::elements ? kElements : kMembers); ++i) {
    text += shape == Shape::elements ? "{}," : fmt::format(R"("member{}":{{}},)", i);
  }
  text.back() = shape == Shape::elements ? ']' : '}';
  return text;
}

class Profile {
 public:
  Profile() { fs::create_directories(path); }
  ~Profile() { fs::remove_all(path); }
  Profile(const Profile&) = delete;
  Profile& operator=(const Profile&) = delete;

  LaunchSettings Settings() const {
    return {.profile = path,
            .dataFolders = {BuildSettings::kDataFolder},
            .version = std::string(kVersion),
            .saveCodeword = std::string(BuildSettings::kSaveCodeword)};
  }

  const fs::path path = fs::temp_directory_path() / ("yarlstead-" + Random::Uuid());
};

/// Runs `read` in a fresh game each time and compares it with the JSON library's plain parse of
/// `text`. "timesParse" should stay under 3.
void Measure(benchmark::State& state, const Profile& profile, const std::string& text,
             const std::function<bool()>& read) {
  double reading = 0;
  double parsing = 0;
  for ([[maybe_unused]] auto pass : state) {
    auto server = std::make_unique<LocalServices>();
    server->Serve("", [](const HttpRequest&) { return HttpReply{.status = 500}; });
    Application application(profile.Settings(), {.http = std::move(server)});
    bool done = false;
    const double seconds = SecondsOf([&] { done = read(); });
    if (!done) return state.SkipWithError("the document was not read");
    state.SetIterationTime(seconds);
    reading += seconds;
    nlohmann::json document;
    parsing += SecondsOf([&] { document = nlohmann::json::parse(text); });
  }
  state.counters["timesParse"] = reading / parsing;
}

/// From a start at which the server fails to the configuration kept from before, read.
void ReadKeptConfiguration(benchmark::State& state, Shape shape) {
  const Profile profile;
  const std::string reply = WideDocument(shape);
  KeyValueFile preferences(profile.path / "preferences.json", {});
  preferences.Set<std::string>(BLXconfigsHandler::kStoredConfigKey, reply);
  preferences.Set<std::string>("vers_app", std::string(kVersion));
  preferences.Set<std::string>("uniqueID", Random::Uuid());
  preferences.Write();
  Measure(state, profile, reply, [&] {
    BLXconfigsHandler::BLXConfigs();
    return BLXconfigsHandler::GetParamToString("offers", "config") == "null" &&
           Preferences::GetString(BLXconfigsHandler::kStoredConfigKey).size() == reply.size();
  });
}
/// A save with many entries besides the game's own, or with many members that no reader knows.
std::string WideSave(Shape shape) {
  Json document = {{"StringData", Json::array()},
                   {"IntData", Json::array()},
                   {"FloatData", Json::array()},
                   {"BoolData", Json::array({{{"Key", "sound"}, {"Value", true}}})}};
  if (shape == Shape::elements) {
    Json& entries = document["IntData"];
    for (int i = 0; i < kElements; ++i) {
      entries.push_back({{"Key", fmt::format("extra{}", i)}, {"Value", i}});
    }
  } else {
    auto& members = document.get_ref<Json::object_t&>();
    for (int i = 0; i < kMembers; ++i) {
      members.emplace_back(fmt::format("member{}", i), Json::object());
    }
  }
  return WriteJson(document);
}

std::string Scrambled(std::string_view text) {
  const std::u16string codeword = ToUtf16(BuildSettings::kSaveCodeword);
  std::u16string units = ToUtf16(text);
  for (std::size_t i = 0; i < units.size(); ++i) units[i] ^= codeword[i % codeword.size()];
  return ToUtf8(units);
}

/// The first look at the save, which reads the file.
void ReadSave(benchmark::State& state, Shape shape) {
  const Profile profile;
  const std::string text = WideSave(shape);
  WriteFileAtomically(profile.path / "saveData.txt", Scrambled(text));
  Measure(state, profile, text, [] { return FileStore::GetBool("sound", false); });
}
/// The look for members named twice in a data file, here under a name as long as a long file.
void CheckDataFile(benchmark::State& state, Shape shape) {
  const Profile profile;
  const std::string text =
      fmt::format(R"({{"{}": {}}})", std::string(kLongName, 'n'), WideDocument(shape));
  Measure(state, profile, text, [&] {
    // Every byte may be a value of its own.
    std::ignore = ParseDocument("data.json", text, {.bytes = text.size(), .entries = text.size()});
    return true;
  });
}
using Reader = void (*)(benchmark::State&, Shape);

const bool registered = [] {
  const std::pair<const char*, Reader> readers[] = {
      {"ReadKeptConfiguration", ReadKeptConfiguration},
      {"ReadSave", ReadSave},
      {"CheckDataFile", CheckDataFile}};
  const std::pair<const char*, Shape> shapes[] = {{"elements", Shape::elements},
                                                  {"members", Shape::members}};
  for (const auto& [reader, measure] : readers) {
    for (const auto& [name, shape] : shapes) {
      benchmark::RegisterBenchmark(fmt::format("{}/{}", reader, name).c_str(), measure, shape)
          ->UseManualTime()
          ->Iterations(5)
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
}  // namespace yarl
