/*
 * Fetches the server's offers and picks the one to show at a spot. Judge puts the offers for that
 * spot through Shows, a chain of tests whose later ones read stored counters and move them as they
 * answer. Judging is therefore more than a query: a second call with the same list can give
 * another result.
 */
#include "online/offers/incentive.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/device/clock.h"
#include "engine/device/device.h"
#include "engine/store/pref.h"
#include "online/request/json_controller.h"
#include "online/request/url.h"

namespace QL {
namespace {

constexpr std::size_t kLongestHeading = 60;
constexpr std::size_t kLongestMessage = 500;

constexpr int kEveryTime = 0;
constexpr int kOnce = -1;
constexpr int kOnceUsed = -2;

// Id and spot are both in the key, so one id counts apart at two spots: offer 7 at spot 2 has keys
// with "id:7,spot:2". Stored counters are found again only while this format stays the same.
std::string GetKey(const IncentiveDto& offer, std::string_view add) {
  return fmt::format("QL.Incentive.IncentiveDto.Judge.,id:{},spot:{}.{}", offer.id, offer.spot, add);
}

Pref<int> Counter(const IncentiveDto& offer, std::string_view name) { return Pref<int>(GetKey(offer, name)); }

void Record(const Pref<int>& counter, int value) {
  counter = value;
  Store::Save();
}

std::string LowerWithoutBlanks(std::string_view text) {
  return ToLower(ReplaceAll(ReplaceAll(text, " ", ""), "　", ""));
}

/// An unreadable date closes the window.
bool IsWithinDates(const IncentiveDto& offer) {
  // Read once, so that an empty bound, which takes this same value, compares equal and leaves its
  // side open.
  const DateTime now = Clock::Now();
  const auto start = offer.start.empty() ? now : DateTime::Parse(offer.start);
  const auto end = offer.end.empty() ? now : DateTime::Parse(offer.end);
  return start && end && *start <= now && now <= *end;
}

// With firstView 2, the first two judgements find 0 and 1, store 1 and 2 and fail; the third finds
// 2 and passes without writing.
bool PassesFirstView(const IncentiveDto& offer) {
  const Pref<int> passed = Counter(offer, "firstViewKey");
  if (passed >= offer.firstView) return true;
  Record(passed, passed + 1);
  return false;
}

bool PassesInterval(const IncentiveDto& offer) {
  if (offer.interval == kEveryTime) return true;
  const Pref<int> count = Counter(offer, "intervalKey"), lastShown = Counter(offer, "lastIntervalKey");
  if (offer.interval == kOnce) {
    // Read before the next line overwrites the count, or the offer would find itself used on its
    // first judgement.
    const bool unused = count != kOnceUsed;
    Record(count, kOnceUsed);
    return unused;
  }
  // With interval 3, the first judgement finds 0, shows and sets both counters to 1. The next
  // three find differences of 0, 1 and 2 and raise count to 4; the fifth finds 4 - 1 = 3, shows
  // and starts again from 1.
  const bool shows = count == 0 || count - lastShown == offer.interval;
  if (shows) lastShown = 1;
  Record(count, shows ? 1 : count + 1);
  return shows;
}

// The tests stop at the first that fails, so an offer that is inactive, in another language or
// outside its dates moves no counter. PassesInterval stays last because it counts a showing as it
// answers.
bool Shows(const IncentiveDto& offer) {
  // A row with a number that cannot be trusted is never shown: its id and spot key the counters of other offers.
  return !offer.malformed && offer.active && offer.JudgeLanguage() && IsWithinDates(offer) && PassesFirstView(offer) &&
         !(offer.last && Counter(offer, "lastKey") == 1) && PassesInterval(offer);
}

}  // namespace

// The first entry that contains the device's language decides. If none does, a list of nothing but
// exclusions lets the offer through: for a German device "!chinese" passes, while "english,
// japanese" and "!chinese, english" do not. An empty list passes too.
bool IncentiveDto::JudgeLanguage() const {
  const std::string filter = LowerWithoutBlanks(language), device = LowerWithoutBlanks(Device::SystemLanguage());
  bool onlyExclusions = true;
  for (const std::string_view entry : Split(filter, ",")) {
    if (entry.empty()) continue;
    const bool excludes = entry.starts_with('!');
    if (entry.find(device) != std::string_view::npos) return !excludes;
    onlyExclusions &= excludes;
  }
  return onlyExclusions;
}

// Every number of an offer means something at 0 (every time, none to let pass, nothing paid), which is what one that
// the server leaves out means.
void IncentiveDto::Read(const JsonReader& json) {
  json.FieldOrDefault("id", id);
  json.FieldOrDefault("spot", spot);
  json.Field("active", active);
  json.Field("language", language);
  json.FieldOrDefault("firstView", firstView);
  json.Field("last", last);
  json.FieldOrDefault("interval", interval);
  json.FieldOrDefault("incentiveType", incentiveType);
  json.FieldOrDefault("incentiveVolume", incentiveVolume);
  json.Field("title", title, kLongestHeading);
  json.Field("message", message, kLongestMessage);
  json.Field("textOk", textOk, kLongestHeading);
  json.Field("textNg", textNg, kLongestHeading);
  json.Field("url", url);
  json.Field("start", start);
  json.Field("end", end);
}

void IncentiveJson::Read(const JsonReader& json) {
  JsonBase::Read(json);
  json.Field("incentiveList", incentiveList);
}

void Incentive::GetIncentiveList(OnSuccess<IncentiveJson> success) {
  // Malformed offers are logged but stay in the list; Shows turns them away later.
  const auto logged = [success = std::move(success)](const IncentiveJson& reply) {
    for (const IncentiveDto& offer : reply.incentiveList) {
      if (offer.malformed) Log::Warn("Ignoring an offer, since {}", offer.fault);
    }
    if (success) success(reply);
  };
  JsonController<IncentiveJson>(Url::Incentive("GetIncentiveList"), logged, {});
}

std::optional<IncentiveDto> Incentive::Judge(const std::vector<IncentiveDto>& offers, int spot) {
  std::optional<IncentiveDto> chosen;
  for (const IncentiveDto& offer : offers) {
    // Shows comes before the id comparison, so an offer that loses to a higher id has still
    // counted this judgement. Of equal ids the first stays.
    if (offer.spot == spot && Shows(offer) && (!chosen || offer.id > chosen->id)) chosen = offer;
  }
  return chosen;
}

void Incentive::Last(const IncentiveDto& offer) { Record(Counter(offer, "lastKey"), 1); }

}  // namespace QL
