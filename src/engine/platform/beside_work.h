#pragma once
// Starts work on a thread of its own beside the caller; in a browser build, which has no threads,
// the work runs when its result is first asked for.
#include <future>
#include <type_traits>
#include <utility>

namespace engine {

template <class Work>
std::future<std::invoke_result_t<Work>> StartBeside(Work&& work) {
#ifdef __EMSCRIPTEN__
  return std::async(std::launch::deferred, std::forward<Work>(work));
#else
  return std::async(std::launch::async, std::forward<Work>(work));
#endif
}

}  // namespace engine
