#pragma once

class Node;

/// The match against the computer, in whichever mode the menus have chosen.
void BuildGameScene(Node& root);
