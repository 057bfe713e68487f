/*
 * Feeds damaged files, packages, server replies, sounds, pictures and texts to the code that reads
 * them. A test makes a sound input, then spoils it anew in each round of Feed, runs the reader and
 * checks the result; Feed itself checks that no exception was logged and empties the log. Tests of
 * host files, preferences, remote configurations and packages go through RunHost, those of saves
 * and missions through LaunchSettlement. The folders last for the whole test, so a round must
 * overwrite or remove what would otherwise reach the next one.
 */
#include <fmt/core.h>
#include <zlib.h>

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/storage/resources.h"
#include "engine/ui/picture_header.h"
#include "engine/ui/text_layout.h"
#include "platform/desktop/local_services.h"
#include "platform/sdl/drawing/png_reader.h"
#include "platform/sdl/sdl_memory.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/sdl/sound_decoding.h"
#include "plugins/offers/interstitial_event_manager.h"
#include "plugins/offers/marks.h"
#include "scenes/host_scene.h"
#include "screens/localisation/localizator.h"
#include "settlement/balance/data_node.h"
#include "settlement/balance/object_keys.h"
#include "settlement/economy/huts/hut_models_dictionary.h"
#include "settlement/economy/stock/resource_control.h"
#include "settlement/economy/stock/resource_model.h"
#include "settlement/neighbours/missions/reds_mission_parser.h"
#include "settlement/neighbours/settlement_model.h"
#include "settlement/persistence/time_manager.h"
#include "settlement/standing/player_data_manager.h"
#include "stress/chunks.h"
#include "stress/mutator.h"
#include "stress/samples.h"
#include "support/fake_native.h"
#include "support/media.h"
#include "support/settlement_test.h"
#include "support/sound_files.h"
#include "support/zip.h"

namespace yarl::Stress {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Writes the lowest 32 bits, highest byte first, as PNG wants its lengths and check sums: 258
// becomes the bytes 0, 0, 1, 2. Higher bits are dropped.
std::string BigEndian(std::uint64_t number) {
  std::string bytes;
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(number >> shift & 255U);
  return bytes;
}

// The length counts the body alone, while the check sum covers the type and the body, so the two
// are joined before the sum is taken.
std::string PngChunk(std::string_view type, std::string_view body) {
  const std::string typed = std::string(type) + std::string(body);
  return BigEndian(body.size()) + typed +
         BigEndian(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                         static_cast<uInt>(typed.size())));
}

/// A PNG file with chunks repeated, moved and added, each with a right check sum so that the damage
/// gets past it: text, profiles and kinds that no decoder knows, many or large, and copies of the
/// picture's own header, palette and data.
std::string WithOddChunks(Dice& dice, const std::string& png) {
  constexpr std::size_t kSignature = 8;
  std::vector<std::string> chunks;
  // A chunk takes 12 bytes besides its body: length, type and check sum, 4 each. A header with 13
  // bytes of body at 8 therefore ends at 33, where the next chunk begins. The walk stops once
  // fewer than 12 bytes are left.
  for (std::size_t at = kSignature; at + 12 <= png.size();) {
    const std::size_t length = static_cast<unsigned char>(png[at]) << 24U |
                               static_cast<unsigned char>(png[at + 1]) << 16U |
                               static_cast<unsigned char>(png[at + 2]) << 8U |
                               static_cast<unsigned char>(png[at + 3]);
    // A length that runs past the end of the file is cut to what is there.
    chunks.push_back(png.substr(at, std::min(length + 12, png.size() - at)));
    at += length + 12;
  }
  // Without chunks there is nothing to pick from below, so the file goes back as it came.
  if (chunks.empty()) return png;
  // Packs a run of one letter, which shrinks to very little, so that a small chunk unpacks to a
  // large one. compress puts the true length into size, and the spare room is cut off.
  const auto packed = [](std::size_t bytes) {
    const std::string plain(bytes, 'z');
    uLongf size = compressBound(plain.size());
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size,
             reinterpret_cast<const Bytef*>(plain.data()), plain.size());
    out.resize(size);
    return out;
  };
  // One to six changes are made. Later ones pick from the list as it then is, so an added chunk
  // can itself be copied.
  for (std::size_t change = dice.Roll(6) + 1; change > 0; --change) {
    // The place can be before the header or after the last chunk, where no well-formed file has
    // anything.
    const std::size_t where = dice.Roll(chunks.size() + 1);
    std::string chunk;
    switch (dice.Roll(6)) {
      case 0:
        // The zero byte ends the keyword; the text after it has up to 65'535 letters.
        chunk = PngChunk("tEXt",
                         "Comment" + std::string(1, '\0') + std::string(dice.Roll(1U << 16U), 't'));
        break;
      case 1:
        // The first zero byte ends the key and the second names the method of compression. What is
        // packed unpacks to between 1 byte and 32 MiB, since the shift is at most 25.
        chunk = PngChunk(dice.OneIn(2) ? "zTXt" : "iCCP",
                         "key" + std::string(2, '\0') + packed(std::size_t{1} << dice.Roll(26)));
        break;
      case 2:
        chunk = PngChunk(dice.Pick(std::array{"sPLT", "eXIf", "iTXt", "zzZz", "gAMA", "tRNS"}),
                         std::string(dice.Roll(1U << 12U), 'u'));
        break;
      // Half of the rolls come here and repeat a chunk that is already in the file.
      default: chunk = dice.Pick(chunks);
    }
    // One change in four puts in a run of up to 2000 copies, to reach limits on the number of
    // chunks as well as on their size.
    const std::size_t times = dice.OneIn(4) ? dice.Roll(2000) + 1 : 1;
    chunks.insert(chunks.begin() + static_cast<std::ptrdiff_t>(where), times, chunk);
  }
  // The signature is kept, since a reader that misses it would refuse the file before it came to
  // the chunks.
  std::string file = png.substr(0, kSignature);
  for (const std::string& chunk : chunks) file += chunk;
  return file;
}

/// Damaged inputs go straight to their readers, with no more of the game around them than it takes.
class DamagedReadersTest : public SettlementTest {
 public:
  /// Feeds that many inputs in a full run, and a few of them in the short cut.
  void Feed(std::string_view what, int full, const std::function<void()>& feedOne) {
    // The short run takes a two-hundredth of the full count: 50 saves for 10'000, or 5 pictures'
    // worth for 1'000.
    Repeat(fmt::format("inputs: {}", what), Amount(full / 200, full), [&] {
      feedOne();
      EXPECT_THAT(TakeLog(LogType::Exception), IsEmpty());
      // The log is emptied after each input, so that an error looked for in the next round cannot
      // be one left from this round.
      for (const LogType type : {LogType::Error, LogType::Warning, LogType::Log}) TakeLog(type);
    });
  }

  /// Runs the plug-ins up to the title scene and asks for an offer. They may only give up if they
  /// say why.
  void RunHost() {
    constexpr int kMostFrames = 600;
    const auto title = [](Object& root) {
      root.AddChild("words").Add<LocalizeSpace::Localizator>();
    };
    settings.scenes = {HostScene(), {"loading", title}};
    Launch();
    const auto gaveUp = [] { return Application::Current().exitStatus().has_value(); };
    while (Scenes::ActiveIndex() == 0 && !gaveUp()) {
      // The limit on frames turns a launch that hangs into a failure instead of a test that never
      // ends.
      ASSERT_LT(Time::FrameCount(), kMostFrames) << "the title scene never comes";
      Step();
    }
    if (gaveUp()) {
      EXPECT_THAT(TakeLog(LogType::Error), Not(IsEmpty()));
      return Quit();
    }
    Kitwork::InterstitialManager::InterstitialEventManager::ShowInterstitial();
    Kitwork::InterstitialManager::Mark::Send("raidWon");
    Step(2);
  }

  /// A file that was not read must be kept, as it was, and the player told.
  void ExpectReadOrKept(const std::string& file, const std::string& stored, std::string_view text) {
    // The reader's verdict is told by this file: if it exists, the input was put aside as
    // unreadable; if not, the input counts as read and its text has to parse.
    const fs::path aside = profile.path() / (file + ".unreadable");
    if (!exists(aside)) {
      // A file that starts with a UTF-8 byte order mark and was read is let through without the
      // check on its text.
      if (stored.starts_with("\xEF\xBB\xBF")) return;
      EXPECT_TRUE(TryParseJson(text)) << text;
      return;
    }
    // The stored bytes are compared, not the text: for a save the two differ, as it is stored
    // scrambled.
    EXPECT_EQ(ReadFile(aside), stored);
    EXPECT_THAT(TakeLog(LogType::Error), Contains(HasSubstr(file + " cannot be read")));
    // Removed so that the next round does not take this file for its own.
    remove(aside);
  }

  // Asks the models for what a game would ask them. Several results are dropped, as the calls are
  // made for the exceptions they might log, which Feed looks for.
  static void UseModels() {
    for (const HutName hut : kHuts) HutModelsDictionary::GetBuildStatus(hut);
    for (const ResourceName stock : kStocks) {
      EXPECT_GE(ResourceControl::GetResourceNumber(stock), 0) << ObjectKeys::GetResString(stock);
    }
    for (const SettlementName name : redsSettlements) {
      auto& neighbour = SettlementModelsDictionary::GetRedsSettlementModel(name);
      // A damaged save may have lost its mission, so the next one is taken to give Use something
      // to work on. Use accepts that there is none.
      if (!neighbour.CurrentMission()) neighbour.SetCurrentMission(neighbour.NextMission());
      Use(neighbour.CurrentMission());
    }
    PlayerDataManager::UsersData();
    TimeManager::LoadData();
    EXPECT_GE(TimeManager::PassedTimeInSeconds(), 0);
  }

  static void Use(MissionModel* mission) {
    if (!mission) return;
    EXPECT_NE(mission->GoalText() + mission->GetBonusText(), "");
    // Only a mission that counts as completed is closed, the order that play would follow.
    if (mission->IsCompleted()) mission->SetComplete();
  }

  Dice dice;
  Mutator mutator{dice};
  /// Stands for every server.
  LocalServices::Handler server = [](const HttpRequest&) { return HttpReply{404}; };

 private:
  void FillPorts(Ports& ports) override {
    FakeNative::Install(ports);
    auto services = std::make_unique<LocalServices>();
    // The handler is looked up at each request and not copied, so a test can replace server at any
    // time, even after the launch.
    services->Serve("", [this](const HttpRequest& request) { return server(request); });
    ports.http = std::move(services);
  }
};

TEST_F(DamagedReadersTest, Saves) {
  // The sound save comes from a real launch in which the models have been used, so that the damage
  // falls on entries the game itself writes.
  LaunchSettlement();
  UseModels();
  SaveManager::Instance().BeginVisit();
  Quit();
  const std::string sound = ReadFile(profile.path() / "saveData.txt");
  Feed("saves", 10'000, [&] {
    const std::string damaged = mutator.Save(sound);
    profile.Write("saveData.txt", damaged);
    LaunchSettlement();
    UseModels();
    Quit();
    // The text for the check is unscrambled from the damaged bytes, which is how the game would
    // see it.
    ExpectReadOrKept("saveData.txt", damaged, Scrambled(damaged));
  });
}

TEST_F(DamagedReadersTest, Preferences) {
  RunHost();
  Quit();
  const std::string sound = ReadFile(profile.path() / "preferences.json");
  Feed("preferences", 5'000, [&] {
    const std::string damaged = dice.OneIn(2) ? mutator.Text(sound) : mutator.Values(sound, 2);
    profile.Write("preferences.json", damaged);
    RunHost();
    EXPECT_EQ(Scenes::ActiveName(), "loading");
    Quit();
    ExpectReadOrKept("preferences.json", damaged, damaged);
  });
}

TEST_F(DamagedReadersTest, Balance) {
  Launch();
  const std::string sound = Shipped("blx_configs.json");
  Feed("balance", 10'000, [&] {
    data.Write("blx_configs.json", mutator.Text(sound));
    // The parser may refuse a file, but only with a DataError that names the file first. Another
    // kind of exception is not caught here and fails the test.
    try {
      GameBalanceParser::Parse();
      for (const auto& start : *ResourceModel::defaultResourceNumberDic) EXPECT_GE(start.amount, 0);
    } catch (const DataError& failure) {
      EXPECT_THAT(failure.what(), testing::StartsWith("blx_configs.json: "));
    }
  });
}

TEST_F(DamagedReadersTest, Missions) {
  // A mission that the file leaves out, or gives no kind, is none to take.
  const auto listed = [](SettlementName name, int number) {
    const Json mission = RedsMissionParser::GetMission(ObjectKeys::GetSettlString(name), number);
    return !Member(mission, "type").is_null();
  };
  const std::string sound = Shipped("reds_missions.json");
  Feed("missions", 3'000, [&] {
    data.Write("reds_missions.json", mutator.Text(sound));
    LaunchSettlement();
    // Records whether the check accepted the file. The missions are tried either way, so taking
    // them must also work on a file that the check refused.
    bool passed = true;
    try {
      RedsMissionParser::CheckAllMissions();
    } catch (const DataError& failure) {
      EXPECT_THAT(failure.what(), testing::StartsWith("reds_missions.json: "));
      passed = false;
    }
    for (const SettlementName name : redsSettlements) {
      auto& neighbour = SettlementModelsDictionary::GetRedsSettlementModel(name);
      // The loop variable is the model's own count of completed missions, so raising it moves
      // NextMission on: a count of 0 asks for mission 1, and a count of 4 for mission 5.
      for (int& done = neighbour.completedMissions = 0; done < 5; ++done) {
        const auto mission = neighbour.NextMission();
        // A missing mission is a failure only if the check passed and the file lists that mission
        // with a kind.
        EXPECT_TRUE(mission || !passed || !listed(name, done + 1))
            << "what passes the check can be taken";
        Use(mission.get());
      }
    }
    Quit();
    // Without this, the next launch would start from the missions completed in this round.
    remove(profile.path() / "saveData.txt");
  });
}

TEST_F(DamagedReadersTest, ConfigurationAndLanguageFiles) {
  Feed("configuration and language files", 6'000, [&] {
    const std::string file = dice.Pick(kHostFiles);
    SCOPED_TRACE(file);
    data.Write(file, mutator.Text(Shipped(file)));
    RunHost();
    Quit();
    // The damaged file goes, so that one host file is damaged at a time, and the preferences go
    // with it, so that nothing this launch stored reaches the next.
    remove(data.path() / file);
    remove(profile.path() / "preferences.json");
  });
}

TEST_F(DamagedReadersTest, RemoteConfiguration) {
  const std::string sound = Shipped("default_storage_config.json");
  Feed("remote configurations", 5'000, [&] {
    int asked = 0;
    server = [&](const HttpRequest&) {
      ++asked;
      // Each request gets damage of its own, and a reply with status 500 still carries a body.
      return HttpReply{dice.OneIn(20) ? 500 : 200, mutator.Text(sound)};
    };
    RunHost();
    // Damage in a reply must not stop the launch, whereas the test of the shipped host files
    // allows RunHost to give up.
    EXPECT_EQ(Scenes::ActiveName(), "loading");
    Quit();
    // Guards the test itself: if no request were made, the rest would pass without any reply
    // having been read.
    EXPECT_GT(asked, 0);
  });
}

TEST_F(DamagedReadersTest, Packages) {
  // The package says "new" where the shipped file says "shipped", so the text that comes back
  // tells which of them was used.
  const StringMap sound{{"Words/greeting.txt", "new"}, {"scenes.txt", "Scenes/loading\n"}};
  data.Write("Words/greeting.txt", "shipped");
  Feed("packages", 4'000, [&] {
    StringMap files = sound;
    // Half the packages get an entry whose name climbs out of its folder, and that name is damaged
    // in turn.
    if (dice.OneIn(2)) files.emplace_back(mutator.Bytes("Words/../a/b.txt"), "x");
    std::string package = dice.OneIn(4) ? Zip(files) : mutator.Bytes(Zip(files));
    const bool lies = dice.OneIn(3);
    if (lies) {
      // An entry that misstates its checksum or a size, in the directory, its header or both.
      const auto fact = static_cast<ZipFact>(dice.Roll(4));
      const auto by = static_cast<long long>(dice.Roll(64)) + 1;
      // 0 misstates the fact in both places, 1 and 2 in just one of them, so that the two can also
      // contradict each other.
      const std::size_t where = dice.Roll(3);
      package =
          LyingZip(files, dice.OneIn(2), {fact, dice.OneIn(2) ? -by : by, where != 1, where != 2});
    }
    // About half the time the checksum is the right one for the package as it now stands, damage
    // included, so that the damage gets past that comparison and on to the unpacking.
    const std::string info = fmt::format(R"({{"size": 300, "version": 1, "checksum": {}}})",
                                         dice.OneIn(2) ? Crc(package) : 0);
    data.Write("AssetBundles/Linux/package", package);
    data.Write("AssetBundles/Linux/info.json", dice.OneIn(3) ? mutator.Text(info) : info);
    RunHost();
    EXPECT_EQ(Scenes::ActiveName(), "loading");
    // Whatever became of the package, the greeting must be found, be it the new or the shipped
    // one.
    EXPECT_TRUE(Resources::Text("Words/greeting", kShippedText));
    if (lies) {
      EXPECT_EQ(Resources::Text("Words/greeting", kShippedText), "shipped");
    }
    Quit();
    // Unpacked packages would otherwise still be there for the next launch and hide what this
    // input does.
    remove_all(profile.path() / "packages");
  });
}

TEST_F(DamagedReadersTest, Leaderboards) {
  settings.leaderboardUrl = "https://board.invalid/";
  server = [&](const HttpRequest& request) {
    if (request.method == "GET") return HttpReply{200, mutator.Text(SampleBoard())};
    // Whatever is not a GET has to go to a single entry under users, with no character in its name
    // that would lead to another path or add a query.
    EXPECT_THAT(request.url, testing::MatchesRegex("https://board.invalid/users/[^/.?#]+\\.json"));
    return HttpReply{dice.OneIn(2) ? 200 : 400, mutator.Text(R"({"error": "refused"})")};
  };
  LaunchSettlement();
  Object& object = AddObject();
  auto& board = object.Add<PlayerDataManager>();
  board.firebase = object.Add<Firebase>();
  Feed("leaderboards", 26'500, [&] {
    // Emptied before the request, so that the list checked below was made from this reply and not
    // from an earlier one.
    PlayerDataManager::m_ListProfiles->reset();
    board.GetDataFromServer({}, {});
    Step(3);
    // However bad the reply, there must be a list, and the player's own entry must be in it.
    EXPECT_THAT(*PlayerDataManager::m_ListProfiles,
                testing::Optional(Contains(PlayerDataManager::UsersData())));
  });
}

TEST_F(DamagedReadersTest, SoundsThatDecodeLong) {
  constexpr std::uint64_t kRate = 44'100;
  constexpr MixerFormat kMixed{44'100, AUDIO_S16SYS, 2};
  // SDL's dummy driver needs no sound card. The variable belongs to the whole process, so it is
  // unset at the end.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Launch();
  const std::string tone = "-r 22050 -c 2 -b 16 {} synth 0.5 pluck 300";
  // Sounds of several formats; the silent FLAC holds 3600 times 44'100 samples, an hour that packs
  // into little.
  const std::vector<std::string> sounds{
      Resources::File("sounds/tap.ogg", kShippedBytes).value(),
      SilentFlac(3600 * kRate, kRate, kRate),
      SilentWave(kRate / 4, 1'000, 0xFFFFFFFF),
      MadeSound("sox -n " + tone, ".wav"),
      MadeSound("sox -n " + tone, ".aiff"),
      MadeSound("sox -n " + tone, ".flac"),
      MadeSound("sox -n " + tone, ".opus"),
  };
  Feed("sounds that decode long", 1'000, [&] {
    // Damaged in their bytes or in their build, with extra and repeated chunks and pages.
    std::string sound = dice.Pick(sounds);
    // A quarter skip this step and two thirds skip the next, so about one sound in six is played
    // undamaged.
    if (!dice.OneIn(4)) sound = dice.OneIn(2) ? mutator.Bytes(sound) : Rechunked(dice, sound);
    if (dice.OneIn(3)) sound = Rechunked(dice, sound);
    try {
      // A frame has 2 channels of 2 bytes, hence the 4: at 44'100 frames a second that allows
      // 176'400 bytes for each second of the longest whole sound. Refusing with a runtime_error is
      // fine too.
      EXPECT_LE(DecodeEffect(sound, kMixed).size(),
                std::size_t{4} * kMixed.rate * kLongestWholeSound.count());
    } catch (const std::runtime_error&) {
    }
    // The name ends in .ogg whatever the format inside, so the kind must be told from the
    // contents.
    data.Write("sounds/damaged.ogg", sound);
    const std::unique_ptr<SoundDevice> device = OpenSoundDevice();
    // Played as an effect and as music, so that both ways of playing meet the same damaged file.
    device->Play("sounds/damaged.ogg", 1, false, SoundKind::effect);
    device->Play("sounds/damaged.ogg", 1, true, SoundKind::music);
  });
  unsetenv("SDL_AUDIODRIVER");
}

TEST_F(DamagedReadersTest, PicturesWithHugeHeadersAndOddChunks) {
  Launch();
  const std::string shipped =
      Resources::File("pictures/ui/pill_light.png", kMostPictureFileBytes).value();
  Feed("pictures with huge headers and odd chunks", 2'000, [&] {
    // The power of two is drawn first and the side below it second, so that small sides come up as
    // often as huge ones. A draw straight from 1 to 65'536 would hardly ever give a side under
    // 100.
    const auto side = [&] {
      return static_cast<int>(dice.Roll(std::size_t{1} << (dice.Roll(16) + 1))) + 1;
    };
    std::string picture = dice.OneIn(2) ? PngOfSize(side(), side()) : shipped;
    if (dice.OneIn(2)) picture = WithOddChunks(dice, picture);
    if (dice.OneIn(2)) picture = mutator.Bytes(picture);
    data.Write("pictures/damaged.png", picture);
    try {
      PngReader reader("pictures/damaged.png");
      EXPECT_LE(std::max(reader.size().x, reader.size().y), kLongestPictureSide);
      // Every row is read before the peak is asked for, so that it covers the whole decoding and
      // not just the header.
      for (int row = 0; row < reader.size().y; ++row) reader.NextRow();
      EXPECT_LE(reader.PeakBytes(), PngReader::kMostDecoderBytes);
    } catch (const std::runtime_error&) {
    }
    // The same bytes go through the second way of decoding, which answers a picture it refuses
    // with an empty surface.
    if (const Surface surface = DecodePicture("damaged", picture)) {
      EXPECT_LE(std::max(surface->w, surface->h), kLongestPictureSide);
    }
  });
}

TEST_F(DamagedReadersTest, LongTextsOfCombiningMarks) {
  Launch();
  // Code points that join the character before them, among them the zero width joiner, 0x200D, and
  // a skin tone for emoji, 0x1F3FB.
  constexpr std::array<char32_t, 8> kFollowers{0x301,  0x336,  0x20DD,  0x1AB0,
                                               0x200D, 0xFE0F, 0x1F3FB, 0x94F};
  Feed("long texts of combining marks", 1'000, [&] {
    std::u32string text;
    // The length is looked at only before a new character, so a text can overshoot: 19'999 plus 1
    // plus 4'999 marks makes 24'999 code points at most.
    while (text.size() < 20'000) {
      text += dice.Pick(std::u32string_view(U"aЖ ज\n-<"));
      const std::size_t marks = dice.OneIn(4) ? dice.Roll(5'000) : dice.Roll(3);
      const char32_t mark = dice.Pick(kFollowers);
      // A run is mostly one mark over and over, with about one in eight drawn anew to mix the
      // kinds.
      for (std::size_t i = 0; i < marks; ++i) text += dice.OneIn(8) ? dice.Pick(kFollowers) : mark;
    }
    const TextStyle style{
        .minSize = dice.OneIn(2) ? 10 : 0,
        .overflow = dice.Pick(std::array{TextStyle::Overflow::extend, TextStyle::Overflow::wrap,
                                         TextStyle::Overflow::cut})};
    const TextLayout layout = LayOutText(ToUtf8(text), style, {300, 100});
    for (const std::string_view cluster : Clusters(layout.plainText)) {
      // The 1 is the character that the marks sit on. The first cluster that is too long ends the
      // round, which keeps one bad text from failing thousands of times.
      ASSERT_LE(ToCodePoints(cluster).size(), 1 + kMostInCluster);
    }
  });
}

}  // namespace
}  // namespace yarl::Stress
