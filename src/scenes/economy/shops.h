#pragma once

#include "shell/text/localization.h"

class Node;

// Each is built hidden. Showing its node is enough: the back key closes it however it was opened.

/// "lifeShopDialog". It brings the scene's `LifeManager`, so build one to a scene.
Node& BuildLifeShop(Node& canvas);
/// "pointShop".
Node& BuildPointShop(Node& canvas);
/// "coinShop". Coins are not sold: it tells how they are earned.
Node& BuildCoinShop(Node& canvas);
/// The same advice under the heading "Not enough coins", for a purchase that was refused.
Node& BuildNotEnoughCoins(Node& canvas, const char* name = "notEnoughDialog");
/// Says why points are needed, and leads to their shop. Open it through `OldMainManager::DialogActive`.
Node& BuildNotEnoughPoints(Node& canvas, const char* name, TextKey why, Node& pointShop);
