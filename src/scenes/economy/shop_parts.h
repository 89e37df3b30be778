#pragma once

#include "economy/wallet/diamond_text_set.h"
#include "scenes/kit/dialog.h"

// What the shops and the gacha are put together from.

Sprite IconOf(DiamondTextSet::ItemType balance);

/// Lets the back key close a dialog that is opened just by showing it.
void CloseOnBackKey(const Dialog& dialog);

/// A row that says what the player has of these balances.
void AddHoldings(Node& column, std::initializer_list<DiamondTextSet::ItemType> balances);

/// The player's coins, and in red how many more the price needs.
void AddCoinCheck(const Dialog& dialog, std::function<int()> price);

/// The two sides of a purchase, in a picture: coins, an arrow and the goods.
struct Trade {
  Trade(Node& column, Sprite goods, Caption priceCaption = {}, Caption volumeCaption = {});

  Label* price;
  Label* volume;
};

/// What was bought springs up, with a jingle of coins.
void AddGoods(Node& column, Sprite goods);
