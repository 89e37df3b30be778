#pragma once

class GachaManager;
class Node;

/// The gacha's offer, its odds, its animation and its result.
void BuildGachaDialogs(Node& canvas, GachaManager& gacha);
