// The worker threads and their queue.
#include "engine/basics/WorkerPool.hpp"

#include <SDL2/SDL.h>

namespace engine {

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::push(std::function<void()> job, Place place) {
  if (threadCount_ == 0) {
    job();
    return;
  }
  {
    std::lock_guard lock(mutex_);
    if (place == Place::Front)
      queue_.push_front(std::move(job));
    else
      queue_.push_back(std::move(job));
    if (threads_.empty())
      for (unsigned i = 0; i < threadCount_; ++i)
        threads_.emplace_back([this] {
          work();
          // SDL keeps a thread's error text for it; a thread SDL did not make frees it itself.
          SDL_TLSCleanup();
        });
  }
  wake_.notify_one();
}

void WorkerPool::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and nothing left to run
    std::function<void()> job = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace engine
