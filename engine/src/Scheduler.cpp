/*
 * Keeps timers, tweens, frame listeners and system listeners as shared tasks in four lists and
 * runs those that are due. Callbacks may add or cancel tasks while a list is being run, so the
 * runners work on a copy or search afresh after each call. Cancelling only marks a task, and
 * sweep() later takes the dead ones out. endEvent() follows each callback, so a screen change it
 * asked for happens before the next callback.
 */
#include <algorithm>
#include <cmath>

#include "engine/SceneManager.h"
#include "internal.h"

namespace eng {

void Handle::cancel() {
    // The handle holds a weak pointer, so cancelling a task that is already gone does nothing.
    if (auto t = task_.lock()) t->cancelled = true;
}

bool Handle::active() const {
    auto t = task_.lock();
    return t && t->live();
}

// Expects t from 0 to 1. For example, inOutQuad gives 0.125 at 0.25 and 0.875 at 0.75.
float ease(Easing e, float t) {
    constexpr float pi = 3.14159265358979f;
    switch (e) {
        case Easing::linear: return t;
        case Easing::inQuad: return t * t;
        case Easing::outQuad: return t * (2 - t);
        case Easing::inOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Easing::inSine: return 1 - std::cos(t * pi / 2);
        case Easing::outSine: return std::sin(t * pi / 2);
        case Easing::inOutSine: return -(std::cos(pi * t) - 1) / 2;
        // The formula gives 2^-10 at t = 0, not 0, hence the separate case; outExpo has the same
        // gap at 1.
        case Easing::inExpo: return t <= 0 ? 0 : std::pow(2.f, 10 * t - 10);
        case Easing::outExpo: return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
        case Easing::inOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
    }
    return t;
}

float getProp(const DisplayObject& o, Prop p) {
    switch (p) {
        case Prop::x: return o.x;
        case Prop::y: return o.y;
        case Prop::alpha: return o.alpha;
        case Prop::rotation: return o.rotation;
        case Prop::xScale: return o.xScale;
        case Prop::yScale: return o.yScale;
        case Prop::width: return o.width();
        case Prop::height: return o.height();
        case Prop::maskX: return o.maskX;
        case Prop::maskY: return o.maskY;
        case Prop::maskRotation: return o.maskRotation;
    }
    return 0;
}

void setProp(DisplayObject& o, Prop p, float v) {
    switch (p) {
        case Prop::x: o.x = v; break;
        case Prop::y: o.y = v; break;
        case Prop::alpha: o.alpha = v; break;
        case Prop::rotation: o.rotation = v; break;
        case Prop::xScale: o.xScale = v; break;
        case Prop::yScale: o.yScale = v; break;
        // Width and height share one setter, so each passes on the other's present value.
        case Prop::width: o.setSize(v, o.height()); break;
        case Prop::height: o.setSize(o.width(), v); break;
        case Prop::maskX: o.maskX = v; break;
        case Prop::maskY: o.maskY = v; break;
        case Prop::maskRotation: o.maskRotation = v; break;
    }
}

TaskPtr Scheduler::add(TaskPtr t) {
    // The rising number settles the order of timers that are due at the same moment.
    t->seq = ++seq_;
    switch (t->kind) {
        case Task::Kind::timer: timers_.push_back(t); break;
        case Task::Kind::tween: tweens_.push_back(t); break;
        case Task::Kind::frame: frames_.push_back(t); break;
        case Task::Kind::system: system_.push_back(t); break;
    }
    return t;
}

void Scheduler::runTimers(double now) {
    // Every due run fires, in the order of the times they were due, so a chain of short steps inside one frame
    // ends in the same state as on a faster clock.
    for (;;) {
        TaskPtr next;
        for (auto& t : timers_) {
            // The small margin lets a timer run when rounding puts its due time just past now.
            if (!t->live() || t->due > now + 1e-6) continue;
            if (!next || t->due < next->due || (t->due == next->due && t->seq < next->seq)) next = t;
        }
        if (!next) return;
        next->runs++;
        // A count of 0 or less repeats without end. Otherwise the last run marks the task done
        // before its callback is called.
        if (next->count > 0 && next->runs >= next->count) next->done = true;
        else next->due += std::max(next->interval, 1.0);
        auto fn = next->timerFn;
        if (fn) fn(next->runs);
        endEvent();
    }
}

void Scheduler::runTweens(double now) {
    // Tweens added by a callback wait for the next call.
    std::vector<TaskPtr> list = tweens_;
    for (auto& t : list) {
        if (!t->live()) continue;
        auto obj = t->object.lock();
        if (!obj || obj->removed()) {
            // A tween whose object is gone ends without calling onComplete.
            t->done = true;
            continue;
        }
        if (!t->started) {
            if (now + 1e-6 < t->startAt) continue;
            t->started = true;
            // Read at the start, not at creation, so a delayed tween sets off from where the
            // object is by then.
            for (auto& tr : t->tracks) tr.from = getProp(*obj, tr.prop);
            // The last started tween of a property wins: running tweens of the same object lose that property.
            for (auto& other : tweens_) {
                if (other == t || !other->live() || !other->started) continue;
                if (other->object.lock() != obj) continue;
                // Only the shared properties are lost; the other tween carries on with the rest
                // and still completes.
                for (auto& otr : other->tracks)
                    for (auto& tr : t->tracks)
                        if (otr.prop == tr.prop) otr.active = false;
            }
            if (auto f = t->onStart) {
                f();
                endEvent();
            }
            // onStart may have cancelled this tween or removed its object.
            if (!t->live() || obj->removed()) continue;
        }
        // Measured from startAt, so a late frame catches up: startAt 100, time 200 and now 150
        // give k = 0.25. A time of 0 jumps to the end.
        double k = t->time <= 0 ? 1.0 : (now - t->startAt) / t->time;
        if (k >= 1 - 1e-9) {
            // Writes the exact target, free of easing and rounding error.
            for (auto& tr : t->tracks)
                if (tr.active) setProp(*obj, tr.prop, tr.to);
            t->done = true;
            if (auto f = t->onComplete) {
                f();
                endEvent();
            }
        } else {
            // The start margin can make k slightly negative.
            float e = ease(t->easing, static_cast<float>(std::max(0.0, k)));
            for (auto& tr : t->tracks)
                if (tr.active) setProp(*obj, tr.prop, tr.from + (tr.to - tr.from) * e);
        }
    }
}

void Scheduler::runFrameListeners(double dt) {
    std::vector<TaskPtr> list = frames_;
    for (auto& t : list) {
        if (!t->live()) continue;
        auto fn = t->frameFn;
        if (fn) fn(dt);
        endEvent();
    }
}

void Scheduler::notify(SystemEvent e) {
    std::vector<TaskPtr> list = system_;
    for (auto& t : list) {
        if (!t->live()) continue;
        auto fn = t->systemFn;
        if (fn) fn(e);
        endEvent();
    }
}

void Scheduler::cancelTweensOf(const DisplayObject* obj) {
    for (auto& t : tweens_)
        if (t->object.lock().get() == obj) t->cancelled = true;
}

void Scheduler::sweep() {
    auto dead = [](const TaskPtr& t) { return !t->live(); };
    for (auto* v : {&timers_, &tweens_, &frames_, &system_})
        v->erase(std::remove_if(v->begin(), v->end(), dead), v->end());
}

void Scheduler::clear() {
    for (auto* v : {&timers_, &tweens_, &frames_, &system_}) {
        // A runner may still hold these tasks in its copy; the mark makes it skip them.
        for (auto& t : *v) t->cancelled = true;
        v->clear();
    }
}

}  // namespace eng
