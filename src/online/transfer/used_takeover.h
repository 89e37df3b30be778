#pragma once

#include "engine/scene/component.h"
#include "online/transfer/takeover.h"

/// The game's one transfer client, and what it has learnt about this device's uid.
class UsedTakeover {
 public:
  enum class UidState { NoUid, UidExists, UidMismatch, None };

  /// The first use checks the stored uid.
  static const QL::TakeoverCustom& Instance();
  static inline UidState State = UidState::NoUid;

  /// For a save that has moved to another device: forgets everything, and opens the title as a new player.
  static void DeleteAll();

 private:
  static void NoUid();
  static void UidExists(const QL::TakeoverJson& reply);
  static void UidMismatch(const QL::TakeoverJson& reply);
};

/// As its scene starts, asks whether the save is still this device's, and if so brings the server's copy up to date.
class ChackUidReturn : public Component {
 public:
  static void CheckUID();
  static void SendData();

  void Start() override { CheckUID(); }
};
