#pragma once

class Node;

/// Adds the `RacketModelManager`, with every model, look, picture and flag.
void BuildRacketModelManager(Node& root);

/// Adds a model of the racket at that index of the catalogue, for scenery and stills that no rule changes.
/// It is posed as `RacketMesh` says.
Node& BuildRacket(Node& parent, int racketNumber);
