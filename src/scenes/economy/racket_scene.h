#pragma once

class Node;

/// The racket collection, with its gacha.
void BuildRacketSelectScene(Node& root);
