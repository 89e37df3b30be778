#pragma once

#include "engine/core/color.h"

/// The colours and measures that every screen shares.
namespace Theme {

inline constexpr Color kNight = Color::Hex(0x0a1430);
inline constexpr Color kNavy = Color::Hex(0x14264d);
inline constexpr Color kBlue = Color::Hex(0x1f6fd6);
inline constexpr Color kSky = Color::Hex(0x5cc8ff);
/// The one main action of a screen, and the second league.
inline constexpr Color kOrange = Color::Hex(0xff7a1a);
inline constexpr Color kGold = Color::Hex(0xffcf3f);
/// Cards and dialogs.
inline constexpr Color kMist = Color::Hex(0xeef4fc);

inline constexpr Color kWhite = Color::White();
inline constexpr Color kGreen = Color::Hex(0x22a565);
inline constexpr Color kMint = Color::Hex(0x52d98b);
inline constexpr Color kRed = Color::Hex(0xe5404f);
inline constexpr Color kCoral = Color::Hex(0xff5c62);
inline constexpr Color kPink = Color::Hex(0xff4f72);
inline constexpr Color kSilver = Color::Hex(0xc9d4e5);
inline constexpr Color kBronze = Color::Hex(0xd08a4e);
inline constexpr Color kViolet = Color::Hex(0x9b6bff);
inline constexpr Color kSlate = Color::Hex(0x2d4078);

/// Text on a card: the main and the quieter.
inline constexpr Color kInk = kNavy;
inline constexpr Color kSoftInk = Color::Hex(0x566b99);
/// Quieter text on the dark backdrop.
inline constexpr Color kHaze = Color::Hex(0xb5c8ee);
/// A row sunk into a card.
inline constexpr Color kWell = Color::Hex(0xdae5f6);
/// A panel on the dark backdrop.
inline constexpr Color kPanel = kNight.WithAlpha(0.5f);
inline constexpr Color kBackdropTop = Color::Hex(0x1d4096);
inline constexpr Color kBackdropBottom = Color::Hex(0x0c1838);
/// The backdrop of the second league.
inline constexpr Color kEmberTop = Color::Hex(0xa8431a);
inline constexpr Color kEmberBottom = Color::Hex(0x2e1220);
inline constexpr Color kBannerStrip = Color::Hex(0x050a1a);

// In canvas units.
inline constexpr float kMargin = 16;
inline constexpr float kGap = 10;
inline constexpr float kRadius = 16;
inline constexpr float kTouchTarget = 44;
inline constexpr float kHeaderHeight = 64;
inline constexpr float kFooterHeight = 82;
inline constexpr float kBannerHeight = 50;

// Font sizes.
inline constexpr float kSmall = 15;
inline constexpr float kBody = 18;
inline constexpr float kLarge = 22;
inline constexpr float kHeading = 27;

}  // namespace Theme

/// The sort orders of the canvases, from back to front.
namespace CanvasOrder {

inline constexpr int kScene = 0;
inline constexpr int kBanner = 10;
/// What the player must know on every screen, such as that progress is not being saved.
inline constexpr int kNotice = 15;
inline constexpr int kFade = 20;
inline constexpr int kLoading = 30;
inline constexpr int kFullScreenAd = 40;

}  // namespace CanvasOrder
