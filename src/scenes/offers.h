#pragma once

#include "engine/scene/object.h"

namespace yarl {

/// The places in the game at which an offer may come up, in the order of the packaged mark keys.
enum class OfferMark { raidWon, ratingClosed };

/// Adds what lasts for the whole run: the offers reader, pacing, its windows, the input block, the
/// banner and consent. They belong in the first scene, which opens only once.
void AddOffers(Object& root);

/// Lets each click of the button on that object ask for an offer.
void AddOfferMark(Object& button, OfferMark mark);

}  // namespace yarl
