/*
 * Checks how the server's Api slows down password guessing and what it does while a password is
 * being hashed. The fixture swaps in a cheap hash that counts its calls and a clock that moves
 * only when a test adds to it, so waits of seconds cost no real time. Requests go straight to
 * Api::Answer, with the client's address as a plain argument, which lets a test play several
 * clients. A callback can be run in the middle of a hash to bring a second request in between.
 */
#include <gmock/gmock.h>

#include <condition_variable>
#include <thread>

#include "server/api.h"
#include "shell/widgets/input_limit.h"

using nlohmann::json;
using std::chrono::milliseconds;
using std::chrono::seconds;
using testing::HasSubstr;

namespace {

// The server and the game's input field must agree on these lengths, or a name that the field lets
// through could be refused by the server.
static_assert(kShortestName == InputLimit::MinNum && kLongestName == InputLimit::MaxNum);

// The clock keeps a reference to the caller's time point, so moving that variable moves the
// server's time, and the variable must outlive the limits.
GuessLimits TestLimits(const std::chrono::steady_clock::time_point& now) {
  // Two wrong tries are free; the third asks for a wait of 1 s, the fourth 2 s, and the fifth and
  // later ones 4 s.
  const GuessSchedule perEntry{
      .freeTries = 2, .firstWait = seconds(1), .longestWait = seconds(4), .forgetAfter = seconds(60)};
  // A client has twice the free tries of an entry, so on a single entry it is the entry's limit
  // that is met first.
  const GuessSchedule perClient{
      .freeTries = 4, .firstWait = seconds(1), .longestWait = seconds(4), .forgetAfter = seconds(60)};
  return {.perEntry = perEntry, .perClient = perClient, .clock = [&now] { return now; }};
}

/// A server with the entry "rally7", password "topspin", and a clock that stands still. Its hashes are quick and
/// counted, and a test may run something while one is being made.
class ServerPasswords : public testing::Test {
 protected:
  ServerPasswords() {
    api.passwords = {
        .hash = [this](const std::string& password) { return Made("#" + password); },
        .verify = [this](const std::string& hash, const std::string& password) { return Made(hash) == "#" + password; },
    };
    uid = Register("rally7", "topspin");
  }

  json Ask(const std::string& operation, const Form& fields, const std::string& client = "10.0.0.1") {
    return api.Answer({"POST", "/Takeover/" + operation, fields, "", client}, "").value();
  }

  // A refused registration has no takeover with a uid in its reply, so at() throws; tests use that
  // to tell whether the name and password were taken.
  std::string Register(const std::string& name, const std::string& password) {
    const json reply =
        Ask("InsertData", {{"generateId", "other"}, {"name", name}, {"password", password}, {"data", "{}"}});
    return reply.at("takeover").at("uid");
  }

  /// Every operation that checks a password, asked with this one.
  std::vector<std::pair<std::string, Form>> Checks(const std::string& password) const {
    // The new name and the new password are the ones the entry already has, so that the entry
    // stays the same when all four succeed in a row.
    return {{"CheckPassword", {{"uid", uid}, {"password", password}}},
            {"LoadFromNameAndPassword", {{"name", "rally7"}, {"password", password}}},
            {"UpdateName", {{"uid", uid}, {"password", password}, {"newName", "rally7"}}},
            {"UpdatePassword", {{"uid", uid}, {"password", password}, {"newPassword", "topspin"}}}};
  }

  /// Whether `reply` shows that the password was checked and found right.
  static bool Right(const json& reply) {
    // CheckPassword answers with isPassword, the others with the entry itself. A reply that has
    // isPassword set to false is wrong whatever else it holds.
    return reply.value("isPassword", false) || (reply.contains("takeover") && !reply.contains("isPassword"));
  }

  // The callback is emptied before it is called, so a request that it makes itself can hash
  // without running it again.
  std::string Made(std::string hash) {
    ++hashes;
    if (during) std::exchange(during, {})();
    return hash;
  }

  // Declared before the Api, whose clock reads it by reference.
  std::chrono::steady_clock::time_point now{};
  Api api{":memory:", json::object(), TestLimits(now)};
  int hashes = 0;
  /// Runs once, in the middle of the next hash or check, with the server's lock free.
  std::function<void()> during;
  std::string uid;
};

TEST_F(ServerPasswords, WrongPasswordsOnOneEntryWaitLongerAndLongerThenTheRightOneWorks) {
  // Each operation that checks a password counts towards the same entry, by its ID or by its uid.
  for (const auto& [operation, fields] : Checks("wrong")) {
    // Five seconds outlast the longest wait of 4 s, yet four such steps stay far below the 60 s
    // after which the count would be forgotten.
    now += seconds(5);  // Lets every wait end, so that only the count grows.
    EXPECT_FALSE(Right(Ask(operation, fields))) << operation;
  }
  // The fourth wrong one asked for a wait of 1 s doubled once. Until it ends, not even the right password is checked.
  const int checked = hashes;
  EXPECT_THAT(Ask("CheckPassword", {{"uid", uid}, {"password", "topspin"}})["error"],
              HasSubstr("too many wrong passwords; try again in 2 s"));
  EXPECT_EQ(hashes, checked);

  // This ends the wait of 2 s, and the fifth wrong password then asks for 4 s. Three seconds later
  // 1 s is left.
  now += seconds(2);
  EXPECT_FALSE(Right(Ask("CheckPassword", {{"uid", uid}, {"password", "wrong"}})));
  now += seconds(3);
  EXPECT_THAT(Ask("CheckPassword", {{"uid", uid}, {"password", "topspin"}})["error"], HasSubstr("try again in 1 s"));
  now += seconds(1);  // The wait stops doubling at the longest, 4 s.
  for (const auto& [operation, fields] : Checks("topspin")) EXPECT_TRUE(Right(Ask(operation, fields))) << operation;

  // The right password wiped the slate, and in time so does a pause.
  for (int i = 0; i < 2; ++i) Ask("CheckPassword", {{"uid", uid}, {"password", "wrong"}}, "10.0.0.2");
  // A third try is still checked, from a third client, because the right password set the entry's
  // count back to zero. Being wrong, it starts a new wait.
  EXPECT_EQ(Ask("CheckPassword", {{"uid", uid}, {"password", "wrong"}}, "10.0.0.3")["error"], "");
  now += seconds(60);
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(Right(Ask("CheckPassword", {{"uid", uid}, {"password", "wrong"}})));
  // Had the pause not cleared the count, the wrong tries just before would have started a wait and
  // this one would be refused.
  EXPECT_EQ(Ask("CheckPassword", {{"uid", uid}, {"password", "topspin"}})["isPassword"], true);
}

TEST_F(ServerPasswords, OneClientGuessingAcrossEntriesIsSlowedAndOthersAreNot) {
  std::vector<std::string> uids;
  for (const char* name : {"aaaa", "bbbb", "cccc", "dddd", "eeee", "ffff"}) uids.push_back(Register(name, "topspin"));
  // Each entry gets one wrong password, within its two free ones. The client's count reaches five,
  // one more than its four free tries, which asks for 1 s.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Ask("CheckPassword", {{"uid", uids[i]}, {"password", "wrong"}})["error"], "");

  EXPECT_THAT(Ask("CheckPassword", {{"uid", uids[5]}, {"password", "topspin"}})["error"], HasSubstr("1 s"));
  // The same entry answers another client at once, so the wait belongs to the client and not to
  // the entry.
  EXPECT_EQ(Ask("CheckPassword", {{"uid", uids[5]}, {"password", "topspin"}}, "10.0.0.2")["isPassword"], true);
  now += seconds(1);
  EXPECT_EQ(Ask("CheckPassword", {{"uid", uids[5]}, {"password", "topspin"}})["isPassword"], true);
}

TEST_F(ServerPasswords, HashingLeavesTheServerFreeAndParallelGuessesBeyondTheFreeOnesWait) {
  // Uses up the entry's two free tries, so that the next wrong one is the first to cost a wait.
  for (int i = 0; i < 2; ++i) Ask("CheckPassword", {{"uid", uid}, {"password", "wrong"}});

  std::mutex mutex;
  std::condition_variable changed;
  bool checking = false;
  bool answered = false;
  // Runs on the guessing thread inside the password check and holds it there until the main thread
  // has its answers. The time limit keeps a failure from blocking the test for good.
  during = [&] {
    std::unique_lock lock(mutex);
    checking = true;
    changed.notify_all();
    changed.wait_for(lock, seconds(10), [&] { return answered; });
  };
  std::thread guess([&] { Ask("CheckPassword", {{"uid", uid}, {"password", "wrong"}}); });
  {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, seconds(10), [&] { return checking; }));
  }
  // The third guess is being checked: another request is answered at once, and a guess in parallel is refused.
  EXPECT_EQ(Ask("CheckName", {{"name", "rally7"}}, "10.0.0.2")["exists"], true);
  // The guess comes from another client and before the third has a result, so a check in progress
  // must already count against the entry.
  EXPECT_THAT(Ask("CheckPassword", {{"uid", uid}, {"password", "guess"}}, "10.0.0.2")["error"],
              HasSubstr("too many wrong passwords"));
  {
    const std::lock_guard lock(mutex);
    answered = true;
  }
  changed.notify_all();
  guess.join();
  // The wait is that of three wrong passwords. Had the refused parallel guess counted as well, it
  // would be 2 s.
  EXPECT_THAT(Ask("CheckPassword", {{"uid", uid}, {"password", "topspin"}})["error"], HasSubstr("try again in 1 s"));
}

TEST_F(ServerPasswords, AnEntryThatChangesWhileAPasswordIsBeingCheckedIsReadAnew) {
  // In the first case the password is right when the check starts and replaced before it ends. In
  // the second, two clients register the same name and the one that came later finishes first.
  const struct {
    std::string operation;
    Form fields;
    std::string meanwhile;
    Form meanwhileFields;
    json expected;
  } cases[] = {
      {"CheckPassword",
       {{"uid", uid}, {"password", "topspin"}},
       "UpdatePassword",
       {{"uid", uid}, {"password", "topspin"}, {"newPassword", "backspin"}},
       {{"isPassword", false}}},
      {"InsertData",
       {{"generateId", "me"}, {"name", "mine"}, {"password", "first"}, {"data", "{}"}},
       "InsertData",
       {{"generateId", "you"}, {"name", "mine"}, {"password", "second"}, {"data", "{}"}},
       {{"exists", true}}},
  };
  for (const auto& [operation, fields, meanwhile, meanwhileFields, expected] : cases) {
    json other;
    during = [&] { other = Ask(meanwhile, meanwhileFields, "10.0.0.2"); };
    const json reply = Ask(operation, fields);
    // The inner request succeeds while the outer one is still hashing.
    EXPECT_EQ(other["error"], "") << meanwhile;
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(reply[key], value) << operation << " " << key;
  }
  // What was changed in the meantime stands: the outer request has not overwritten it.
  EXPECT_EQ(Ask("LoadFromNameAndPassword", {{"name", "rally7"}, {"password", "backspin"}})["error"], "");
  EXPECT_EQ(Ask("LoadFromNameAndPassword", {{"name", "mine"}, {"password", "second"}})["error"], "");
}

TEST_F(ServerPasswords, OnlyIdsAndPasswordsThatTheGameAllowsAreTaken) {
  const std::string huge(512 << 10, 'x');
  // Length is counted in UTF-16 units, not in bytes or code points. Five of these emoji make 10
  // units and are refused, though they are five code points; the four registered further down make
  // 8 and pass.
  const std::pair<std::string, std::string> refused[] = {{"abc", "topspin"},   {"ninechars", "topspin"},
                                                         {"😀😀😀😀😀", "topspin"}, {"long", huge},
                                                         {"word", "abc"},      {huge, "topspin"}};
  for (const auto& [name, password] : refused) {
    EXPECT_THAT(
        Ask("InsertData", {{"generateId", "me"}, {"name", name}, {"password", password}, {"data", "{}"}})["error"]
            .get<std::string>(),
        HasSubstr("needs 4 to 8 characters"))
        << name.substr(0, 10) << " " << password.substr(0, 10);
  }
  EXPECT_NO_THROW(Register("日本語です", "十二三四五六七八"));
  EXPECT_NO_THROW(Register("😀😀😀😀", "abcd"));

  const int hashed = hashes;
  const std::pair<std::string, Form> wrongAtNoCost[] = {
      {"CheckName", {{"name", huge}}},
      {"LoadFromNameAndPassword", {{"name", huge}, {"password", "topspin"}}},
      {"LoadFromNameAndPassword", {{"name", "rally7"}, {"password", huge}}},
      {"CheckPassword", {{"uid", uid}, {"password", huge}}},
  };
  for (const auto& [operation, fields] : wrongAtNoCost) {
    const json reply = Ask(operation, fields);
    EXPECT_FALSE(reply.value("exists", false) || Right(reply)) << operation;
  }
  // Input of an impossible length is turned down before any hashing, so a huge password costs the
  // server nothing.
  EXPECT_EQ(hashes, hashed);
  // Ten of these would exceed the free tries of both the entry and the client if they counted as
  // guesses.
  for (int i = 0; i < 10; ++i) Ask("CheckPassword", {{"uid", uid}, {"password", huge}});
  EXPECT_EQ(Ask("CheckPassword", {{"uid", uid}, {"password", "topspin"}})["isPassword"], true);

  EXPECT_THAT(
      Ask("UpdateName", {{"uid", uid}, {"password", "topspin"}, {"newName", "ninechars"}})["error"].get<std::string>(),
      HasSubstr("needs 4 to 8"));
  EXPECT_THAT(Ask("UpdatePassword", {{"uid", uid}, {"password", "topspin"}, {"newPassword", "abc"}})["error"]
                  .get<std::string>(),
              HasSubstr("needs 4 to 8"));
  // Neither refused change has touched the entry.
  EXPECT_EQ(Ask("LoadFromNameAndPassword", {{"name", "rally7"}, {"password", "topspin"}})["error"], "");
}

}  // namespace
