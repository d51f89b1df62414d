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

void RasterWorkers::Open(Batch& batch, int count, const std::function<void(int)>& job) {
  batch = Batch{&job, count, 0, 0};
  wake_.notify_all();
}

void RasterWorkers::Close(Batch& batch, std::unique_lock<std::mutex>& lock) {
  TakeJobs(batch, lock);
  done_.wait(lock, [&batch] { return batch.finished == batch.count; });
  batch.job = nullptr;
}

void RasterWorkers::Run(int count, const std::function<void(int)>& job) {
  if (threads_.empty() || count <= 1) {
    for (int i = 0; i < count; ++i) job(i);
    return;
  }
  std::unique_lock<std::mutex> lock(mutex_);
  Open(run_, count, job);
  run_waiting_ = started_.job != nullptr;
  Close(run_, lock);
  run_waiting_ = false;
}

void RasterWorkers::Start(int count, const std::function<void(int)>& job) {
  std::lock_guard<std::mutex> lock(mutex_);
  Open(started_, count, job);
}

void RasterWorkers::Wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  if (started_.job) Close(started_, lock);
}

bool RasterWorkers::Help() {
  if (!run_waiting_.load(std::memory_order_relaxed)) return false;
  std::unique_lock<std::mutex> lock(mutex_);
  bool any = run_.waiting();
  TakeJobs(run_, lock);
  return any;
}

void RasterWorkers::Serve() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || run_.waiting() || started_.waiting(); });
    if (stopping_) return;
    TakeJobs(run_, lock);
    TakeJobs(started_, lock);
  }
}

void RasterWorkers::TakeJobs(Batch& batch, std::unique_lock<std::mutex>& lock) {
  while (batch.waiting()) {
    int i = batch.next++;
    const std::function<void(int)>& job = *batch.job;
    lock.unlock();
    job(i);
    lock.lock();
    if (++batch.finished == batch.count) done_.notify_all();
  }
}

}  // namespace engine
