#pragma once
// A Context owns what is created through it: display objects (also those put in groups outside its own), tweens,
// timers, frame listeners, particle emitters and looping sounds. end() ends all of it at once; a Screen's context
// is ended by the scene manager when the screen is left, by any way. The game's context (game()) outlives screens.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Controls.h"
#include "engine/Display.h"
#include "engine/Handle.h"
#include "engine/Particles.h"
#include "engine/Tween.h"

namespace eng {

class Context {
public:
    // `defaultParent`: where objects go when no group is named.
    explicit Context(GroupPtr defaultParent);
    virtual ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Group& defaultParent() { return *parent_; }

    // Display objects, centred on (x, y) unless moved afterwards; `parent` defaults to defaultParent().
    GroupPtr group();
    GroupPtr group(Group& parent);
    ImagePtr image(const std::string& file, float w, float h, float x = 0, float y = 0);
    ImagePtr image(Group& parent, const std::string& file, float w, float h, float x = 0, float y = 0);
    RectPtr rect(float w, float h, float x = 0, float y = 0);
    RectPtr rect(Group& parent, float w, float h, float x = 0, float y = 0);
    TextPtr text(TextOptions o, float x = 0, float y = 0);
    TextPtr text(Group& parent, TextOptions o, float x = 0, float y = 0);
    SpritePtr sprite(Group& parent, std::shared_ptr<const SpriteSheet> sheet, std::vector<SpriteSequence> seqs);
    TextButtonPtr textButton(Group& parent, TextButtonOptions o);
    SliderPtr slider(Group& parent, SliderOptions o);
    ScrollViewPtr scrollView(Group& parent, ScrollViewOptions o);
    // Puts an object made elsewhere under this context's ownership (it is removed when the context ends).
    void own(const DisplayObjectPtr& obj);

    // Property animation (rules in Tween.h).
    Handle to(const DisplayObjectPtr& obj, TweenTargets targets, TweenOptions o = {});
    // Cancels every tween of obj created through any context.
    static void cancelTweens(const DisplayObject& obj);

    // Timers on the virtual clock. every(): count 0 = forever; fn gets the run number, from 1.
    Handle after(double ms, std::function<void()> fn);
    Handle every(double ms, int count, std::function<void(int)> fn);
    // Runs every frame with the frame's time step in ms.
    Handle onFrame(std::function<void(double dtMs)> fn);
    // Cancels every tween, timer and frame listener of this context at once.
    void cancelAll();

    // Sound. A looping play is this context's own: end() stops that playback (not a later one on its channel).
    // A looping play on a channel that already loops the same file leaves it playing and takes it over.
    SoundPtr loadSound(const std::string& file);
    int play(const SoundPtr& s, PlayOptions o = {});

    // Particles: an emitter created here is removed when the context ends.
    EmitterPtr emitter(const std::string& name, Group& parent, EmitterOptions o);

    // Ends tweens, timers, listeners, loops and emitters, leaving the objects on the display (a screen that is
    // being transitioned away).
    void stopActivity();
    // Ends everything owned. Harmless twice.
    void end();
    bool ended() const { return ended_; }
    // How many tweens, timers and listeners the context still keeps track of (finished ones are let go).
    std::size_t taskCount() const { return tasks_.size(); }

private:
    template <class T>
    std::shared_ptr<T> adopt(Group& parent, std::shared_ptr<T> obj, float x, float y);
    void track(const std::shared_ptr<Task>& t);
    GroupPtr parent_;
    std::vector<std::weak_ptr<DisplayObject>> objects_;
    std::vector<std::weak_ptr<Task>> tasks_;
    std::size_t pruneTasksAt_ = 64;
    std::vector<int> loops_;  // playback ids
    std::vector<std::string> emitters_;
    bool ended_ = false;
};

// A screen's context: its group is the screen, placed in the scene manager's view.
class Screen : public Context {
public:
    Screen(std::string id, GroupPtr group);
    const std::string& id() const { return id_; }
    Group& group() { return *group_; }
    const GroupPtr& groupPtr() const { return group_; }

private:
    std::string id_;
    GroupPtr group_;
};

// The game's context: objects default to the stage; lives until the app ends or restarts.
Context& game();

}  // namespace eng
