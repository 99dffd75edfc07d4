#pragma once
// A handle on a running tween, timer or frame listener: cancel() ends it; a handle outliving its task is harmless.

#include <memory>

namespace eng {

struct Task;

class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Task> t) : task_(std::move(t)) {}
    // Ends the task; nothing of it runs afterwards. Harmless when already ended or empty.
    void cancel();
    // Not yet ended nor cancelled.
    bool active() const;

private:
    std::weak_ptr<Task> task_;
};

}  // namespace eng
