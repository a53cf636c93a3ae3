#pragma once
#include <array>

#include "runtime/core/Ref.h"
#include "runtime/display/Container.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/Shape.h"

// The stand-in toy train of the train game: a red engine with a yellow roof, a green
// carriage, blue wheels, a puff of smoke and Pimmi in a driver's cap. Each piece is drawn
// centred on its registration point, at its size in the assembled train.
namespace train {

enum class Piece { Smoke, Engine, FrontWheel1, Compartment, FrontWheel, Driver, BackWheel, BackWheel1, CenterRod };
constexpr int kPieces = 9;

// Where a piece's registration point sits in the assembled train, in screen coordinates.
rt::Point placeOf(Piece piece);

// The piece in colour (the carriage without its undercarriage plank). None of it takes
// touches of its own.
rt::Ref<rt::Container> pieceArt(Piece piece);
// The carriage's undercarriage plank, in the carriage's coordinates.
rt::Ref<rt::Shape> bogyBaseArt();
// The piece as an empty place: a pale silhouette inside a grey dashed line.
rt::Ref<rt::Shape> outlineArt(Piece piece);

}  // namespace train
