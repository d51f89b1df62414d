#include "engine/render/raster_workers.h"

#include <sched.h>

#include <algorithm>
#include <chrono>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {
// Looks at a changing value this many times before sleeping on it: cheap next to a wake-up.
constexpr int kSpinsBeforeSleep = 4000;
// How long a helper with nothing to do stays awake, in looks between glances at the clock.
constexpr auto kAwake = std::chrono::microseconds(250);
constexpr int kLooksPerGlance = 64;

void Relax() {
#if defined(__SSE2__)
  _mm_pause();
#else
  std::this_thread::yield();
#endif
}
}  // namespace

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
  stopping_.store(true);
  opened_.fetch_add(1);
  opened_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void RasterWorkers::Open(Batch& batch, int count, const std::function<void(int)>& job) {
  ++batch.round;
  auto round = static_cast<std::uint64_t>(batch.round) << 32;
  // Spent before the count changes, so no thread takes a job by the new count from the old round.
  batch.ticket.store(round | 0xFFFFFFFFu, std::memory_order_release);
  batch.job.store(&job, std::memory_order_relaxed);
  batch.count.store(count, std::memory_order_relaxed);
  batch.finished.store(0, std::memory_order_relaxed);
  batch.open = true;
  batch.ticket.store(round, std::memory_order_release);
  opened_.fetch_add(1, std::memory_order_release);
  opened_.notify_all();
}

bool RasterWorkers::TakeJobs(Batch& batch) {
  bool any = false;
  std::uint64_t ticket = batch.ticket.load(std::memory_order_acquire);
  while (true) {
    auto round = static_cast<std::uint32_t>(ticket >> 32);
    auto next = static_cast<std::uint32_t>(ticket);
    // Round and count were written before the ticket that names the round.
    auto count = static_cast<std::uint32_t>(batch.count.load(std::memory_order_relaxed));
    if (round == 0 || next >= count) return any;
    if (!batch.ticket.compare_exchange_weak(ticket, ticket + 1, std::memory_order_acq_rel)) {
      continue;
    }
    (*batch.job.load(std::memory_order_relaxed))(static_cast<int>(next));
    any = true;
    if (batch.finished.fetch_add(1, std::memory_order_acq_rel) + 1 == static_cast<int>(count)) {
      batch.finished.notify_all();
    }
    ticket = batch.ticket.load(std::memory_order_acquire);
  }
}

void RasterWorkers::Close(Batch& batch) {
  TakeJobs(batch);
  int spins = 0;
  int count = batch.count.load(std::memory_order_relaxed);
  for (int done; (done = batch.finished.load(std::memory_order_acquire)) != count;) {
    if (++spins < kSpinsBeforeSleep) {
      Relax();
    } else {
      batch.finished.wait(done, std::memory_order_acquire);
    }
  }
  // Past its last job: a late thread finds the ticket spent.
  batch.open = false;
}

void RasterWorkers::Run(int count, const std::function<void(int)>& job) {
  if (threads_.empty() || count <= 1) {
    for (int i = 0; i < count; ++i) job(i);
    return;
  }
  Open(run_, count, job);
  Close(run_);
}

void RasterWorkers::Start(int count, const std::function<void(int)>& job) {
  Open(started_, count, job);
}

void RasterWorkers::Wait() {
  if (started_.open) Close(started_);
}

void RasterWorkers::Wake() {
  if (threads_.empty()) return;
  opened_.fetch_add(1, std::memory_order_release);
  opened_.notify_all();
}

bool RasterWorkers::Help() {
  return TakeJobs(run_);
}

void RasterWorkers::Serve() {
  while (true) {
    std::uint32_t seen = opened_.load(std::memory_order_acquire);
    if (stopping_.load()) return;
    if (TakeJobs(run_) | TakeJobs(started_)) continue;
    auto until = std::chrono::steady_clock::now() + kAwake;
    for (int spins = 1; opened_.load(std::memory_order_acquire) == seen; ++spins) {
      Relax();
      if (spins % kLooksPerGlance == 0 && std::chrono::steady_clock::now() > until) break;
    }
    opened_.wait(seen, std::memory_order_acquire);
  }
}

}  // namespace engine
