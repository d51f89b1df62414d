#pragma once
// A few threads made once that share out numbered jobs with the calling thread: the offscreen
// backend draws each band of a frame on one of them. With no threads the caller does it all.
// Jobs may also be started and left running while the caller goes on (a frame drawn while it is
// recorded); jobs the caller runs meanwhile are taken up by the started jobs' threads in Help.
// Jobs are handed out and waited for through atomics, so sleeping threads all wake at once
// instead of one after another on a lock.
#include <atomic>
#include <cstdint>
#include <functional>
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
  // Wakes the helpers ahead of jobs soon to come: they wait awake a while before sleeping.
  void Wake();

 private:
  // Numbered jobs handed out one at a time. A ticket holds the batch's round in its high half
  // and the next job in its low half, so a thread late from an earlier round takes nothing.
  struct Batch {
    std::atomic<const std::function<void(int)>*> job = nullptr;
    std::atomic<int> count = 0;
    std::uint32_t round = 0;
    std::atomic<std::uint64_t> ticket = 0;
    std::atomic<int> finished = 0;
    bool open = false;
  };
  void Serve();
  // Runs jobs of `batch` until none is left to take; false when there was none.
  static bool TakeJobs(Batch& batch);
  void Open(Batch& batch, int count, const std::function<void(int)>& job);
  // The caller takes what is left of `batch` and waits until every job of it ran.
  static void Close(Batch& batch);

  std::vector<std::thread> threads_;
  Batch run_;
  Batch started_;
  // Counts the batches opened; helpers with nothing to do sleep on it.
  std::atomic<std::uint32_t> opened_ = 0;
  std::atomic<bool> stopping_ = false;
};

}  // namespace engine
