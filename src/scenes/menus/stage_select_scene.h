/*
 * Declares the function that builds the stage selection screen under a given root.
 */
#pragma once

class Node;

void BuildStageSelectScene(Node& root);
