// A few threads that run jobs beside the main thread; each job's result comes back through a
// future. The threads start with the first job, so that a run that never hands one over never
// starts them.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

class WorkerPool {
 public:
  explicit WorkerPool(unsigned threads) : threadCount_(threads) {}
  // Runs the jobs still queued, then joins the threads.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  unsigned threadCount() const { return threadCount_; }

  // Where a job joins the queue: after every job queued, or before them (one that is waited
  // for now).
  enum class Place { Back, Front };
  // Queues `job`; its result, or what it threw, comes through the future. With no threads the
  // job runs at once, here.
  template <class Job>
  std::future<std::invoke_result_t<Job&>> submit(Job job, Place place = Place::Back) {
    using Result = std::invoke_result_t<Job&>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
    std::future<Result> result = task->get_future();
    push([task] { (*task)(); }, place);
    return result;
  }

 private:
  void push(std::function<void()> job, Place place);
  void work();

  const unsigned threadCount_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
