/*
 * Declares the one call that fills a root node with the title scene.
 */
#pragma once

class Node;

void BuildTitleScene(Node& root);
