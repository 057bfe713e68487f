#pragma once

#include <string>

#include "engine/core/json_fwd.h"
#include "stress/stress.h"

namespace yarl::Stress {

/// Damages sound inputs, as a failing disk, a careless editor or a hostile server might.
class Mutator {
 public:
  explicit Mutator(Dice& dice) : dice_(dice) {}

  /// Mostly keeps a JSON text well-formed, so that the damage gets past the parser.
  std::string Text(const std::string& text);
  std::string Bytes(std::string bytes);
  /// Changes that many values of a JSON text for others of their own type.
  std::string Values(const std::string& text, int count);
  /// Damages a save file either as it is stored or under its scrambling.
  std::string Save(const std::string& stored);

 private:
  void DamageBytes(std::string& bytes);
  void Reshape(Json& document);
  void Rearrange(Json& container);
  void Widen(Json& container);
  void Revalue(Json& value);
  Json OddValue();

  Dice& dice_;
};

/// Turns a save file into its text, and back.
std::string Scrambled(std::string_view text);

}  // namespace yarl::Stress
