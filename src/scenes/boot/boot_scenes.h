#pragma once

class Node;

// The scenes that show nothing: the two that lead to the title, and an empty one that leads back to it.
void BuildAttScene(Node& root);
void BuildMainScene(Node& root);
void BuildCushionScene(Node& root);
