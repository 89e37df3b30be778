/*
 * Declares the function that builds the ranking screen under a given root.
 */
#pragma once

class Node;

void BuildRankingScene(Node& root);
