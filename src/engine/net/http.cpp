#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "engine/device/device.h"

namespace {

constexpr std::size_t kLargestReply = 8 << 20;
constexpr int kMostRedirects = 5;
/// Ends a request that its owner would wait for without limit. Until the ad list's ends, no video can be watched.
constexpr long kLongestRequestSeconds = 35;

bool isOffline = false;
int inFlight = 0;
std::string server;

/// Never cleaned up, so that a request can be destroyed at any point of the program's exit.
CURLM* Multi() {
  static CURLM* const multi = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
  }();
  return multi;
}

/// The scheme, host and port of an address, the scheme's own port filled in; empty for one that does not read.
std::string Origin(const std::string& url) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl_url(), curl_url_cleanup);
  if (!parts || curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
  std::string origin;
  for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
    char* text = nullptr;
    if (curl_url_get(parts.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
    origin.append(text).push_back('|');
    curl_free(text);
  }
  std::ranges::transform(origin, origin.begin(), [](unsigned char c) { return std::tolower(c); });
  return origin;
}

std::size_t Append(char* data, std::size_t, std::size_t size, void* target) {
  std::string& body = *static_cast<std::string*>(target);
  if (body.size() + size > kLargestReply) return 0;
  body.append(data, size);
  return size;
}

}  // namespace

struct HttpRequest::Transfer {
  CURL* handle = nullptr;  ///< Set while in flight.
  std::string received, text, error;
  std::string origin;  ///< Where the request was sent first, for telling whether a redirect may be followed.
  int redirects = 0;
  long status = 0;  ///< Of the last reply, or 0 while none has come.
  bool isPost = false;
  char detail[CURL_ERROR_SIZE] = "";

  void Start(const std::string& url, const std::optional<Form>& form) {
    CURLM* multi = Multi();
    handle = curl_easy_init();
    origin = Origin(url);
    isPost = form.has_value();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(handle, CURLOPT_USERAGENT, (Device::ProductName() + "/" + Device::AppVersion()).c_str());
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kLongestRequestSeconds);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // Abandoning a request must not wait for its name lookup.
    // On a connection that turns out to be dead curl would send again, and a request must arrive at most once.
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &received);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    if (form) curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, Uri::Encode(*form).c_str());
    curl_multi_add_handle(multi, handle);
    ++inFlight;
  }

  void Finish(CURLcode result) {
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    char* location = nullptr;
    if (result == CURLE_OK) curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &location);
    if (location) {
      if (Follow(location)) return;
    } else if (result == CURLE_OK) {
      text = std::move(received);
    } else if (result == CURLE_WRITE_ERROR) {
      error = "the reply is too large";
    } else {
      error = *detail ? detail : curl_easy_strerror(result);
    }
    Release();
  }

  /// Sends the request again to where the reply points, if it may follow: only a GET, since a form may hold a
  /// password, and only to the server that it was sent to, so that no other can answer in that server's name.
  /// Returns whether it was sent again.
  bool Follow(const std::string& location) {
    if (isPost || origin.empty() || Origin(location) != origin) {
      error = "the reply points to another address, which is not followed";
      return false;
    }
    if (++redirects > kMostRedirects) {
      error = "the reply points to another address too many times";
      return false;
    }
    curl_multi_remove_handle(Multi(), handle);
    received.clear();
    curl_easy_setopt(handle, CURLOPT_URL, location.c_str());
    curl_multi_add_handle(Multi(), handle);
    return true;
  }

  void Release() {
    if (!handle) return;
    curl_multi_remove_handle(Multi(), handle);
    curl_easy_cleanup(handle);
    handle = nullptr;
    --inFlight;
  }
};

HttpRequest::HttpRequest(const std::string& url, const std::optional<Form>& form)
    : transfer(std::make_unique<Transfer>()) {
  if (isOffline) {
    transfer->error = "offline";
  } else {
    transfer->Start(url, form);
  }
}

HttpRequest::~HttpRequest() { transfer->Release(); }

bool HttpRequest::IsDone() const { return !transfer->handle; }

const std::string& HttpRequest::Text() const { return transfer->text; }

const std::string& HttpRequest::Error() const { return transfer->error; }

bool HttpRequest::IsAnswered() const { return transfer->status != 0; }

void Http::Poll() {
  if (!IsBusy()) return;
  int unused = 0;
  curl_multi_perform(Multi(), &unused);
  while (const CURLMsg* message = curl_multi_info_read(Multi(), &unused)) {
    HttpRequest::Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->Finish(message->data.result);
  }
}

bool Http::IsBusy() { return inFlight > 0; }

void Http::Wait(double seconds) {
  if (IsBusy()) curl_multi_poll(Multi(), nullptr, 0, static_cast<int>(seconds * 1000), nullptr);
}

void Http::SetOffline(bool offline) { isOffline = offline; }

bool Http::IsReachable() { return !isOffline; }

void Http::SetServer(std::string url) {
  while (url.ends_with('/')) url.pop_back();
  server = std::move(url);
}

const std::string& Http::Server() { return server; }
