/*
 * Checks how the game keeps its data: the scrambled save behind FileStore, the Preferences, the
 * plain file functions beneath them, and the layered data folders that Resources reads.
 * Replacements for a few C library calls let a test make writing, syncing or renaming fail on
 * demand. The stores read their file on first use after a Launch, so a test plants a file after
 * Launch, and launches again to prove that a value came from the disk. Anything that is refused
 * must leave a line in the log, which TakeLog hands over.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/key_value_file.h"
#include "engine/storage/resources.h"
#include "engine/storage/stores.h"
#include "support/app_test.h"
#include "support/zip.h"

namespace {

// These switches are global because the C functions below have no other way to learn what a test
// wants.
bool renamesFail = false;
bool writesFail = false;
bool syncsFail = false;
// Counts calls of rename alone, not of renameat2. No fixture resets it, so a test that counts sets
// it to zero first.
int renames = 0;

}  // namespace

// These take the C library's place in this program: nothing else makes them fail for root.
extern "C" int rename(const char* from, const char* to) noexcept {
  ++renames;
  errno = EIO;
  // The real work goes through renameat, which is not replaced here. The errno set above matters
  // only to the pretended failure: a real one overwrites it.
  return renamesFail ? -1 : renameat(AT_FDCWD, from, AT_FDCWD, to);
}
// Goes straight to the kernel, as calling renameat2 by name would call this function again.
extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned flags) noexcept {
  errno = EIO;
  return renamesFail
             ? -1
             : static_cast<int>(syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}
/// A full disk. What the test prints still gets through.
extern "C" ssize_t write(int file, const void* bytes, std::size_t count) {
  errno = ENOSPC;
  // Descriptors up to STDERR_FILENO still work, so a failing test can report itself while the disk
  // is full.
  return writesFail && file > STDERR_FILENO ? -1 : syscall(SYS_write, file, bytes, count);
}
extern "C" int fsync(int file) {
  errno = EIO;
  return syncsFail ? -1 : static_cast<int>(syscall(SYS_fsync, file));
}

namespace yarl {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class StorageTest : public AppTest {
 public:
  StorageTest() { Launch(); }
  // This body runs before the base class is torn down, so the faults are gone by then, and a test
  // that stops early does not pass them on to the next.
  ~StorageTest() override { renamesFail = writesFail = syncsFail = false; }

  /// Worked out apart from the store, and right for ASCII only.
  std::string Scrambled(std::string text) const {
    // XOR with the codeword, which starts over after 21 characters. Applying it twice gives the
    // text back, so the same function scrambles and unscrambles. It goes byte by byte, which
    // matches the store only where one byte is one UTF-16 unit.
    for (std::size_t i = 0; i < text.size(); ++i) text[i] ^= settings.saveCodeword[i % 21];
    return text;
  }

  const fs::path save = profile.path() / "saveData.txt";
  const fs::path temporary = profile.path() / "saveData.txt.tmp";
};

TEST_F(StorageTest, EveryFloatComesBackBitForBit) {
  using Limits = std::numeric_limits<float>;
  // Values that a decimal text easily spoils: the sign of zero, the largest and smallest
  // magnitudes, and 16777217, which no float holds, so the literal itself becomes 16777216.
  std::vector<float> values{0.1f,
                            -0.f,
                            1e33f,
                            16777217.f,
                            7.038531e-26f,
                            Limits::max(),
                            Limits::denorm_min(),
                            Limits::infinity(),
                            -Limits::infinity()};
  // The fixed seed gives the same numbers on each run. NaN is left out because only its being NaN
  // is promised, not its bits; it gets a key of its own below.
  for (std::mt19937 dice(1); values.size() < 2000;) {
    const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(dice()));
    if (!std::isnan(value)) values.push_back(value);
  }
  // One group makes one write of the file instead of 2001.
  FileStore::WriteTogether([&] {
    for (std::size_t i = 0; i < values.size(); ++i)
      FileStore::SetFloat(std::to_string(i), values[i]);
    FileStore::SetFloat("nan", Limits::quiet_NaN());
  });
  Launch();
  for (std::size_t i = 0; i < values.size(); ++i) {
    const float stored = FileStore::GetFloat(std::to_string(i), 1);
    // Compared as bits, because -0 == 0 would hide a lost sign.
    ASSERT_EQ(std::bit_cast<int>(stored), std::bit_cast<int>(values[i])) << values[i];
  }
  EXPECT_TRUE(std::isnan(FileStore::GetFloat("nan")));
}

TEST_F(StorageTest, TextsComeBackAndEachTypeHasKeysOfItsOwn) {
  // Holds quotes, a backslash, a line break, a letter outside the basic plane that takes two
  // UTF-16 units, and a byte order mark in the middle. The zero is added separately, since a
  // string made from a literal ends at its first zero. The same text serves as key and as value.
  const std::string text =
      std::string("Ярл \"Ø\"\\\n🛶\xEF\xBB\xBF") + '\0' + settings.saveCodeword;
  FileStore::SetString(text, text);
  FileStore::SetInt(text, std::numeric_limits<int>::min());
  FileStore::SetBool(text, true);
  Preferences::SetString("name", text);
  Launch();
  EXPECT_EQ(FileStore::GetString(text), text);
  EXPECT_EQ(FileStore::GetInt(text), std::numeric_limits<int>::min());
  EXPECT_TRUE(FileStore::GetBool(text));
  // No float was set under this key, so the default comes back although three other types have it.
  EXPECT_EQ(FileStore::GetFloat(text, 7), 7);
  EXPECT_EQ(Preferences::GetString("name"), text);
  EXPECT_TRUE(IsUtf8(ReadFile(save)));
  // Scrambled unit by unit of UTF-16, whatever the lengths of the letters in UTF-8.
  std::u16string units = ToUtf16(ReadFile(save));
  // Undoes the scrambling in the units that the store uses. Scrambled would go wrong here, as it
  // counts bytes.
  for (std::size_t i = 0; i < units.size(); ++i) units[i] ^= settings.saveCodeword[i % 21];
  EXPECT_THAT(ToUtf8(units),
              HasSubstr(R"({"Key":)" + WriteJson(text) + R"(,"Value":)" + WriteJson(text) + "}"));
}

TEST_F(StorageTest, ReadsAndWritesTheScrambledDocument) {
  profile.Write("saveData.txt", Scrambled(R"({"FloatData": [{"Key": "wood", "Value": 12}],
                                              "StringData": [{"Key": "name", "Value": "Ulf"}]})"));
  EXPECT_EQ(FileStore::GetFloat("wood"), 12);
  FileStore::SetFloat("wood", 0.1f);
  // All four lists are written in a fixed order, even the empty ones that the file read did not
  // have. The name survives though nothing asked for it, and 0.1f is written as 0.1 and not with
  // the digits of its nearest double.
  EXPECT_EQ(Scrambled(ReadFile(save)),
            R"({"StringData":[{"Key":"name","Value":"Ulf"}],"IntData":[],)"
            R"("FloatData":[{"Key":"wood","Value":0.1}],"BoolData":[]})");
}

TEST_F(StorageTest, ReadsAFileOfManyEntriesOrManyMembersWhole) {
  // As many as the counts of values let through: three to an entry, one to a member.
  constexpr int kEntries = (FileStore::kLimits.entries - 2) / 3;
  // The 2 taken off above are the document and its list; the three for each entry are its object,
  // its key and its value.
  std::string entries = R"({"IntData": [)";
  for (int i = 0; i < kEntries; ++i) entries += fmt::format(R"({{"Key":"{}","Value":{}}},)", i, i);
  // Turns the comma after the last entry into the end of the list.
  entries.back() = ']';
  profile.Write("saveData.txt", Scrambled(entries + "}"));
  // The 5 are the document, the StringData list, its one entry, and that entry's key and value.
  // Each empty object added below counts as one more.
  constexpr int kMembers = Preferences::kLimits.entries - 5;
  std::string members = R"({"StringData": [{"Key": "name", "Value": "Ulf"}])";
  for (int i = 0; i < kMembers; ++i) members += fmt::format(R"(,"{}":{{}})", i);
  profile.Write("preferences.json", members + "}");
  EXPECT_EQ(FileStore::GetInt(std::to_string(kEntries - 1)), kEntries - 1);
  EXPECT_TRUE(FileStore::HasInt("0"));
  EXPECT_EQ(Preferences::GetString("name"), "Ulf");
}

TEST_F(StorageTest, TheMostThatTheGameWritesIsKeptAndASaveOrPreferencesPastItAreSetAside) {
  // The longest name, each of its letters written as six, and a reply that JSON writes as twice
  // its length.
  const std::string name(FileStore::kLongestText, '\x01');
  // With its two quotes the reply is exactly kMostReplyBytes long.
  const std::string reply = '"' + std::string(kMostReplyBytes - 2, '\\') + '"';
  // Makes sure that the reply is valid JSON: an odd number of backslashes would escape the closing
  // quote.
  ASSERT_NO_THROW(ParseJson(reply, {.bytes = kMostReplyBytes, .entries = 262'144}));
  FileStore::WriteTogether([&] {
    for (int i = 0; i < 150; ++i) FileStore::SetFloat(fmt::format("stock{}", i), 1.5f);
    FileStore::SetString("playerName", name);
  });
  Preferences::SetString("default_storage_configs", reply);
  Preferences::SetString("uniqueID", std::string(36, '0'));
  Preferences::Save();
  EXPECT_THAT(TakeLog(LogType::Error), testing::IsEmpty());
  Launch();
  EXPECT_EQ(FileStore::GetString("playerName"), name);
  EXPECT_EQ(Preferences::GetString("default_storage_configs"), reply);

  const std::string entry = R"({"IntData":[{"Key":"a","Value":1}]})";
  // Pads with spaces before the last brace, which keeps the document valid at exactly the given
  // size. The size must not be below that of the entry, or the unsigned subtraction wraps.
  const auto padded = [&](std::size_t size) {
    return entry.substr(0, entry.size() - 1) + std::string(size - entry.size(), ' ') + '}';
  };
  std::string tooMany = R"({"BoolData":[)";
  // For a limit of 10 this makes 3 entries, or 9 values. With the document, two lists and the
  // three values of the last entry the total is 15, so the limit is passed whatever the division
  // drops.
  for (std::size_t i = 0; i < FileStore::kLimits.entries / 3; ++i)
    tooMany += R"({"Key":"","Value":true},)";
  tooMany.back() = ']';
  const std::vector<std::pair<fs::path, std::string>> pastLimits{
      {save, Scrambled(padded(FileStore::kLimits.bytes + 1))},
      {save, Scrambled(tooMany + ",\"IntData\":[{\"Key\":\"a\",\"Value\":1}]}")},
      {profile.path() / "preferences.json", padded(Preferences::kLimits.bytes + 1)},
  };
  for (const auto& [file, contents] : pastLimits) {
    SCOPED_TRACE(file.filename().string() + " of " + std::to_string(contents.size()));
    Launch();
    // Frees the plain name, as a file set aside while it is taken gets a number instead.
    fs::remove(file.string() + ".unreadable");
    profile.Write(file.filename(), contents);
    // Both stores give their default, so nothing of the refused file was used, though its entry
    // for a is valid in itself.
    EXPECT_EQ(FileStore::GetInt("a", -1) + Preferences::GetInt("a", -1), -2);
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("cannot be read")));
    EXPECT_EQ(ReadFile(file.string() + ".unreadable"), contents);
  }
  // Just within them, they are read.
  Launch();
  profile.Write(save.filename(), Scrambled(padded(FileStore::kLimits.bytes)));
  profile.Write("preferences.json", padded(Preferences::kLimits.bytes));
  EXPECT_EQ(FileStore::GetInt("a") + Preferences::GetInt("a"), 2);
}

TEST_F(StorageTest, EachUnreadableFileIsReportedAndKept) {
  // In order: an empty file, bytes that are not UTF-8, a document cut short, a list in place of an
  // object, and a value of 2^32, which no int holds. The last has a good entry before the bad one,
  // and that must not be taken either.
  const std::vector<std::string> broken{
      "", "plain \xFF text", Scrambled(R"({"IntData":[{"Key":"a","Value":1})"), Scrambled("[]"),
      Scrambled(R"({"IntData":[{"Key":"a","Value":1},{"Key":"b","Value":4294967296}]})")};
  for (const std::string& contents : broken) {
    Launch();
    profile.Write("saveData.txt", contents);
    EXPECT_EQ(FileStore::GetInt("a", -1), -1);
    // Writes a new save in the place of the one set aside. The log has a single line for both
    // calls.
    FileStore::SetInt("a", 2);
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("saveData.txt cannot be read")));
  }
  std::vector<std::string> kept;
  // Whatever lies beside the save must be exactly the five broken files, each under a name of its
  // own, so none has replaced another.
  for (const auto& file : fs::directory_iterator(profile.path())) {
    if (file != save) kept.push_back(ReadFile(file));
  }
  EXPECT_THAT(kept, testing::UnorderedElementsAreArray(broken));
}

TEST_F(StorageTest, OnlyAPlainFileIsReadAndAnythingElseIsSetAsideAsItIs) {
  const std::string document = R"({"IntData":[{"Key":"a","Value":1}]})";
  // A perfectly readable save: if the link to it were followed, the reader would find 1 for a.
  const fs::path elsewhere = data.path() / "elsewhere.txt";
  data.Write("elsewhere.txt", Scrambled(document));
  const fs::path earlier = profile.path() / "saveData.txt.unreadable";
  // Takes the first name for files set aside with a link that leads nowhere. A check that follows
  // links would think the name free and lose it.
  fs::create_symlink("gone", earlier);
  using enum fs::file_type;
  // Reading the last two carelessly would hang the test: the device has no end, and opening a pipe
  // waits for a writer.
  const std::vector<std::tuple<std::string, fs::file_type, std::function<void()>>> odd{
      {"a link", symlink, [&] { fs::create_symlink(elsewhere, save); }},
      {"a link", symlink, [&] { fs::create_symlink("no such file", save); }},
      {"a folder", directory, [&] { fs::create_directory(save); }},
      {"larger than", regular,
       [&] {
         profile.Write(save.filename(), Scrambled(document));
         // Grows the file without writing its bytes, so its size alone gives the reason.
         fs::resize_file(save, FileStore::kLimits.bytes + 1);
       }},
      {"a link", symlink, [&] { fs::create_symlink("/dev/zero", save); }},
      {"a pipe", fifo, [&] { ASSERT_EQ(mkfifo(save.c_str(), 0600), 0); }},
  };
  // Counting starts at 2 because the plain name is already taken by the link above.
  for (int number = 2; const auto& [reason, type, plant] : odd) {
    SCOPED_TRACE(number);
    Launch();
    fs::remove(save);
    plant();
    EXPECT_EQ(FileStore::GetInt("a", -1), -1);
    FileStore::SetInt("a", 2);
    EXPECT_THAT(TakeLog(LogType::Error),
                ElementsAre(AllOf(HasSubstr("saveData.txt cannot be read"), HasSubstr(reason))));
    // symlink_status looks at the entry itself, so this shows that the link was moved and not the
    // file it points to.
    EXPECT_EQ(fs::symlink_status(fmt::format("{}{}", earlier.string(), number++)).type(), type);
    EXPECT_EQ(fs::symlink_status(save).type(), regular);
  }
  EXPECT_EQ(fs::read_symlink(earlier), "gone");
  EXPECT_EQ(ReadFile(elsewhere), Scrambled(document));

  // Far larger than the game's own, and just within the limit.
  Launch();
  profile.Write(save.filename(),
                Scrambled(document + std::string(FileStore::kLimits.bytes - document.size(), ' ')));
  EXPECT_EQ(FileStore::GetInt("a"), 1);
}

TEST_F(StorageTest, TheTemporaryFileIsAlwaysMadeAnew) {
  const fs::path victim = data.path() / "victim.txt";
  const fs::path target = data.path() / "target.txt";
  // Each of these stands where the store wants its temporary file. Opening it as it is would write
  // into the victim, create the target or wait on the pipe; only removing it first avoids that.
  const std::vector<std::pair<std::string, std::function<void()>>> planted{
      {"a link", [&] { fs::create_symlink(victim, temporary); }},
      {"a second name", [&] { fs::create_hard_link(victim, temporary); }},
      {"a link to nothing", [&] { fs::create_symlink(target, temporary); }},
      {"a leftover", [&] { profile.Write(temporary.filename(), "half a save"); }},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(temporary.c_str(), 0600), 0); }},
  };
  int level = 0;
  for (const auto& [what, plant] : planted) {
    SCOPED_TRACE(what);
    data.Write(victim.filename(), "precious");
    plant();
    FileStore::SetInt("level", ++level);
    EXPECT_EQ(ReadFile(victim), "precious");
    // fs::exists with a path follows links and would miss one that leads nowhere.
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    // Renaming a planted link into place would have left a link here.
    EXPECT_EQ(fs::symlink_status(save).type(), fs::file_type::regular);
  }
  EXPECT_FALSE(fs::exists(fs::symlink_status(target)));
  Launch();
  EXPECT_EQ(FileStore::GetInt("level"), level);
  EXPECT_THAT(TakeLog(LogType::Error), testing::IsEmpty());
}

TEST_F(StorageTest, AnUnreadableFileThatCannotBeSetAsideIsNotWrittenOver) {
  profile.Write("saveData.txt", "precious");
  renamesFail = true;
  FileStore::GetInt("a");
  renamesFail = false;
  // Renaming works again, yet the store must remember that the old file is still in place and
  // leave it alone.
  FileStore::SetInt("a", 1);
  EXPECT_EQ(ReadFile(save), "precious");
  EXPECT_THAT(TakeLog(LogType::Exception), SizeIs(1));
}

TEST_F(StorageTest, StaysWholeWhenAWriteFailsAtAnyStep) {
  // One fault for each step of a write, in the order of the steps. A folder with something in it
  // cannot be removed as a file can, which stops the first step.
  const std::vector<std::pair<std::string, std::function<void()>>> faults{
      {"cannot remove", [&] { fs::create_directories(temporary / "in the way"); }},
      {"cannot write", [] { writesFail = true; }},
      {"cannot sync", [] { syncsFail = true; }},
      {"cannot replace", [] { renamesFail = true; }},
  };
  for (const auto& [message, arrange] : faults) {
    SCOPED_TRACE(message);
    FileStore::SetInt("level", 1);
    const std::string before = ReadFile(save);
    arrange();
    // Fails on the disk but still changes the value in memory, which is why the later write can
    // carry it.
    FileStore::SetInt("level", 2);
    renamesFail = writesFail = syncsFail = false;
    // Clears the folder that the first fault left, or the next write would fail as well.
    fs::remove_all(temporary);
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr(message)));
    // The save is replaced only by the final rename, so an earlier failure leaves the old contents
    // whole.
    EXPECT_EQ(ReadFile(save), before);

    // The next write makes up for it.
    FileStore::SetBool("other", true);
    Launch();
    EXPECT_EQ(FileStore::GetInt("level"), 2);
  }
}

TEST_F(StorageTest, AGroupIsOneWriteOrNone) {
  renames = 0;
  FileStore::WriteTogether([] {
    FileStore::SetInt("a", 1);
    // A group inside another does not write by itself; only the end of the outermost one does.
    FileStore::WriteTogether([] { FileStore::SetInt("b", 2); });
    FileStore::SetInt("c", 3);
  });
  EXPECT_EQ(renames, 1);

  const auto failHalfway = [] {
    FileStore::SetInt("a", 9);
    throw std::runtime_error("halfway");
  };
  EXPECT_THROW(FileStore::WriteTogether(failHalfway), std::runtime_error);
  FileStore::SetInt("d", 4);
  Launch();
  // The 9 was taken back when the group threw, so the later write of d did not carry it along.
  EXPECT_EQ(FileStore::GetInt("a"), 1);
  // 2 + 3 + 4: the first group whole, and the single set after the failure.
  EXPECT_EQ(FileStore::GetInt("b") + FileStore::GetInt("c") + FileStore::GetInt("d"), 9);

  // What a failed group takes back: a key set twice, a new key, and a failed inner group that the
  // outer one outlives, whose own sets are kept.
  FileStore::SetString("a", "old");
  FileStore::WriteTogether([&] {
    FileStore::SetInt("a", 5);
    EXPECT_THROW(FileStore::WriteTogether([] {
                   FileStore::SetInt("a", 6);
                   FileStore::SetString("a", "inner");
                   FileStore::SetBool("new", true);
                   throw std::runtime_error("inner");
                 }),
                 std::runtime_error);
    // The inner group takes back only its own changes, while the outer one is still open.
    EXPECT_EQ(FileStore::GetString("a"), "old");
    EXPECT_FALSE(FileStore::HasBool("new"));
    FileStore::SetInt("c", 7);
  });
  EXPECT_THROW(FileStore::WriteTogether([] {
                 FileStore::SetString("a", "first");
                 // Set a second time in the same group, the key must go back to old and not to
                 // first.
                 FileStore::SetString("a", "second");
                 FileStore::SetString("fresh", "x");
                 throw std::runtime_error("outer");
               }),
               std::runtime_error);
  Launch();
  // 5 and 7, the outer group's own sets. If the inner failure had put a back to its value before
  // both groups, this would be 17.
  EXPECT_EQ(FileStore::GetInt("a") * 10 + FileStore::GetInt("c"), 57);
  EXPECT_EQ(FileStore::GetString("a"), "old");
  EXPECT_FALSE(FileStore::HasString("fresh") || FileStore::HasBool("new"));
}

TEST_F(StorageTest, PreferencesReachTheDiskOnPauseAndHoldOneValueForAKey) {
  Preferences::SetInt("volume", 1);
  Preferences::SetFloat("volume", 0.5f);
  // The float took the place of the int, unlike in FileStore, where each type has its own keys.
  EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
  // Setting a preference writes nothing by itself; the pause below brings it to the disk.
  EXPECT_TRUE(fs::is_empty(profile.path()));
  Send(PauseEvent{});
  Step();
  EXPECT_THAT(ReadFile(profile.path() / "preferences.json"), HasSubstr("0.5"));
}

TEST_F(StorageTest, ASecondCopyIsKeptOutUntilTheFirstEnds) {
  // The launched app already holds the lock of this folder, so a second one must throw until Quit
  // lets go.
  EXPECT_THAT([&] { ProfileLock second(profile.path()); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
  Quit();
  EXPECT_NO_THROW(ProfileLock second(profile.path()));
}

TEST_F(StorageTest, DataFoldersLieOverOneAnotherAndCannotBeLeft) {
  data.Write("Languages/EN.txt", "\xEF\xBB\xBFmine");
  profile.Write("secret.txt", "hidden");
  // The copy in the test's folder hides the shipped one, and its byte order mark is dropped. The
  // name is given without its extension.
  EXPECT_EQ(Resources::Text("Languages/EN", kShippedText), "mine");
  // EN lies in two folders but is listed once.
  EXPECT_THAT(Resources::TextNames("Languages"), ElementsAre("DE", "EN", "RU"));
  // The file exists in the profile, so finding nothing means that the path out of the data folder
  // was refused, not that it led nowhere.
  EXPECT_EQ(Resources::Text("../" + profile.path().filename().string() + "/secret", kShippedText),
            std::nullopt);
}

}  // namespace
}  // namespace yarl

namespace yarl {
namespace {

TEST_F(StorageTest, AFileIsNeverWrittenLargerThanItsReaderTakes) {
  const fs::path file = profile.path() / "own.txt";
  WriteOwnFile(file, "12345678", 8);
  EXPECT_EQ(ReadOwnFile(file, 8), "12345678");
  // Three values: the list itself and its two numbers.
  const Json three = Json::array({1, 2});
  const TextLimits limits{.bytes = 8, .entries = 3};
  WriteOwnFile(file, "[1,2]", CountValues(three), limits);
  EXPECT_EQ(ParseJson(*ReadOwnFile(file, limits.bytes), limits), three);
  // Expects the write to fail with file_too_large and a message that names both the file and the
  // limit that was passed.
  const auto refusal = [&](std::string_view contents, const Json& document, std::string_view why) {
    try {
      WriteOwnFile(file, contents, CountValues(document), limits);
      ADD_FAILURE() << "written";
    } catch (const std::system_error& failure) {
      EXPECT_EQ(failure.code(), std::errc::file_too_large);
      EXPECT_THAT(failure.what(), AllOf(HasSubstr("own.txt"), HasSubstr(why)));
    }
  };
  // Nine bytes against eight. The document is a single number, so the count of values is not what
  // stops it.
  refusal("123456789", 1, "larger than 8 bytes");
  // Its reader would refuse it for its fourth value, short as it is.
  const Json four = Json::array({1, 2, 3});
  EXPECT_THROW(ParseJson(WriteJson(four), limits), PastLimit);
  // [1,2,3] takes 7 of the 8 bytes, but the list and its numbers make 4 values against 3.
  refusal(WriteJson(four), four, "more than 3 values");
  // A refused write leaves the earlier file as it was.
  EXPECT_EQ(ReadOwnFile(file, 8), "[1,2]");
  EXPECT_FALSE(fs::exists(profile.path() / "own.txt.tmp"));
}

TEST_F(StorageTest, ValuesAreCountedAsTheReaderCountsThem) {
  const Json save = ParseJson(
      R"({"IntData":[{"Key":"a","Value":1}],"StringData":[],"Flags":{"b":[true,null,{}]}})");
  const std::size_t values = CountValues(save);
  // Keys are not counted, but lists and objects are, even empty ones: the document, 4 for IntData
  // and its entry, 1 for StringData, and 5 for Flags, its list b and the three values in it.
  EXPECT_EQ(values, 11U);
  const std::string text = WriteJson(save);
  EXPECT_EQ(ParseJson(text, {.bytes = text.size(), .entries = values}), save);
  // The limit is the highest count allowed, so one less is already too few.
  EXPECT_THROW(ParseJson(text, {.bytes = text.size(), .entries = values - 1}), PastLimit);
}

TEST_F(StorageTest, ADataFileIsReadOnlyWhenPlainAndWithinTheLimitOfItsKind) {
  data.Write("elsewhere.json", "{}");
  const auto huge = [&](const std::string& name, std::uint64_t size) {
    // The name and the size are copied, as this runs long after the call that made it has
    // returned.
    return [&, name, size] {
      data.Write(name, "");
      fs::resize_file(data.path() / name, size);
    };
  };
  const auto linkTo = [&](const fs::path& target, const std::string& name) {
    return [&, target, name] { fs::create_symlink(target, data.path() / name); };
  };
  constexpr std::uint64_t kMiB = std::uint64_t{1} << 20U;
  // The rows depend on their order: the link in the second leads to the pipe that the first one
  // made.
  const std::tuple<std::string, std::function<void()>, std::string> odd[] = {
      {"Languages/EN.txt",
       [&] { ASSERT_EQ(mkfifo((data.path() / "Languages/EN.txt").c_str(), 0600), 0); },
       "is a pipe"},
      {"Languages/DE.txt", linkTo(data.path() / "Languages/EN.txt", "Languages/DE.txt"),
       "is a pipe"},
      {"blx_configs.json", linkTo("/dev/zero", "blx_configs.json"), "is a device"},
      {"blx_configs.json", [&] { fs::create_directories(data.path() / "blx_configs.json/inside"); },
       "is a folder"},
      // Refused by its size at the limit that its reader passes.
      {"blx_configs.json", huge("blx_configs.json", kMiB + 1), "larger than 1 MiB"},
  };
  for (const auto& [name, plant, reason] : odd) {
    SCOPED_TRACE(name + " " + reason);
    // Writing and then removing the file leaves its folder in place for what is planted next.
    data.Write(name, "");
    fs::remove(data.path() / name);
    plant();
    // A refused copy ends the search: for blx_configs.json the shipped one is not used in its
    // place. File and Open each log a line.
    EXPECT_EQ(Resources::File(name, kMiB), std::nullopt);
    EXPECT_FALSE(Resources::Open(name, kMiB));
    EXPECT_THAT(TakeLog(LogType::Error),
                ElementsAre(AllOf(HasSubstr(name), HasSubstr(reason)), HasSubstr(reason)));
    // The pipe stays, because the next row links to it.
    if (name != "Languages/EN.txt") fs::remove_all(data.path() / name);
  }

  // Up to its limit, through a link and through a folder that is a link, a file is read.
  data.Write("folder/blx_configs.json", "");
  fs::resize_file(data.path() / "folder/blx_configs.json", kMiB);
  fs::create_directory_symlink(data.path() / "folder", data.path() / "linked");
  // Exactly at the limit is still allowed. A refusal would give a size of 0 here instead of an
  // exception.
  EXPECT_EQ(Resources::File("linked/blx_configs.json", kMiB).value_or("").size(), kMiB);
  fs::create_symlink(data.path() / "folder/blx_configs.json", data.path() / "blx_configs.json");
  EXPECT_EQ(Resources::File("blx_configs.json", kMiB).value_or("").size(), kMiB);
  EXPECT_THAT(TakeLog(LogType::Error), testing::IsEmpty());
}

TEST_F(StorageTest, EachPlaceThatHoldsAFileIsToldAndReadApart) {
  constexpr std::uint64_t kMiB = std::uint64_t{1} << 20U;
  const std::string file = "blx_configs.json";
  data.Write(file, "mine");
  const std::string shipped = Resources::File(file, kMiB, 2).value();
  // Places are numbered by rank: 1 is the test's own folder and 2 the shipped one. 0 is left for a
  // package, which comes before both.
  EXPECT_THAT(Resources::Origins(file), ElementsAre(1, 2));
  EXPECT_EQ(Resources::File(file, kMiB), "mine");
  EXPECT_EQ(Resources::File(file, kMiB, 1), "mine");
  EXPECT_TRUE(shipped.starts_with('{'));
  // The baked pictures are a data folder of their own, after the shipped one.
  EXPECT_THAT(Resources::Origins("pictures/index.json"), ElementsAre(3));
  EXPECT_EQ(Resources::File(file, kMiB, 3), std::nullopt);
  EXPECT_THAT(Resources::Origins("nothing.json"), testing::IsEmpty());
  // The profile folder does exist, so the empty answer comes from refusing to leave the data
  // folders.
  EXPECT_THAT(Resources::Origins("../" + profile.path().filename().string()), testing::IsEmpty());

  profile.Write("package.zip", Zip({{file, "packed"}, {"scenes.txt", ""}}));
  Resources::Overlay(profile.path() / "package.zip", "scenes.txt", {.bytes = 64, .entries = 4}, {});
  EXPECT_THAT(Resources::Origins(file), ElementsAre(0, 1, 2));
  EXPECT_EQ(Resources::File(file, kMiB), "packed");
  EXPECT_EQ(Resources::File(file, kMiB, 0), "packed");
  // One byte more than needed, so that a read that stops at the end shows in the count it returns.
  std::string streamed(shipped.size() + 1, '\0');
  EXPECT_EQ(Resources::Open(file, kMiB, 2)(streamed), shipped.size());
  // A file read from any place, opened once, in a data folder and in the package.
  for (const auto& [from, bytes] : {std::pair{2, shipped}, std::pair{0, std::string("packed")}}) {
    auto seekable = Resources::OpenSeekable(file, kMiB, from).value();
    EXPECT_EQ(seekable.size, bytes.size());
    std::string read(bytes.size() + 1, '\0');
    EXPECT_EQ(seekable.read(read), bytes.size());
    EXPECT_TRUE(seekable.seek(1));
    // After the seek one byte less is left. The buffer still has old bytes behind that, so only
    // the part just read is compared.
    EXPECT_EQ(seekable.read(read), bytes.size() - 1);
    EXPECT_EQ(read.substr(0, bytes.size() - 1), bytes.substr(1));
    // One past the end of the file is refused.
    EXPECT_FALSE(seekable.seek(bytes.size() + 1));
  }
  // The packed text has 6 bytes, one too many. The missing file on the next line adds nothing to
  // the log.
  EXPECT_FALSE(Resources::OpenSeekable(file, 5, 0));
  EXPECT_FALSE(Resources::OpenSeekable("nothing.json", kMiB, 1));
  EXPECT_THAT(TakeLog(LogType::Error),
              ElementsAre(HasSubstr(file + " of the package is larger than 5 bytes")));

  // Each copy is held to the limit that its reader passes, and refused alone.
  EXPECT_EQ(Resources::File(file, 5, 0), std::nullopt);
  EXPECT_EQ(Resources::File(file, 3, 1), std::nullopt);
  // The same four bytes that a limit of 3 refused.
  EXPECT_EQ(Resources::File(file, 4, 1), "mine");
  EXPECT_THAT(TakeLog(LogType::Error),
              ElementsAre(HasSubstr(file + " of the package is larger than 5 bytes"),
                          AllOf(HasSubstr(file), HasSubstr("larger than 3 bytes"))));
}

TEST_F(StorageTest, ATextComesFromThePlaceThatWinsUnderAnyExtensionAndARefusedCopyLeavesTheNext) {
  const std::string shipped = Resources::Text("Languages/EN", kShippedText).value();
  // The limit is the exact length of the shipped text, so one byte more is refused. A plain text
  // has no values to count, so 0 entries do no harm.
  const TextLimits limits{.bytes = shipped.size(), .entries = 0};
  data.Write("Languages/EN.bytes", "mine");
  EXPECT_EQ(Resources::Text("Languages/EN", limits), "mine");

  // Past its limit under one extension, and then under the one that the shipped copy has.
  data.Write("Languages/EN.bytes", std::string(shipped.size() + 1, 'x'));
  // Unlike File, Text goes on to the next copy when one is refused.
  EXPECT_EQ(Resources::Text("Languages/EN", limits), shipped);
  data.Write("Languages/EN.txt", std::string(shipped.size() + 1, 'x'));
  EXPECT_EQ(Resources::Text("Languages/EN", limits), shipped);
  // The first line is from the call before EN.txt was written. The second call tried EN.txt and
  // then EN.bytes before it reached the shipped copy.
  EXPECT_THAT(TakeLog(LogType::Error),
              ElementsAre(HasSubstr("EN.bytes"), HasSubstr("EN.txt"), HasSubstr("EN.bytes")));

  profile.Write("package.zip", Zip({{"Languages/EN.json", "packed"}, {"scenes.txt", ""}}));
  Resources::Overlay(profile.path() / "package.zip", "scenes.txt", {.bytes = 64, .entries = 4}, {});
  EXPECT_EQ(Resources::Text("Languages/EN", limits), "packed");
  // The package has no DE, and the shipped one is longer than the EN text that set the limit, so
  // no copy is left. The EN call logged nothing: the package answered before the refused copies
  // were tried.
  EXPECT_EQ(Resources::Text("Languages/DE", limits), std::nullopt);
  EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("DE.txt")));
}

}  // namespace
}  // namespace yarl
