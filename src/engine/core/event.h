#pragma once

#include <functional>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/ref.h"

using Action = std::function<void()>;

/// A list of handlers that are called in the order in which they were added.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Add(Handler handler) { entries.push_back({std::move(handler), nullptr, false}); }
  /// The handler is dropped when `owner` is destroyed.
  void Add(Object& owner, Handler handler) {
    std::erase_if(entries, [](const Entry& entry) { return entry.IsStale(); });
    entries.push_back({std::move(handler), owner, true});
  }
  void Clear() { entries.clear(); }

  void operator()(Args... args) const {
    // A copy, since a handler may add or remove handlers.
    for (const Entry& entry : std::vector(entries)) {
      if (!entry.IsStale()) Guarded([&] { entry.handler(args...); });
    }
  }

 private:
  struct Entry {
    Handler handler;
    Ref<Object> owner;
    bool owned;

    bool IsStale() const { return owned && !owner; }
  };
  std::vector<Entry> entries;
};
