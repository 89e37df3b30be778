#pragma once

/// The server's numbers for what a present or an offer can give, and the one way in which they are paid.
namespace Gift {

inline constexpr int kCoins = 1;
inline constexpr int kPoints = 2;

/// Whether granting this would give the player anything. An amount below one or beyond any real grant gives nothing,
/// since only a broken or hostile server sends it.
bool IsWorthSomething(int item, int amount);

/// Whether this is a grant of coins or points that is refused for its amount; a refusal is logged.
bool IsRefused(int item, int amount);

/// Pays what is worth something and saves as well, since the gift will not be given again. Returns false, having paid
/// nothing, when the amount is refused.
bool Grant(int item, int amount);

}  // namespace Gift
