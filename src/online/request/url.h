#pragma once

#include <string>
#include <string_view>

namespace QL {

/// The registry of server addresses: each function gives the full address of one service's operation.
/// The bases come from the "Url" settings asset, unless `--server` stands in for them all.
class Url {
 public:
  static std::string General(std::string_view add) { return Address("_general", "/General/", add); }
  static std::string Incentive(std::string_view add) { return Address("_incentive", "/Incentive/", add); }
  static std::string User(std::string_view add) { return Address("_user", "/User/", add); }
  static std::string Present(std::string_view add) { return Address("_present", "/Present/", add); }
  static std::string Takeover(std::string_view add) { return Address("_takeover", "/Takeover/", add); }
  static std::string TakeOverUser(std::string_view add) { return Address("_takeOverUser", "/TakeOverUser/", add); }
  static std::string FeedBack(std::string_view add) { return Address("_feedBack", "/FeedBack/", add); }
  static std::string GameHistory(std::string_view add) { return Address("_gameHistory", "/GameHistory/", add); }
  static std::string BrimtideUser(std::string_view add) { return Address("_brimtideUser", "/BrimtideUser/", add); }
  static std::string UserData(std::string_view add) { return Address("_userData", "/UserData/", add); }
  static std::string InstallReferrer(std::string_view add) { return Address("_feedBack", "/InstallReferrer/", add); }

  /// Uses `json` in place of the asset.
  static void Load(std::string_view json);

 private:
  static std::string Address(std::string_view entry, std::string_view segment, std::string_view add);
};

}  // namespace QL
