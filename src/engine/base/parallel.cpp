#include "engine/base/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

// More would wait on each other for the few hundred passes a frame asks of them.
constexpr std::size_t kMostThreads = 8;

thread_local bool insideBody = false;
std::atomic<bool> loopsOn{true};

// One loop's ranges. A worker holds the loop it was woken for, so that one late to wake
// finds that loop's ranges all taken rather than taking another loop's.
struct Loop {
  const std::function<void(std::size_t, std::size_t)>* body = nullptr;
  std::size_t count = 0, ranges = 0;
  std::atomic<std::size_t> next{0};
  std::size_t left = 0;  // ranges not yet done, under the pool's mutex
  std::exception_ptr failure;
};

class Pool {
 public:
  Pool() {
    const std::size_t processors = std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
    const std::size_t workers = std::min(processors, kMostThreads) - 1;
    for (std::size_t i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
  }
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;
  ~Pool() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
  }
  std::size_t threads() const { return threads_.size() + 1; }

  void Run(std::size_t count, std::size_t ranges, const std::function<void(std::size_t, std::size_t)>& body) {
    std::lock_guard one(running_);  // one loop at a time, whoever calls
    auto loop = std::make_shared<Loop>();
    loop->body = &body, loop->count = count, loop->ranges = ranges, loop->left = ranges;
    {
      std::lock_guard lock(mutex_);
      current_ = loop;
    }
    wake_.notify_all();
    Take(*loop);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return loop->left == 0; });
    current_.reset();
    if (loop->failure) std::rethrow_exception(loop->failure);
  }

 private:
  // Takes ranges until none is left; the last one done tells the caller.
  void Take(Loop& loop) {
    for (std::size_t r; (r = loop.next.fetch_add(1)) < loop.ranges;) {
      const std::size_t begin = loop.count * r / loop.ranges, end = loop.count * (r + 1) / loop.ranges;
      std::exception_ptr failure;
      insideBody = true;
      try {
        (*loop.body)(begin, end);
      } catch (...) {
        failure = std::current_exception();
      }
      insideBody = false;
      std::lock_guard lock(mutex_);
      if (failure && !loop.failure) loop.failure = failure;
      if (--loop.left == 0) done_.notify_all();
    }
  }
  void Work() {
    std::shared_ptr<Loop> seen;
    for (;;) {
      std::shared_ptr<Loop> loop;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stopping_ || (current_ && current_ != seen); });
        if (stopping_) return;
        loop = seen = current_;
      }
      Take(*loop);
    }
  }

  std::vector<std::thread> threads_;
  std::mutex running_, mutex_;
  std::condition_variable wake_, done_;
  bool stopping_ = false;
  std::shared_ptr<Loop> current_;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

}  // namespace

std::size_t ParallelThreads() { return loopsOn ? ThePool().threads() : 1; }

void SetParallelLoops(bool on) { loopsOn = on; }

void ParallelFor(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& body) {
  grain = std::max<std::size_t>(grain, 1);
  const std::size_t most = count / grain;
  const std::size_t threads = ParallelThreads();
  if (most < 2 || insideBody || threads < 2) {
    if (count) body(0, count);
    return;
  }
  // A few ranges a thread, so that one slow range does not hold the rest up.
  ThePool().Run(count, std::min(most, threads * 4), body);
}

}  // namespace engine
