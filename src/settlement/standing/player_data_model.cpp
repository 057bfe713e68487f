/*
 * Turns leaderboard records into JSON text and back, without building a document on the way. One
 * reader takes the parser's events, counts how deep it stands, and fills a record from the members
 * of the objects at one chosen depth: 1 for a text that is itself a record, 2 for an object that
 * lists records by name. Both public readers share it; one throws on an error, the other returns
 * it beside the records read until then.
 */
#include "settlement/standing/player_data_model.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/numbers.h"

namespace yarl {
namespace {

/// Picks records out of the parser's stream of events. They are the objects at one depth.
class RecordReader final : public Json::json_sax_t {
 public:
  static RecordsRead Read(std::string_view text, int recordDepth, std::size_t mostRecords) {
    RecordReader reader(recordDepth, mostRecords);
    Json::sax_parse(text, &reader);
    return std::move(reader.read_);
  }

  bool start_object(std::size_t /*size*/) override {
    // Starting from a fresh record keeps a member that is missing here from showing the value of
    // the record before. At depth 1 there is no outer name, so the key stays empty.
    if (++depth_ == recordDepth_) record_ = {.key = listedAs_};
    return true;
  }
  bool end_object() override {
    if (depth_-- != recordDepth_) return true;
    // Checked when one more record ends, so an answer of just the most records is not cut.
    // Returning false stops the parser, and no error is set.
    if (read_.records.size() == mostRecords_) {
      read_.isCut = true;
      return false;
    }
    read_.records.push_back(std::move(record_));
    return true;
  }
  bool start_array(std::size_t /*size*/) override {
    // Arrays count towards the depth too, so an object inside an array is not mistaken for a
    // record.
    const bool goOn = Value();
    ++depth_;
    return goOn;
  }
  bool end_array() override {
    --depth_;
    return true;
  }
  bool key(std::string& name) override {
    if (depth_ == recordDepth_) member_ = name;
    if (depth_ == recordDepth_ - 1) listedAs_ = name;
    return true;
  }

  bool string(std::string& text) override {
    if (IsMember("uid")) record_.uid = text;
    if (IsMember("name")) record_.playerName = text;
    if (IsMember("date")) record_.date = text;
    if (IsMember("os")) record_.os = text;
    return Value();
  }
  bool number_integer(std::int64_t value) override { return Number(static_cast<double>(value)); }
  bool number_unsigned(std::uint64_t value) override { return Number(static_cast<double>(value)); }
  bool number_float(double value, const std::string& /*text*/) override { return Number(value); }
  /// An empty database answers null, a list of no records.
  bool null() override { return (depth_ == 0 && recordDepth_ > 1) || Value(); }
  bool boolean(bool /*value*/) override { return Value(); }
  bool binary(Json::binary_t& /*bytes*/) override { return Value(); }

  bool parse_error(std::size_t position, const std::string& /*token*/,
                   const Json::exception& /*failure*/) override {
    // The library's own message quotes the input, of which there may be megabytes.
    read_.error = fmt::format("the text is not valid JSON at byte {}", position);
    return false;
  }

 private:
  RecordReader(int recordDepth, std::size_t mostRecords)
      : recordDepth_(recordDepth), mostRecords_(mostRecords) {}

  // The depth matters as much as the name: a "uid" inside an object nested in the record is passed
  // over.
  bool IsMember(std::string_view name) const { return depth_ == recordDepth_ && member_ == name; }

  bool Number(double value) {
    if (IsMember("rating")) record_.rating = ToInt(value);
    return Value();
  }

  /// Anything but an object, which is the only thing that may stand at the top.
  bool Value() {
    if (depth_ == 0) read_.error = "the text is not a JSON object";
    return depth_ > 0;
  }

  int recordDepth_;
  std::size_t mostRecords_;
  int depth_ = 0;
  std::string member_;
  std::string listedAs_;
  PlayerDataModel record_;
  RecordsRead read_;
};

}  // namespace

PlayerDataModel PlayerDataModel::FromJson(std::string_view text) {
  RecordsRead read = RecordReader::Read(text, 1, 1);
  if (!read.error.empty()) throw std::runtime_error(read.error);
  // Without an error there is one record: at depth 1 the top object is the record, and a null
  // there is an error.
  return std::move(read.records.front());
}

std::string PlayerDataModel::SaveToJson() const {
  return fmt::format(
      "{{\n\"uid\" : {},\n\"name\" : {},\n\"rating\" :{},\n\"os\" : {},\n\"date\" : {}\n}}",
      WriteJson(uid), WriteJson(playerName), rating, WriteJson(os), WriteJson(date));
}

RecordsRead ReadRecords(std::string_view answer, std::size_t mostRecords) {
  return RecordReader::Read(answer, 2, mostRecords);
}

}  // namespace yarl
