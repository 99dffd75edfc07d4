/*
 * Creates display objects, timed tasks, sounds and emitters for one owner and takes them down
 * together when that owner ends. The factory methods build an object, insert it into a parent
 * group, which keeps it alive, and note it through own() in a list of weak pointers. to(),
 * after(), every() and onFrame() hand a Task to the engine's scheduler and note it through
 * track(). end(), which the destructor also runs, stops tasks, loops and emitters first and then
 * removes the objects still alive; from then on new tasks and sounds are refused.
 */
#include "engine/Context.h"

#include <algorithm>

#include "engine/Clock.h"
#include "internal.h"

namespace eng {

Context::Context(GroupPtr defaultParent) : parent_(std::move(defaultParent)) {}

Context::~Context() { end(); }

template <class T>
std::shared_ptr<T> Context::adopt(Group& parent, std::shared_ptr<T> obj, float x, float y) {
    obj->x = x;
    obj->y = y;
    parent.insert(obj);
    own(obj);
    return obj;
}

// Prunes at 128, 192 and further multiples of 64 before adding, so the list is not scanned on each
// call.
void Context::own(const DisplayObjectPtr& obj) {
    if (!obj) return;
    // Keep the list short: forget objects already gone.
    if (objects_.size() > 64 && objects_.size() % 64 == 0)
        objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& w) { return w.expired(); }),
                       objects_.end());
    objects_.push_back(obj);
}

void Context::track(const std::shared_ptr<Task>& t) {
    // A finished task's memory lives as long as a pointer to it does: a screen left open for hours drops its
    // finished tweens and timers as the list grows (at most twice its live ones), or it would grow without end.
    if (tasks_.size() >= pruneTasksAt_) {
        std::erase_if(tasks_, [](const std::weak_ptr<Task>& w) {
            auto task = w.lock();
            return !task || !task->live();
        });
        // With 50 live tasks left the next prune comes at 100 entries, with 10 left at 64.
        pruneTasksAt_ = std::max<std::size_t>(64, 2 * tasks_.size());
    }
    tasks_.push_back(t);
}

GroupPtr Context::group() { return group(*parent_); }
GroupPtr Context::group(Group& parent) { return adopt(parent, std::make_shared<Group>(), 0, 0); }

ImagePtr Context::image(const std::string& file, float w, float h, float x, float y) {
    return image(*parent_, file, w, h, x, y);
}
ImagePtr Context::image(Group& parent, const std::string& file, float w, float h, float x, float y) {
    return adopt(parent, std::make_shared<Image>(file, w, h), x, y);
}

RectPtr Context::rect(float w, float h, float x, float y) { return rect(*parent_, w, h, x, y); }
RectPtr Context::rect(Group& parent, float w, float h, float x, float y) {
    return adopt(parent, std::make_shared<Rect>(w, h), x, y);
}

TextPtr Context::text(TextOptions o, float x, float y) { return text(*parent_, std::move(o), x, y); }
TextPtr Context::text(Group& parent, TextOptions o, float x, float y) {
    return adopt(parent, std::make_shared<Text>(std::move(o)), x, y);
}

SpritePtr Context::sprite(Group& parent, std::shared_ptr<const SpriteSheet> sheet, std::vector<SpriteSequence> seqs) {
    return adopt(parent, std::make_shared<Sprite>(std::move(sheet), std::move(seqs)), 0, 0);
}

TextButtonPtr Context::textButton(Group& parent, TextButtonOptions o) {
    return adopt(parent, std::make_shared<TextButton>(std::move(o)), 0, 0);
}

SliderPtr Context::slider(Group& parent, SliderOptions o) {
    return adopt(parent, std::make_shared<Slider>(std::move(o)), 0, 0);
}

// Does not go through adopt(), which would overwrite the x and y that the ScrollView constructor
// takes from its options.
ScrollViewPtr Context::scrollView(Group& parent, ScrollViewOptions o) {
    auto v = std::make_shared<ScrollView>(std::move(o));
    parent.insert(v);
    own(v);
    engine().scrollViews.push_back(v);
    return v;
}

Handle Context::to(const DisplayObjectPtr& obj, TweenTargets targets, TweenOptions o) {
    if (!obj || ended_) return {};
    auto t = std::make_shared<Task>();
    t->kind = Task::Kind::tween;
    t->object = obj;
    for (auto& tg : targets) t->tracks.push_back(Task::Track{tg.prop, 0, tg.value, true});
    // A negative delay or time counts as 0: at 2000 ms a delay of 500 starts the tween at 2500, a
    // delay of -5 at 2000.
    t->startAt = nowMs() + std::max(0.0, o.delay);
    t->time = std::max(0.0, o.time);
    t->easing = o.easing;
    t->onStart = std::move(o.onStart);
    t->onComplete = std::move(o.onComplete);
    engine().scheduler.add(t);
    track(t);
    return Handle(t);
}

void Context::cancelTweens(const DisplayObject& obj) { engine().scheduler.cancelTweensOf(&obj); }

Handle Context::after(double ms, std::function<void()> fn) {
    if (ended_) return {};
    auto t = std::make_shared<Task>();
    t->kind = Task::Kind::timer;
    t->due = nowMs() + std::max(0.0, ms);
    t->interval = ms;
    t->count = 1;
    // The wrapper drops the int that timerFn is called with and lets an empty fn pass as a timer
    // that does nothing.
    t->timerFn = [f = std::move(fn)](int) {
        if (f) f();
    };
    engine().scheduler.add(t);
    track(t);
    return Handle(t);
}

Handle Context::every(double ms, int count, std::function<void(int)> fn) {
    if (ended_) return {};
    auto t = std::make_shared<Task>();
    t->kind = Task::Kind::timer;
    // The first call comes one interval from now, not at once, and at least 1 ms ahead.
    t->due = nowMs() + std::max(1.0, ms);
    t->interval = ms;
    t->count = std::max(0, count);
    t->timerFn = std::move(fn);
    engine().scheduler.add(t);
    track(t);
    return Handle(t);
}

Handle Context::onFrame(std::function<void(double)> fn) {
    if (ended_) return {};
    auto t = std::make_shared<Task>();
    t->kind = Task::Kind::frame;
    t->frameFn = std::move(fn);
    engine().scheduler.add(t);
    track(t);
    return Handle(t);
}

// Only sets the flag on each task and forgets it; the scheduler's own list is not touched here.
// ended_ stays as it is, so the context can take new tasks afterwards.
void Context::cancelAll() {
    for (auto& w : tasks_)
        if (auto t = w.lock()) t->cancelled = true;
    tasks_.clear();
}

SoundPtr Context::loadSound(const std::string& file) { return audio().load(file); }

int Context::play(const SoundPtr& s, PlayOptions o) {
    if (!s || ended_) return 0;
    if (o.loops != 0 && o.channel > 0) {
        const ChannelState& st = audio().channel(o.channel);
        if (st.playing && st.loops == o.loops && st.file == s->file()) {
            // The same loop already plays there: it goes on, and is now this context's.
            engine().loopOwners[st.playbackId] = this;
            if (std::find(loops_.begin(), loops_.end(), st.playbackId) == loops_.end()) loops_.push_back(st.playbackId);
            return st.playbackId;
        }
    }
    int id = audio().play(s, o);
    // Only loops are recorded. A sound played once has no owner and is not stopped by
    // stopActivity().
    if (id && o.loops != 0) {
        engine().loopOwners[id] = this;
        loops_.push_back(id);
    }
    return id;
}

EmitterPtr Context::emitter(const std::string& name, Group& parent, EmitterOptions o) {
    auto e = particles().createEmitter(name, parent, o);
    if (std::find(emitters_.begin(), emitters_.end(), name) == emitters_.end()) emitters_.push_back(name);
    own(e);
    return e;
}

void Context::stopActivity() {
    cancelAll();
    if (engineReady()) {
        auto& owners = engine().loopOwners;
        for (int id : loops_) {
            // A loop may have passed to another context through play() while its id still stands
            // in loops_ here. If A started playback 7 and B then asked for the same loop, the
            // owner of 7 is B, and A's end leaves it playing.
            auto it = owners.find(id);
            if (it != owners.end() && it->second == this) {
                // A loop that is fading out goes on to the end of its fade.
                bool fading = false;
                for (int c = 1; c <= Audio::kChannels; ++c)
                    if (audio().channel(c).playbackId == id && audio().channel(c).fading) fading = true;
                if (!fading) audio().stopPlayback(id);
                owners.erase(it);
            }
        }
    }
    loops_.clear();
    for (auto& n : emitters_) {
        // Emitters are looked up by name, and the name may by now belong to an emitter made
        // elsewhere. It is removed only if it is one of the objects this context owns.
        auto e = particles().emitter(n);
        for (auto& w : objects_)
            if (e && w.lock() == e) particles().remove(n);
    }
    emitters_.clear();
}

void Context::end() {
    if (ended_) return;
    // Set before the teardown, so a callback that runs during it cannot start a new task or sound
    // here.
    ended_ = true;
    // Must come before objects_ is emptied, because stopActivity() searches that list to recognise
    // its own emitters.
    stopActivity();
    auto objs = std::move(objects_);
    objects_.clear();
    for (auto& w : objs)
        if (auto o = w.lock()) o->removeSelf();
}

// The base is initialised before the members, so Context gets its copy of group before group_
// moves from it. Owning the group makes end() remove it with all it holds.
Screen::Screen(std::string id, GroupPtr group) : Context(group), id_(std::move(id)), group_(std::move(group)) {
    own(group_);
}

}  // namespace eng
