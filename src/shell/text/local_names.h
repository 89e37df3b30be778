#pragma once

#include <string>

enum class Country;
struct EnemyMst;
struct RacketModelData;

// What the game's data is called in the current language.
std::string LocalName(const EnemyMst& enemy);
std::string LocalName(const RacketModelData& racket);
std::string LocalName(Country country);
/// "86th", "86位" or "第86位".
std::string LocalRank(const EnemyMst& enemy);
/// "Easy" for 0, up to "Master" for 4.
std::string LocalDifficulty(int difficulty);
/// The word that follows this number of games.
std::string GamesUnit(int games);
/// A gimmick table, from 1 to 7.
std::string LocalTableName(int gimmickNumber);
