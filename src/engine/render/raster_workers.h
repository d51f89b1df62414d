#pragma once
// A few threads made once that share out numbered jobs with the calling thread: the offscreen
// backend draws each band of a frame on one of them. With no threads the caller does it all.
// Jobs may also be started and left running while the caller goes on (a frame drawn while it is
// recorded); jobs the caller runs meanwhile are taken up by the started jobs' threads in Help.
#include <atomic>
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
  // Hands job(0) to job(count - 1) to the helpers and returns at once; `job` must outlive Wait.
  void Start(int count, const std::function<void(int)>& job);
  // The caller runs the started jobs no helper took yet; returns when all of them ran.
  void Wait();
  // Runs the jobs of a Run waiting for threads, from inside a started job; false when none.
  bool Help();

 private:
  // Numbered jobs handed out one at a time.
  struct Batch {
    const std::function<void(int)>* job = nullptr;
    int count = 0;
    int next = 0;
    int finished = 0;
    bool waiting() const { return job && next < count; }
  };
  void Serve();
  // Runs jobs of `batch` until none is left to take; `lock` is held between jobs.
  void TakeJobs(Batch& batch, std::unique_lock<std::mutex>& lock);
  void Open(Batch& batch, int count, const std::function<void(int)>& job);
  void Close(Batch& batch, std::unique_lock<std::mutex>& lock);

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  Batch run_;
  Batch started_;
  // Whether run_ has jobs to take, read by Help without the lock.
  std::atomic<bool> run_waiting_ = false;
  bool stopping_ = false;
};

}  // namespace engine
