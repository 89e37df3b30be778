/*
 * Serves the game's requests from the real Api, with overrides by path. Each request passes
 * through State::Handle, which notes it, fills in the scripted or the real reply and then keeps it
 * back while its path is held. The test changes the overrides from outside, so both sides take the
 * one mutex. Script, Redirect and Flood share a map, so the last one called for a path counts;
 * Hold is separate and can delay a scripted reply too.
 */
#include "support/test_server.h"

#include <httplib.h>

#include <condition_variable>
#include <set>

#include "engine/net/http.h"
#include "engine/runtime.h"
#include "server/api.h"

struct TestServer::State {
  using Reply = std::function<void(httplib::Response&)>;

  explicit State(GuessLimits limits) : api(":memory:", ReadContent(DefaultContentFile()), std::move(limits)) {}

  void Handle(const Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back(request);
    if (scripted.contains(request.path)) {
      scripted[request.path](response);
    } else {
      Respond(response, api.Answer(request, dateTime));
    }
    // The reply is already made, so a held request that the Api answered has had its effect there.
    // Waiting gives up the mutex, which lets other requests and Restore in.
    released.wait(lock, [&] { return closing || !held.contains(request.path); });
  }

  std::mutex mutex;
  std::condition_variable released;
  std::string dateTime = "2026-01-15 09:00:00";
  std::map<std::string, Reply> scripted;
  std::set<std::string> held;
  bool closing = false;
  std::vector<Request> requests;
  Api api;
  // Declared last, so that it starts after the members that Handle uses and goes before them.
  Listener listener{0, std::bind_front(&State::Handle, this)};
};

TestServer::TestServer(GuessLimits limits) : state(std::make_unique<State>(std::move(limits))) {
  Http::SetOffline(false);
  Http::SetServer(Url());
}

TestServer::~TestServer() {
  const std::lock_guard lock(state->mutex);
  // A handler still held back would otherwise never return.
  state->closing = true;
  state->released.notify_all();
}

const std::string& TestServer::Url() const { return state->listener.Url(); }

void TestServer::SetDateTime(const std::string& text) {
  const std::lock_guard lock(state->mutex);
  state->dateTime = text;
}

void TestServer::SetContent(const std::string& list, const std::string& json) {
  const std::lock_guard lock(state->mutex);
  state->api.content[list] = nlohmann::json::parse(json);
}

void TestServer::Script(const std::string& path, const std::string& body, int status) {
  const std::lock_guard lock(state->mutex);
  state->scripted[path] = [body, status](httplib::Response& response) {
    response.status = status;
    response.set_content(body, "application/json");
  };
}

void TestServer::Redirect(const std::string& path, const std::string& location) {
  const std::lock_guard lock(state->mutex);
  state->scripted[path] = [location](httplib::Response& response) { response.set_redirect(location); };
}

void TestServer::Flood(const std::string& path) {
  const std::lock_guard lock(state->mutex);
  state->scripted[path] = [](httplib::Response& response) {
    response.set_chunked_content_provider("application/json", [](std::size_t, httplib::DataSink& sink) {
      const std::string chunk(1 << 16, '{');
      // sink.done is never called, so the body goes on in 64 KiB chunks until a write fails.
      return sink.write(chunk.data(), chunk.size());
    });
  };
}

void TestServer::Hold(const std::string& path) {
  const std::lock_guard lock(state->mutex);
  state->held.insert(path);
}

void TestServer::Restore(const std::string& path) {
  const std::lock_guard lock(state->mutex);
  state->scripted.erase(path);
  state->held.erase(path);
  state->released.notify_all();
}

std::vector<Request> TestServer::Requests(const std::string& path) const {
  const std::lock_guard lock(state->mutex);
  std::vector<Request> matching = state->requests;
  if (!path.empty()) std::erase_if(matching, [&](const Request& request) { return request.path != path; });
  return matching;
}

Api& TestServer::GetApi() { return state->api; }

void FinishRequests() {
  do {
    // IsBusy is asked after the frame, so a request that the frame starts is waited for as well.
    Http::Wait(0.01);
    Runtime::RunFrame();
  } while (Http::IsBusy());
  Runtime::RunFrame();
}
