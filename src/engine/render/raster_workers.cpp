#include "engine/render/raster_workers.h"

#include <sched.h>

#include <algorithm>

namespace engine {

// The cores this process may run on, which a pinned run narrows below the machine's count.
int RasterWorkers::Usable(int most) {
  cpu_set_t set;
  int cores = sched_getaffinity(0, sizeof(set), &set) == 0
                  ? CPU_COUNT(&set)
                  : static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores, 1, std::max(most, 1));
}

RasterWorkers::RasterWorkers(int threads) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Serve(); });
}

RasterWorkers::~RasterWorkers() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void RasterWorkers::Run(int count, const std::function<void(int)>& job) {
  if (threads_.empty() || count <= 1) {
    for (int i = 0; i < count; ++i) job(i);
    return;
  }
  std::unique_lock<std::mutex> lock(mutex_);
  job_ = &job;
  count_ = count;
  next_ = 0;
  finished_ = 0;
  wake_.notify_all();
  TakeJobs(lock);
  done_.wait(lock, [this] { return finished_ == count_; });
  job_ = nullptr;
}

void RasterWorkers::Serve() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || (job_ && next_ < count_); });
    if (stopping_) return;
    TakeJobs(lock);
  }
}

void RasterWorkers::TakeJobs(std::unique_lock<std::mutex>& lock) {
  while (job_ && next_ < count_) {
    int i = next_++;
    const std::function<void(int)>& job = *job_;
    lock.unlock();
    job(i);
    lock.lock();
    if (++finished_ == count_) done_.notify_all();
  }
}

}  // namespace engine
