/*
 * Declares one function that builds a scene's content under the root node it is given.
 */
#pragma once

class Node;

void BuildOffLineBattleSettingScene(Node& root);
