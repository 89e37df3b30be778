#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/request/json_base.h"

namespace QL {

/// An offer: a dialog with a link, which may pay for following it.
struct IncentiveDto : JsonRow {
  int id = 0;    ///< The highest wins.
  int spot = 0;  ///< The placement that it is for.
  bool active = false;
  std::string language;  ///< A list such as "english, japanese" or "!chinese"; empty for all.
  int firstView = 0;     ///< Judgements to let pass before it first shows.
  bool last = false;     ///< Once followed, it never shows again.
  int interval = 0;      ///< Judgements to let pass between showings; below zero it shows once.
  int incentiveType = 0;
  int incentiveVolume = 0;
  std::string title, message, textOk, textNg, url;
  std::string start, end;  ///< Either may be empty.

  /// Whether it is for the device's language.
  bool JudgeLanguage() const;
  void Read(const JsonReader& json);
};

struct IncentiveJson : JsonBase {
  std::vector<IncentiveDto> incentiveList;

  void Read(const JsonReader& json);
};

/// The server's offers, and the stored counters that decide when each shows.
class Incentive {
 public:
  static void GetIncentiveList(OnSuccess<IncentiveJson> success);

  /// The offer that shows at `spot` now, if any. It moves the counters of every offer for that spot.
  static std::optional<IncentiveDto> Judge(const std::vector<IncentiveDto>& offers, int spot);
  /// Records that the player followed the offer.
  static void Last(const IncentiveDto& offer);
};

}  // namespace QL
