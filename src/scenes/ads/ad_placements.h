#pragma once

class MainManager;
class Node;

/// Gives the boot manager what lasts for the whole run: the banner, the rewarded video, the bridge to the second
/// service and the loading overlay.
void AddPersistentAds(MainManager& manager);

/// Adds the interstitial that a play scene's exits pass through.
void AddInterstitial(Node& root);
