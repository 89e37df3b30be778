#pragma once

/// The server's numbers for what a present or an offer can give, and the one way in which they are paid.
namespace Gift {

inline constexpr int kCoins = 1;
inline constexpr int kPoints = 2;

/// Whether this version of the game grants the item at all: coins and points. A present of another is for a version
/// that knows what it is.
bool IsGranted(int item);

/// Whether granting this would give the player anything. A malformed row (see `JsonRow`), or an amount below one or
/// beyond any real grant, gives nothing, since only a broken or hostile server sends it.
bool IsWorthSomething(int item, int amount, bool malformed);

/// Whether this grant is refused, for its malformed row or as coins or points of an amount that no real grant has; a
/// refusal is logged.
bool IsRefused(int item, int amount, bool malformed);

/// Pays what is worth something and saves as well, since the gift will not be given again. Returns false, having paid
/// nothing, when the grant is refused.
bool Grant(int item, int amount, bool malformed);

}  // namespace Gift
