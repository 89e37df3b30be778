/*
 * Declares the builder of the split-screen match for two players.
 */
#pragma once

class Node;

void BuildOffLineBattleScene(Node& root);
