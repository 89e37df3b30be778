/*
 * Drives JSON requests against a local scripted server and checks their status, callbacks and log
 * text; other tests hand text straight to the parser or build service addresses. A request test
 * scripts the server, sends, then runs frames until the request ends, because callbacks arrive
 * while frames run and not inside the sending call. Callbacks append to one string and log entries
 * to another, so an exact comparison catches a missing callback as well as a repeated one. Parser
 * tests need neither server nor frames.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "engine/device/clock.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "online/clients/present.h"
#include "online/request/json_controller.h"
#include "online/request/url.h"
#include "support/frames.h"
#include "support/test_server.h"

using namespace QL;
using enum JsonConnectionStatus;
using testing::HasSubstr;
using testing::Not;

namespace {

class Requests : public testing::Test {
 protected:
  Requests() {
    // The log is static because the listener captures nothing. It therefore outlives each fixture
    // and must be emptied here, after the server member has been built.
    log.clear();
    Log::Listen([](Log::Level, std::string_view entry) { log.append(entry).append("\n"); });
  }

  // Clears the callback record but not the log, so a test may send several times and inspect the
  // combined log. The callbacks hold this fixture, so a request that will call back has to finish
  // before the test returns.
  JsonRequest Send(const PostFields& fields = {}) {
    calls.clear();
    return JsonController<PresentJson>(
        server.Url() + "/test", [this](const PresentJson&) { calls += "success"; }, [this] { calls += "failure"; },
        fields);
  }

  static inline std::string log;
  TestServer server;
  std::string calls;
};

TEST_F(Requests, WhateverTheServerSendsEndsInOneCallbackAndALogEntry) {
  const auto withList = [](const std::string& list) { return R"({"eof":true,"presentList":)" + list + "}"; };
  // Grows three bytes at a time to 100002 bytes, which is 33334 empty rows. The closing bracket is
  // added in the table.
  std::string crowd = "[{}";
  while (crowd.size() < 100000) crowd += ",{}";
  // Ends at 262146 bytes, just past the limit of 262144, so size alone makes this list fail where
  // the shorter one succeeds.
  std::string overLong = crowd;
  while (overLong.size() <= 256 << 10) overLong += ",{}";
  // With HTTP 200, a refused body that starts with { and ends with } gives Failure, while other
  // unusable bodies give JsonLack. A number that does not fit, such as 4294967297 (1 if cut to 32
  // bits), spoils only its row and the reply still succeeds; text where a number belongs refuses
  // the whole reply.
  const struct {
    std::string body;
    JsonConnectionStatus status;
    int httpStatus = 200;
  } cases[] = {
      {R"({"eof":true})", Success},
      {R"({"eof":true,"error":null,"presentList":[null,{"id":null}],"unknown":[1]})", Success},
      {R"({"eof":true})", JsonLack, 500},
      {"", JsonLack},
      {"<html>Sign in to the network</html>", JsonLack},
      {R"([{"eof":true}])", JsonLack},
      {R"({"eof":true,"presentList":[{"id")", JsonLack},
      {R"({"eof":true,"presentList":[{"id":1})", Failure},
      {"{}", Failure},
      {R"({"eof":true,"error":"closed"})", Failure},
      {R"({"eof":"true"})", Failure},
      {withList("7"), Failure},
      {withList("[7]"), Failure},
      {withList(R"([{"count":"many"}])"), Failure},
      {withList(R"([{"count":4294967297}])"), Success},
      {withList(R"([{"count":1e999}])"), Success},
      {withList("[{\"description\":\"\xff\xfe\"}]"), Failure},
      {R"({"eof":true,"deep":)" + std::string(100000, '[') + std::string(100000, ']') + "}", Failure},
      {withList(crowd + "]"), Success},
      {withList(overLong + "]"), Failure},
      {withList(R"([{"count":1e400-5}])"), Failure},
      {withList(R"([{"count":01e400}])"), Failure},
  };
  for (const auto& [body, status, httpStatus] : cases) {
    SCOPED_TRACE(body.substr(0, 80));
    log.clear();
    server.Script("/test", body, httpStatus);
    const JsonRequest request = Send();
    FinishRequests();
    EXPECT_EQ(request.CurrentStatus(), status);
    EXPECT_EQ(calls, status == Success ? "success" : "failure");
    EXPECT_THAT(log, HasSubstr("JsonController : "));
    // Some bodies exceed 100000 bytes, so this proves that long replies are not logged whole.
    EXPECT_LT(log.size(), 10000U);
  }
  EXPECT_EQ(Faults::Count(), 0);
}

TEST(Replies, AnIntegerIsAWholeNumberThatFitsElseItsRowIsMarkedOrTheReplyRefused) {
  // Numbers are kept as text so that 5, 5.0 and 5e0 reach the parser exactly as written.
  const struct {
    std::string number;
    std::optional<int> read;  // None: refused.
  } cases[] = {{"5", 5},
               {"5.0", 5},
               {"-0.0", 0},
               {"5e0", 5},
               {"-2147483648", std::numeric_limits<int>::min()},
               {"2147483647.0", std::numeric_limits<int>::max()},
               {"5.5", std::nullopt},
               {"7.5", std::nullopt},
               {"1e10", std::nullopt},
               {"2147483648", std::nullopt},
               {"-2147483649", std::nullopt},
               {"1e-300", std::nullopt},
               {"1e309", std::nullopt},
               {"1e400", std::nullopt},
               {"-1e400", std::nullopt},
               {"1E+400", std::nullopt},
               {"1e-400", std::nullopt},
               {"1" + std::string(400, '0'), std::nullopt},
               {"null", std::nullopt}};
  for (const auto& [number, read] : cases) {
    SCOPED_TRACE(number);
    // Doubled braces are fmt escapes; only the single pair takes the number. The third row holds
    // 1e400 between escaped quotes inside a string, where it must not be taken for a number.
    const auto reply = JsonReader::Parse<PresentJson>(fmt::format(
        R"({{"presentList":[{{"id":1,"itemId":1,"count":3}},{{"id":2,"itemId":1,"count":{},"description":"kept"}},
                                        {{"id":3,"itemId":2,"count":4,"description":"\"1e400\", 5 \\"}}]}})",
        number));
    ASSERT_TRUE(reply.has_value()) << "a row with an odd number leaves the other rows standing";
    ASSERT_EQ(reply->presentList.size(), 3u);
    for (const int whole : {0, 2}) {
      EXPECT_FALSE(reply->presentList[whole].malformed);
      EXPECT_EQ(reply->presentList[whole].count, whole == 0 ? 3 : 4);
    }
    const PresentDto& odd = reply->presentList[1];
    // Tests whether a value is expected, not what it is: -0.0 reads as 0, equal to the default,
    // yet its row must not be marked.
    EXPECT_EQ(odd.malformed, !read);
    EXPECT_EQ(odd.fault.starts_with("presentList[1].count "), !read) << odd.fault;
    EXPECT_EQ(odd.count, read.value_or(0)) << "a number that does not fit leaves the default";
    EXPECT_EQ(odd.description, "kept");

    // Outside a list there is no row to mark, so the same number now decides the whole parse.
    const auto lone = JsonReader::Parse<PresentDto>(fmt::format(R"({{"id":1,"itemId":1,"count":{}}})", number));
    EXPECT_EQ(lone.has_value(), read.has_value()) << "a lone value that does not fit refuses the whole reply";
  }
}

TEST(Replies, OnlyJsonIsReadAndALimitThatIsPassedIsNamed) {
  // Builds a reply of repeated rows. 80000 empty rows come to 240017 bytes and fit; 100000 come to
  // 300017 and do not.
  const auto rows = [](std::size_t count, const char* row) {
    std::string list;
    for (std::size_t n = 0; n < count; ++n) list += (n ? "," : "") + std::string(row);
    return R"({"presentList":[)" + list + "]}";
  };
  // The outer object, the list and the row already use three levels. With 29 brackets the depth is
  // 32, so the type is what gets refused; with 30 it is 33 and the depth limit answers first.
  const struct {
    std::string text;
    std::optional<std::size_t> rows;  // None: refused.
    const char* why = "";
  } cases[] = {
      {R"({"presentList":[{"count":1e400}]})", 1},
      {R"({"presentList":[{"count":-0.5E+400}]})", 1},
      {R"({"presentList":[{"count":1e400-5}]})", std::nullopt, "the text is not JSON"},
      {R"({"presentList":[{"count":01e400}]})", std::nullopt, "the text is not JSON"},
      {R"({"presentList":[{"count":01}]})", std::nullopt, "the text is not JSON"},
      {R"({"presentList":[{"count":1.e400}]})", std::nullopt, "the text is not JSON"},
      {R"({"presentList":[{"count":-e400}]})", std::nullopt, "the text is not JSON"},
      {R"({"presentList":[{"count":1e400x}]})", std::nullopt, "the text is not JSON"},
      {rows(5000, R"({"id":1,"itemId":1,"count":1})"), 5000},
      {rows(80000, "{}"), 80000},
      {rows(100000, "{}"), std::nullopt, "the text is longer than 262144 bytes"},
      {R"({"presentList":[{"description":)" + std::string(29, '[') + std::string(29, ']') + "}]}", std::nullopt,
       "presentList[0].description is not a text"},
      {R"({"presentList":[{"description":)" + std::string(30, '[') + std::string(30, ']') + "}]}", std::nullopt,
       "the text is nested deeper than 32 levels"},
  };
  for (const auto& [text, count, why] : cases) {
    SCOPED_TRACE(text.substr(0, 60));
    std::string reason;
    const auto reply = JsonReader::Parse<PresentJson>(text, &reason);
    EXPECT_EQ(reply ? std::optional(reply->presentList.size()) : std::nullopt, count);
    // An accepted reply must leave the reason empty, even when one of its numbers does not fit.
    EXPECT_EQ(reason, why);
  }
}

TEST(Replies, ATextTooLongToShowIsCutBetweenCharacters) {
  // Each character takes three bytes in UTF-8, so the 600 bytes kept are exactly 200 whole
  // characters.
  std::string endless;
  while (endless.size() < 100000) endless += "球";
  const auto present =
      JsonReader::Parse<PresentDto>(R"({"id":1,"itemId":1,"count":1,"description":")" + endless + R"("})");
  EXPECT_EQ(present.value().description, endless.substr(0, 600));
}

TEST_F(Requests, AnEndlessBodyIsCutOff) {
  server.Flood("/test");
  Send();
  FinishRequests();
  EXPECT_EQ(calls, "failure");
  EXPECT_THAT(log, HasSubstr("erorr : the reply is too large"));
}

TEST_F(Requests, SilenceTimesOutEvenWhilePausedAndTheLateReplyCallsNothing) {
  // With game time stopped, the timeout can only come from the clock that the test advances by
  // hand.
  Time::scale = 0;
  Clock::Set(DateTime(2026, 1, 15));
  server.Script("/test", R"({"eof":true})");
  server.Hold("/test");
  const JsonRequest request = Send();
  // 29.9 seconds is still in time and 30.1 is not, which pins the limit between them. The frame
  // after each step lets the request notice the new time.
  Clock::Advance(29.9);
  RunFrames(3);
  EXPECT_FALSE(request.IsComplete());
  Clock::Advance(0.2);
  RunFrames(1);
  EXPECT_EQ(request.CurrentStatus(), TimeOut);
  server.Restore("/test");
  // The held reply is let go only after the timeout; a callback from it would add a second word to
  // the record.
  FinishRequests();
  EXPECT_EQ(calls, "failure");
}

TEST_F(Requests, OnlyHttpIsSpokenAndOfflineNothingIs) {
  const HttpRequest local("file:///etc/passwd");
  FinishRequests();
  EXPECT_EQ(local.Text(), "");
  EXPECT_NE(local.Error(), "");

  Http::SetOffline(true);
  Send();
  EXPECT_EQ(calls, "") << "never inside the call that sends";
  RunFrames(1);
  EXPECT_EQ(calls, "failure");
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Requests, ARedirectIsFollowedOnlyForAGetOnTheSameServer) {
  // This server would answer /test properly, so a failure there comes from refusing the redirect
  // and not from a missing page.
  TestServer elsewhere;
  elsewhere.Script("/test", R"({"eof":true})");
  server.Script("/moved", R"({"eof":true})");
  server.Redirect("/loop", "/loop");
  const struct {
    std::string location;
    PostFields fields;
    std::string calls;
  } cases[] = {
      {"/moved", {}, "success"},
      {server.Url() + "/moved", {}, "success"},
      {elsewhere.Url() + "/test", {}, "failure"},
      {"/moved", {{"generateId", "me"}}, "failure"},
      {"/loop", {}, "failure"},
  };
  for (const auto& [location, fields, expected] : cases) {
    SCOPED_TRACE(location);
    server.Redirect("/test", location);
    Send(fields);
    FinishRequests();
    EXPECT_EQ(calls, expected);
  }
  EXPECT_TRUE(elsewhere.Requests().empty());
  // Only the relative and the absolute GET arrive here; the request with fields must not be
  // resent.
  EXPECT_EQ(server.Requests("/moved").size(), 2U);
  // A loop is abandoned after five followed redirects: one from /test to /loop, then four from
  // /loop to itself.
  EXPECT_EQ(server.Requests("/loop").size(), 5U);
  EXPECT_THAT(log, HasSubstr("erorr : the reply points to another address, which is not followed"));
}

TEST_F(Requests, AnEmptyAddressSendsNothingAndNeverEnds) {
  const JsonRequest request = JsonController<JsonBase>(
      "", [this](const JsonBase&) { calls += "success"; }, [this] { calls += "failure"; });
  RunFrames(3);
  EXPECT_FALSE(request.IsComplete());
  EXPECT_EQ(calls, "");
  EXPECT_TRUE(server.Requests().empty());
  // Compared whole, so this warning must be the only entry.
  EXPECT_EQ(log, "urlが設定されていません。\n");
}

TEST_F(Requests, PasswordsAreSentButNeverLogged) {
  // The replies cover a spaced colon, an escaped quote inside the value, a refused reply, a list
  // as the value and a string that never closes. Hiding that stopped at the first quote would leak
  // secret2.
  for (const char* reply :
       {R"({"eof":true,"a":{"password":"secret1"},"b":{"password" : "x\"secret2"},"c":"kept"})",
        R"({"eof":"broken","password":"secret3"})", R"({"password":["a","secret4"]})", R"({"password":"a,}secret5)"}) {
    server.Script("/test", reply);
    Send({{"password", "secret6"}, {"newPassword", "secret7"}, {"ids", std::vector{3, 7}}, {"absent", std::nullopt}});
    FinishRequests();
  }
  EXPECT_EQ(server.Requests().back()["newPassword"], "secret7");
  // Every password, sent or received, contains this word, so one check covers them all.
  EXPECT_THAT(log, Not(HasSubstr("secret")));
  // The field without a value leaves no line between ids and the reply text.
  EXPECT_THAT(log, HasSubstr("/test\nPost password : \nPost newPassword : \nPost ids : {3, 7}\ntext : {"));
  EXPECT_THAT(log, HasSubstr(R"("c":"kept")"));
}

TEST(Url, AServiceUsesItsOwnBaseOrElseTheDefault) {
  // In test mode only a _testing address counts: _user has none and falls back to the default
  // instead of its live address, while _general uses its own. Without test mode _production is
  // taken, and _productionOld is ignored.
  Url::Load(R"({"_default": {"_android": {"_production": "default"}},
                "_user": {"_android": {"_testMode": true, "_production": "live"}},
                "_general": {"_android": {"_testMode": true, "_production": "live", "_testing": "test"}},
                "_feedBack": {"_android": {"_production": "new", "_productionOld": "old"}}})");
  EXPECT_EQ(Url::User("Login"), "default/User/Login");
  EXPECT_EQ(Url::General("A"), "test/General/A");
  EXPECT_EQ(Url::InstallReferrer("A"), "new/InstallReferrer/A");
  // A server set by hand overrides the loaded table, and its trailing slash is not doubled.
  Http::SetServer("given/");
  EXPECT_EQ(Url::General("A"), "given/General/A");
}

}  // namespace
