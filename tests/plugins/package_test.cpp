/*
 * Ships content packages into a temporary asset folder, lets the loader fetch and apply them, and
 * checks what the game then reads. Ship writes the package and its descriptor;
 * GreetingAfterLoading launches, waits for the loader to finish and returns one text that a
 * package may replace. The answer "packaged" is the asset folder's own text, so it means that no
 * package was applied. Most tests compare it with the logged error and the cache folder, which
 * outlasts the launches within a test. A version already in the cache is not fetched again, so a
 * test that follows an accepted package with another one raises the version.
 */
#include <sys/stat.h>

#include <fmt/core.h>

#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "engine/ui/picture_header.h"
#include "platform/curl/curl_http_client.h"
#include "platform/desktop/build_settings.h"
#include "plugins/config/build_config.h"
#include "plugins/host/package_loader.h"
#include "plugins/logging/zr_logger_console.h"
#include "plugins/offers/marks.h"
#include "screens/localisation/language_parser.h"
#include "settlement/balance/game_balance_parser.h"
#include "support/app_test.h"
#include "support/loopback_server.h"
#include "support/media.h"
#include "support/zip.h"

namespace yarl::CustomCode {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Loader = CustomResourcesManagerAssetBundles;

// The two scene lines end differently and have folders of different depth; the loader is to report
// them as /next and /other. A package without scenes.txt is applied too, but logs "AssetBundle is
// empty!", which many tests below expect.
std::string Package(const std::string& greeting) {
  return Zip(
      {{"Words/greeting.txt", greeting}, {"scenes.txt", "Scenes/next\r\nScenes/far/other\n"}});
}

class PackageTest : public AppTest {
 public:
  PackageTest() {
    settings.scenes = {{"first", [](Object&) {}}, {"next", [](Object&) {}}};
    data.Write("Words/greeting.txt", "packaged");
  }

  // A checksum of 0 leaves the package unchecked. The size is a fixed figure for the report,
  // 5000000 / 1048576 = 4.77 MB, and is not held against the package.
  void Ship(const std::string& package, int version, std::size_t checksum) const {
    data.Write("AssetBundles/Linux/package", package);
    data.Write(
        "AssetBundles/Linux/info.json",
        fmt::format(R"({{"size": 5000000, "version": "{}", "checksum": {}}})", version, checksum));
  }

  void StartLoader() {
    Launch();
    *ZRLogging::ZRLoggerConsole::customCodeEnable = true;
    *Loader::nextSceneName = "next";
    // Some of those that the game's host scene tells the loader of.
    *Loader::gameDocuments = {GameBalanceParser::kDocument, LocalizeSpace::kLanguageWords};
    // The loader changes the scene when it is done, so its object has to outlive that change.
    Object& host = AddObject();
    host.KeepAcrossScenes();
    host.Add<Loader>();
  }

  /// Launches, and answers with the resource that packages replace.
  std::string GreetingAfterLoading() {
    StartLoader();
    // The scene change and the loader's end are checked here for refused packages too: a bad
    // package must not hold up the game.
    Step(5);
    EXPECT_EQ(Scenes::ActiveName(), "next");
    EXPECT_FALSE(*Loader::Instance);
    return Resources::Text("Words/greeting", kShippedText).value();
  }

  std::vector<fs::path> Cached() const {
    std::error_code missing;
    // With the error code given, a folder that does not exist yet yields an empty list instead of
    // an exception.
    return {fs::directory_iterator(profile.path() / "packages", missing), {}};
  }

  static std::vector<std::string> ConsoleLines() {
    std::vector<std::string> lines;
    for (const auto& entry : *ZRLogging::ZRLoggerConsole::logs) lines.push_back(entry.message);
    return lines;
  }

 private:
  // Uses the real client, so that size limits and progress are tested on actual transfers.
  void FillPorts(Ports& ports) override { ports.http = std::make_unique<CurlHttpClient>(); }
};

TEST_F(PackageTest, APackageIsFetchedOnceForEachVersion) {
  Ship(Package("three"), 3, Crc(Package("three")));
  EXPECT_EQ(GreetingAfterLoading(), "three");
  EXPECT_THAT(
      ConsoleLines(),
      ElementsAre("CustomResourceManager: AssetBundle size: 4.77 MB, version: 3",
                  "CustomResourceManager: AssetBundle successfully cached: \n/next\n/other\n"));

  // With the source gone, the second launch can take the text from the cache alone.
  fs::remove(data.path() / "AssetBundles/Linux/package");
  EXPECT_EQ(GreetingAfterLoading(), "three");

  Ship(Package("four"), 4, 0);
  EXPECT_EQ(GreetingAfterLoading(), "four");
  // The copy of version 3 went when version 4 was stored.
  EXPECT_EQ(Cached().size(), 1U);
  EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());
}

TEST_F(PackageTest, ADamagedCachedCopyIsFetchedAgain) {
  Ship(Package("new"), 1, 0);
  GreetingAfterLoading();
  // Cuts the archive short. The descriptor's checksum is 0, so the damage has to be noticed from
  // the archive itself.
  fs::resize_file(Cached().at(0), 40);
  EXPECT_EQ(GreetingAfterLoading(), "new");
  EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre(HasSubstr("cached copy is dropped")));
}

TEST_F(PackageTest, AnOddThingInPlaceOfTheCachedCopyIsDroppedAndFetchedAgain) {
  Ship(Package("new"), 1, 0);
  GreetingAfterLoading();
  const fs::path cached = Cached().at(0);
  // The link leads to a sound package with another greeting, so following it would answer
  // "planted" and not "new".
  const TempFolder outside;
  outside.Write("planted.zip", Package("planted"));
  // The folder is given something inside, because an empty one could be removed as easily as a
  // file.
  const std::vector<std::pair<std::string, std::function<void()>>> odd{
      {"a link", [&] { fs::create_symlink(outside.path() / "planted.zip", cached); }},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(cached.c_str(), 0600), 0); }},
      {"a folder", [&] { fs::create_directories(cached / "inside"); }},
  };
  for (const auto& [kind, plant] : odd) {
    SCOPED_TRACE(kind);
    // Works in each round because the one before has put a regular file back.
    fs::remove(cached);
    plant();
    EXPECT_EQ(GreetingAfterLoading(), "new");
    // symlink_status looks at the link itself; status would follow it and report a regular file.
    EXPECT_EQ(fs::symlink_status(cached).type(), fs::file_type::regular);
    EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre(HasSubstr(kind)));
  }
}

TEST_F(PackageTest, OnlyAPlainPackageAndDescriptorWithinTheirLimitsAreRead) {
  const fs::path folder = data.path() / "AssetBundles/Linux";
  const auto pipe = [](const fs::path& file) {
    fs::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  };
  // A pipe would hang the reader that opens it, and a sparse file cost what it claims.
  Ship(Package("new"), 1, 0);
  pipe(folder / "package");
  EXPECT_EQ(GreetingAfterLoading(), "packaged");
  EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("package is a pipe")));

  // Removed before Ship writes there again, since opening a pipe for writing waits for a reader.
  fs::remove(folder / "package");
  Ship("", 1, 0);
  // Six GiB need the 64-bit type; the shift would overflow an int. The file occupies hardly any
  // disk space, as nothing is written into it.
  resize_file(folder / "package", std::uint64_t{6} << 30U);
  EXPECT_EQ(GreetingAfterLoading(), "packaged");
  EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("package is larger than 260 MiB")));
  EXPECT_THAT(Cached(), IsEmpty());

  // Without its descriptor, the package is loaded with the defaults.
  Ship(Package("new"), 1, 0);
  pipe(folder / "info.json");
  EXPECT_EQ(GreetingAfterLoading(), "new");
  EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("info.json is a pipe")));
}

TEST_F(PackageTest, AnUnsoundPackageIsRefusedAndTheGameGoesOn) {
  const std::string sound = Package("new");
  // Its entries claim to be compressed, and are not.
  const std::string garbled =
      ReplaceAll(sound, Bytes(20, 2) + Bytes(0, 4), Bytes(20, 2) + Bytes(0, 2) + Bytes(8, 2));
  // The sound greeting comes along with the bad name, so "packaged" shows that the whole package
  // is refused and not just the one entry.
  const auto with = [](const std::string& name) {
    return Zip({{"Words/greeting.txt", "new"}, {name, "x"}});
  };
  // Cutting 30 bytes takes away the 22 of the closing record and the end of the directory. The
  // garbled archive keeps its structure: in both headers of an entry, method 0, stored, follows
  // the version and the flags and becomes 8, deflated. "Words/../../" goes one folder down and two
  // up, and so ends outside.
  const std::tuple<std::string, std::size_t, std::string> cases[] = {
      {sound, Crc(sound) + 1, "fails its checksum"},
      {sound.substr(0, sound.size() - 30), 0, "not a whole zip archive"},
      {"", 0, "not a whole zip archive"},
      {garbled, 0, "is damaged"},
      {with("../saveData.txt"), 0, "leads outside"},
      {with("Words/../../saveData.txt"), 0, "leads outside"},
      {with("/etc/passwd"), 0, "leads outside"},
      {with("C:/boot.ini"), 0, "leads outside"},
  };
  // The version may stay at 1: a refused package is not cached, so each case is fetched anew.
  for (const auto& [package, checksum, reason] : cases) {
    Ship(package, 1, checksum);
    EXPECT_EQ(GreetingAfterLoading(), "packaged");
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr(reason)));
    EXPECT_THAT(Cached(), IsEmpty());
  }
}

TEST_F(PackageTest, AnEntryThatIsNotWhatItStatesRefusesThePackage) {
  // Long enough that its deflated bytes outnumber the lies about them.
  std::string greeting;
  for (int line = 0; line < 200; ++line) greeting += fmt::format("line {} of the greeting\n", line);
  const StringMap files{{"Words/greeting.txt", greeting}, {"scenes.txt", "Scenes/next\n"}};
  using enum ZipFact;
  // Each lie names a field and how far it is off; where two flags follow, they choose which of the
  // entry's two records lies. A stored entry must have equal sizes, so changing one of them is
  // noticed without reading the data. A deflated one has to be inflated before a wrong length
  // shows.
  const std::tuple<bool, ZipLie, std::string> cases[] = {
      {false, {kCrc, 1}, "fail its CRC-32"},
      {true, {kCrc, 1}, "fail its CRC-32"},
      {false, {kSize, -20}, "two sizes differ"},
      // A stored entry whose two sizes are 20 bytes short would be cut.
      {false, {kSizes, -20}, "fail its CRC-32"},
      {true, {kSize, -20}, "inflates to more than its size"},
      {true, {kSize, 20}, "inflates to less than its size"},
      {true, {kPackedSize, -20}, "ends before it does"},
      {true, {kPackedSize, 20}, "goes on after its end"},
      // Where the directory and the local header disagree, either may lie.
      {false, {kCrc, 1, true, false}, "header gives another CRC-32"},
      {true, {kSize, -20, true, false}, "header gives another size"},
      {true, {kPackedSize, 20, false, true}, "header gives another size"},
  };
  for (const auto& [deflated, lie, reason] : cases) {
    SCOPED_TRACE(reason);
    const std::string package = LyingZip(files, deflated, lie);
    // The checksum is that of the lying archive, so the package passes as a whole and it is the
    // check of the entry that refuses it.
    Ship(package, 1, Crc(package));
    EXPECT_EQ(GreetingAfterLoading(), "packaged");
    EXPECT_THAT(
        TakeLog(LogType::Error),
        ElementsAre(AllOf(HasSubstr("\"Words/greeting.txt\" is damaged"), HasSubstr(reason))));
    EXPECT_THAT(Cached(), IsEmpty());
  }

  Ship(LyingZip(files, true, {kCrc, 0}), 1, 0);
  // A lie of 0 changes nothing. That this archive is taken shows that the ones above fail for
  // their lies and not for the way they are built.
  EXPECT_EQ(GreetingAfterLoading(), greeting);
  EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());
}

TEST_F(PackageTest, APackageIsRefusedBeforeItCostsMoreThanItMay) {
  using Limits = Resources::OverlayLimits;

  const auto many = [] {
    StringMap files;
    // Runs up to and including the limit, which makes one entry too many.
    for (std::uint64_t file = 0; file <= Limits::kEntries; ++file)
      files.emplace_back(fmt::format("{}", file), "");
    return Zip(files);
  };
  // Each case exceeds one limit by the least amount: 3 + (kBytes - 2) is one byte over, and 17
  // folders stand against 16. Backslashes count as folder separators too. The zeros compress well,
  // so these archives stay small and it is the inflated size that counts.
  const std::tuple<std::string, std::string> cases[] = {
      {ZeroZip({{"zeros", Limits::kBytes + 1}}), "inflates to more than 256 MiB"},
      // The limit holds for all the files together.
      {ZeroZip({{"Words/greeting.txt", 3}, {"zeros", Limits::kBytes - 2}}),
       "inflates to more than 256 MiB"},
      {ZeroZip({{"a", Limits::kBytes / 2}, {"b", Limits::kBytes / 2}, {"c", 1}}),
       "inflates to more than 256 MiB"},
      {many(), "more than 4096 entries"},
      {Zip({{std::string(Limits::kNameBytes + 1, 'n'), "x"}}), "names a path longer"},
      {Zip({{ReplaceAll(std::string(Limits::kNameDepth + 1, 'd'), "d", "d/") + "x", "x"}}),
       "deeper than 16 folders"},
      {Zip({{ReplaceAll(std::string(Limits::kNameDepth + 1, 'd'), "d", "d\\") + "x", "x"}}),
       "deeper than 16 folders"},
      // A list of scenes that would cost more than any package needs.
      {Zip({{"Words/greeting.txt", "new"}, {"scenes.txt", std::string(4097, '\n')}}),
       "its scenes.txt goes past its limits: it has more than 4096 lines"},
      {Zip({{"Words/greeting.txt", "new"}, {"scenes.txt", std::string((1U << 20U) + 1, 'a')}}),
       "its scenes.txt goes past its limits: it is larger than 1 MiB"},
  };
  for (const auto& [package, reason] : cases) {
    Ship(package, 1, 0);
    EXPECT_EQ(GreetingAfterLoading(), "packaged");
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr(reason)));
    EXPECT_THAT(Cached(), IsEmpty());
  }

  // Up to the limit, it is taken.
  Ship(ZeroZip({{"Words/greeting.txt", 3}, {"zeros", Limits::kBytes - 3}}), 1, 0);
  // 3 + (kBytes - 3) is exactly the limit. The greeting is three zero bytes now, since ZeroZip
  // fills its files with zeros.
  EXPECT_EQ(GreetingAfterLoading(), std::string(3, '\0'));
  EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("AssetBundle is empty!")));

  std::string scenes;
  for (std::uint64_t scene = 0; scene < Limits::kEntries; ++scene) scenes += "Scenes/next\n";
  Ship(Zip({{"Words/greeting.txt", "new"}, {"scenes.txt", scenes}}), 3, 0);
  EXPECT_EQ(GreetingAfterLoading(), "new");
  EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());

  // An archive too large for files within the limits is not kept while it arrives.
  Ship("", 2, 0);
  // Version 2 comes after version 3 has been cached: a different number is enough for a fetch, it
  // need not be higher. The refusal also leaves the older copy gone from the cache.
  resize_file(data.path() / "AssetBundles/Linux/package", std::uint64_t{300} << 20U);
  EXPECT_EQ(GreetingAfterLoading(), "packaged");
  EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("larger than 260 MiB")));
  EXPECT_THAT(Cached(), IsEmpty());
}

TEST_F(PackageTest, ADocumentPastItsLimitRefusesThePackageBeforeItIsInflated) {
  // The game's own and a plug-in's, each at its reader's limit and one byte past it.
  const std::pair<std::string, std::uint64_t> documents[] = {
      {"blx_configs.json", GameBalanceParser::kDocument.limits.bytes},
      {"Languages/DE.txt", LocalizeSpace::kLanguageWords.limits.bytes},
      {"Offers/Mark/MarkData.json", Kitwork::InterstitialManager::MarkData::kDocument.limits.bytes},
  };
  int version = 1;
  // MarkData is not among the documents that StartLoader sets, so its limit has to reach the
  // loader another way. DE.txt stands for any language file under the limit of kLanguageWords.
  for (const auto& [name, most] : documents) {
    SCOPED_TRACE(name);
    Ship(ZeroZip({{"Words/greeting.txt", 3}, {name, most + 1}}), ++version, 0);
    EXPECT_EQ(GreetingAfterLoading(), "packaged");
    EXPECT_THAT(TakeLog(LogType::Error),
                ElementsAre(HasSubstr(
                    fmt::format("its {} goes past its limits: it is larger than", name))));
    // From the second document on, this also covers the package accepted in the round before: its
    // cached copy is gone although the new one was refused.
    EXPECT_THAT(Cached(), IsEmpty());
    Ship(ZeroZip({{"Words/greeting.txt", 3}, {name, most}}), ++version, 0);
    EXPECT_EQ(GreetingAfterLoading(), std::string(3, '\0'));
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("AssetBundle is empty!")));
  }
  // A build file is read from the asset folder, never from a package, and so refuses none.
  Ship(ZeroZip({{"Words/greeting.txt", 3},
                {"zr_builds.txt", ZRConfigsParser::kConfigLimits.bytes + 1}}),
       ++version, 0);
  EXPECT_EQ(GreetingAfterLoading(), std::string(3, '\0'));
  EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("AssetBundle is empty!")));
}

TEST_F(PackageTest, PicturesAreTakenAtTheShippedSizesAndRefusedPastWhatTheyMayAddTogether) {
  // The ground's file and its copies drawn smaller, each at the size of the shipped one.
  StringMap reskin{{"Words/greeting.txt", "new"}};
  Launch();
  // The first name is the picture itself, the others its smaller copies. The sizes come from the
  // shipped files, so the test follows them when the pictures change.
  for (const char* copy : {"", ".step1", ".step2", ".step3", ".step4"}) {
    const std::string name = fmt::format("pictures/world/ground{}.png", copy);
    const auto size = PictureSize(Resources::File(name, kShippedBytes).value()).value();
    reskin.emplace_back(name, PngOfSize(size.x, size.y));
  }
  // Content that is no picture does not refuse a package when it is loaded.
  reskin.emplace_back("pictures/world/plot.PNG", "no picture at all");
  Ship(Zip(reskin), 1, 0);
  EXPECT_EQ(GreetingAfterLoading(), "new");
  EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("AssetBundle is empty!")));

  // Every picture that ships at twice its sides, but not their copies drawn smaller.
  StringMap twice{{"Words/greeting.txt", "new"}};
  for (const auto& entry :
       fs::recursive_directory_iterator(fs::path(BuildSettings::kAssetsFolder) / "pictures")) {
    const std::string name =
        fs::relative(entry.path(), BuildSettings::kAssetsFolder).generic_string();
    if (!name.ends_with(".png") || name.find(".step") != std::string::npos) continue;
    const auto size = PictureSize(Resources::File(name, kShippedBytes).value()).value();
    // Twice the sides make four times the pixels, so each picture adds three times its shipped
    // area to the sum.
    twice.emplace_back(name, PngOfSize(2 * size.x, 2 * size.y));
  }
  // Without this, a wrong or empty asset folder would let the test pass with hardly a picture in
  // it.
  ASSERT_GT(twice.size(), 100U);
  Ship(Zip(twice), 2, 0);
  EXPECT_EQ(GreetingAfterLoading(), "new");
  EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("AssetBundle is empty!")));

  // Two pictures at the longest sides are all that pictures may add together. Past those sides a
  // picture is refused when it is read, and so counts nothing, as do its copies drawn smaller.
  const std::string largest = PngOfSize(8192, 8192);
  const auto with = [&](StringMap pictures) {
    pictures.emplace_back("Words/greeting.txt", "new");
    return Zip(pictures);
  };
  // 8192 x 8192 is 67108864 pixels, so two such pictures reach the limit of 134217728 and a single
  // pixel more exceeds it. In the third case, counting any of the last three files would exceed it
  // as well. The last two rely on the shipped ground: its area is taken off the sum and must lie
  // between 8192 x 1100 = 9011200 and 8192 x 1200 = 9830400 pixels, so resizing that picture means
  // new heights here.
  const std::tuple<std::string, bool> cases[] = {
      {with({{"pictures/new.png", largest}, {"pictures/more.PNG", largest}}), true},
      {with({{"pictures/new.png", largest},
             {"pictures/more.png", largest},
             {"pictures/most.png", PngOfSize(1, 1)}}),
       false},
      {with({{"pictures/new.png", largest},
             {"pictures/more.png", largest},
             {"pictures/world/ground.step1.png", largest},
             {"pictures/wide.png", PngOfSize(8193, 8192)},
             {"pictures/other.jpeg", largest}}),
       true},
      // A replaced picture counts only what it adds.
      {with({{"pictures/new.png", largest},
             {"pictures/world/ground.png", largest},
             {"pictures/more.png", PngOfSize(8192, 1100)}}),
       true},
      {with({{"pictures/new.png", largest},
             {"pictures/world/ground.png", largest},
             {"pictures/more.png", PngOfSize(8192, 1200)}}),
       false},
  };
  int version = 3;
  for (const auto& [package, taken] : cases) {
    SCOPED_TRACE(version);
    // The number goes up each time because accepted packages stay in the cache; the trace above
    // shows the one in use.
    Ship(package, version++, 0);
    EXPECT_EQ(GreetingAfterLoading(), taken ? "new" : "packaged");
    if (taken) {
      EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("AssetBundle is empty!")));
    } else {
      EXPECT_THAT(TakeLog(LogType::Error),
                  ElementsAre(HasSubstr("its pictures add more than 134217728 pixels")));
      EXPECT_THAT(Cached(), IsEmpty());
    }
  }
}

TEST_F(PackageTest, ALargePackageIsKeptByteForByteAndChecked) {
  std::string noise;
  // A fixed start gives the same bytes in each run. The unsigned product wraps round at 32 bits,
  // and the top byte is used because the low bits of such a sequence repeat soon.
  for (std::uint32_t value = 1; noise.size() < (3U << 20U); value = value * 1664525U + 1013904223U)
    noise += static_cast<char>(value >> 24U);
  const std::string package = Zip({{"Words/greeting.txt", "new"}, {"noise", noise}});
  Ship(package, 1, Crc(package) + 1);
  EXPECT_EQ(GreetingAfterLoading(), "packaged");
  EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("fails its checksum")));
  EXPECT_THAT(Cached(), IsEmpty());

  Ship(package, 1, Crc(package));
  EXPECT_EQ(GreetingAfterLoading(), "new");
  // Discards the message about the missing scene list, which is not the matter here.
  TakeLog(LogType::Error);
  ASSERT_EQ(Cached().size(), 1U);
  // Compared outside the matcher, so that a failure prints the path and not three megabytes of
  // noise.
  EXPECT_TRUE(ReadFile(Cached().at(0)) == package) << Cached().at(0);
}

TEST_F(PackageTest, AFaultyDescriptorLeavesTheDefaults) {
  Ship(Zip({{"Words/greeting.txt", "new"}}), 0, 0);
  data.Write("AssetBundles/Linux/info.json", R"({"size": 1048576, "checksum": -1})");
  EXPECT_EQ(GreetingAfterLoading(), "new");
  // A checksum of -1 is treated like a missing one. The absent version becomes 1, while the sound
  // size is still used: one bad member does not spoil the others.
  EXPECT_THAT(ConsoleLines(),
              ElementsAre(HasSubstr("Key 'version' not found at info.json!\n"),
                          HasSubstr("Key 'checksum' not found at info.json!\n"),
                          HasSubstr("size: 1 MB, version: 1"), HasSubstr("AssetBundle is empty!")));

  // Its members are read whatever else it holds, up to its size.
  const auto withNotes = [&](std::size_t bytes) {
    // Builds a descriptor of exactly the given length. Two characters are added as long as they
    // and the closing "]}" fit, which leaves a gap of 0 or 1 to be filled with a blank, so the
    // subtraction below does not go under zero.
    std::string info = R"({"size": 1048576, "version": 3, "checksum": 0, "notes": [0)";
    while (info.size() + 4 <= bytes) info += ",0";
    data.Write("AssetBundles/Linux/info.json",
               info + std::string(bytes - info.size() - 2, ' ') + "]}");
  };
  withNotes(Loader::kDescriptorLimits.bytes);
  TakeLog(LogType::Error);
  EXPECT_EQ(GreetingAfterLoading(), "new");
  EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("AssetBundle is empty!")));
  EXPECT_THAT(ConsoleLines(), testing::Contains(HasSubstr("size: 1 MB, version: 3")));
  // One byte past the limit the whole descriptor is ignored: the size reads 0 B and the version 1,
  // although the text names others. The package itself is still applied.
  withNotes(Loader::kDescriptorLimits.bytes + 1);
  EXPECT_EQ(GreetingAfterLoading(), "new");
  EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("info.json is larger than 64 KiB"),
                                                   HasSubstr("AssetBundle is empty!")));
  EXPECT_THAT(ConsoleLines(), testing::Contains(HasSubstr("size: 0 B, version: 1")));

  fs::remove(data.path() / "AssetBundles/Linux/info.json");
  TakeLog(LogType::Error);
  EXPECT_EQ(GreetingAfterLoading(), "new");
  EXPECT_THAT(TakeLog(LogType::Error).at(0), StartsWith("CustomResourceManager: cannot open"));
}

TEST_F(PackageTest, ADownloadReportsItsProgress) {
  LoopbackServer server([](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
    if (request.target == "/assets/AssetBundles/Linux/info.json") {
      return {.body = R"({"size": 5000000, "version": 1, "checksum": 0})"};
    }
    // The package starts to arrive and then stalls, so the loader stays in the middle of its
    // download for the rest of the test.
    return {.body = std::string(1000, 'x'), .delivery = LoopbackServer::Delivery::stalled};
  });
  settings.assetAddress = server.Url("assets");
  // GreetingAfterLoading would not do here, as it expects the loader to finish.
  StartLoader();
  // Below any real progress, so the loop further down can tell that nothing has been reported yet.
  float progress = -1;
  std::string speed;
  std::string time;
  // Detached, so that the subscription outlasts this statement.
  Loader::loadingProgress->Subscribe([&](float now) { progress = now; }).Detach();
  Loader::loadingSpeed->Subscribe([&](const std::string& now) { speed = now; }).Detach();
  Loader::loadingTime->Subscribe([&](const std::string& now) { time = now; }).Detach();

  // The loader counts game time, which stands still here for as long as the server takes.
  Time::SetScale(0);
  while (progress < 0) Step();
  // No game time has passed, so there is no speed to work out a remaining time from.
  EXPECT_EQ(time, "--:--");
  while (progress < 0.5f) Step();
  Time::SetScale(1);
  Wait(1.5f);
  // The figures follow the 5000000 bytes of the descriptor; the 1000 bytes served could not give
  // such a speed.
  EXPECT_EQ(speed, "1.2 MB/s");
  Wait(8);
  // Nothing more has arrived, yet the speed is not 0: it is an average over the time since the
  // start and sinks as that grows. With about half received, the time left comes to about the time
  // spent.
  EXPECT_EQ(speed, "238.3 KB/s");
  EXPECT_EQ(time, "00:10");
  EXPECT_EQ(Scenes::ActiveName(), "first");
}

}  // namespace
}  // namespace yarl::CustomCode
