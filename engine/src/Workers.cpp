/*
 * Splits a range of integers between the calling thread and a few waiting helpers. The caller
 * publishes a job under the mutex by raising a generation number, then works on its own slice.
 * Helpers take slice numbers under the same mutex, and the last to finish wakes the caller.
 */
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "internal.h"

namespace eng {

namespace {

// A few threads kept for the whole process, each taking one slice of every job. Never destroyed: they wait for
// work until the process ends, so that nothing is torn down under a job at exit.
class Workers {
public:
    static Workers& get() {
        static Workers* w = new Workers();
        return *w;
    }
    int parts() const { return helpers_ + 1; }
    void run(int n, const std::function<void(int, int)>& body) {
        std::unique_lock<std::mutex> lock(m_);
        job_ = &body;
        n_ = n;
        // Slice 0 is the caller's, so helpers number themselves from 1.
        next_ = 1;
        left_ = helpers_;
        ++generation_;
        lock.unlock();
        wake_.notify_all();
        slice(0, body);
        lock.lock();
        // Helpers hold only a pointer to body, so it must outlive their last call.
        done_.wait(lock, [this] { return left_ == 0; });
        job_ = nullptr;
    }

private:
    // An unknown core count reads as 0 and gives no helpers; 16 cores give 3.
    Workers() : helpers_(std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4) - 1) {
        for (int i = 0; i < helpers_; ++i) std::thread([this] { serve(); }).detach();
    }
    void slice(int i, const std::function<void(int, int)>& body) const {
        // With n_ = 10 and 4 parts: [0,2), [2,5), [5,7), [7,10), without gaps or overlap.
        const int first = n_ * i / parts(), last = n_ * (i + 1) / parts();
        if (first < last) body(first, last);
    }
    void serve() {
        unsigned seen = 0;
        std::unique_lock<std::mutex> lock(m_);
        for (;;) {
            // Comparing generations ignores spurious wakes and catches a job published before this
            // wait began.
            wake_.wait(lock, [&] { return generation_ != seen; });
            seen = generation_;
            const int i = next_++;
            const auto* body = job_;
            lock.unlock();
            slice(i, *body);
            lock.lock();
            if (--left_ == 0) done_.notify_one();
        }
    }

    const int helpers_;
    std::mutex m_;
    std::condition_variable wake_, done_;
    const std::function<void(int, int)>* job_ = nullptr;
    int n_ = 0, next_ = 0, left_ = 0;
    unsigned generation_ = 0;
};

}  // namespace

void inParallel(int n, const std::function<void(int, int)>& body) {
    if (n <= 0) return;
    Workers& w = Workers::get();
    if (w.parts() == 1 || n < w.parts()) body(0, n);
    else w.run(n, body);
}

int parallelParts() { return Workers::get().parts(); }

}  // namespace eng
