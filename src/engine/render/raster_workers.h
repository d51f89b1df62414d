#pragma once
// A few threads made once that share out numbered jobs with the calling thread: the offscreen
// backend draws each band of a frame on one of them. With no threads the caller does it all.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class RasterWorkers {
 public:
  // Threads the machine lets this process run at once, at most `most`, counting the caller.
  static int Usable(int most);

  // `threads` helpers besides the caller.
  explicit RasterWorkers(int threads);
  RasterWorkers(const RasterWorkers&) = delete;
  RasterWorkers& operator=(const RasterWorkers&) = delete;
  ~RasterWorkers();

  int threads() const { return static_cast<int>(threads_.size()); }
  // Runs job(0) to job(count - 1) spread over the helpers and the caller; returns when all ran.
  void Run(int count, const std::function<void(int)>& job);

 private:
  void Serve();
  // Runs jobs until none is left to take; `lock` is held between jobs.
  void TakeJobs(std::unique_lock<std::mutex>& lock);

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(int)>* job_ = nullptr;
  int count_ = 0;
  int next_ = 0;
  int finished_ = 0;
  bool stopping_ = false;
};

}  // namespace engine
