/*
 * Switches between screens and shows one pop-up, with a timed effect between the old screen and
 * the new. A goto only stores a request, and endEvent() performs it once the handler that asked
 * has returned. perform() builds the new screen through its registered factory and starts the
 * effect. update() then places both groups by the clock until finishTransition() ends the old
 * screen. Ended screens wait in graveyard_ for collect(), so a screen is not destroyed inside a
 * call that is still running in it.
 */
#include "engine/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "internal.h"

namespace eng {

namespace {
// A function-local static is built on first use, so registerScreen() may run during static
// initialisation, whatever the order of the source files.
std::map<std::string, ScreenFactory>& registry() {
    static std::map<std::string, ScreenFactory> r;
    return r;
}
// Where each effect puts the new screen `in` and the old one `out` (none for the first screen) at fraction f of
// the effect, over a content area W x H. Both start from their plain look.
struct EffectMove {
    Effect effect;
    const char* name;
    void (*move)(Group& in, Group* out, float f, float W, float H);
};

// effectMove() falls back to the first entry. In the sliding effects both screens stay edge to
// edge: moveFromRight at f = 0.25 and W = 400 puts the new one at 300 and the old one at -100.
constexpr EffectMove kEffects[] = {
    {Effect::crossfade, "crossfade",
     [](Group& in, Group* out, float f, float, float) {
         in.alpha = f;
         if (out) out->alpha = 1 - f;
     }},
    {Effect::moveFromRight, "moveFromRight",
     [](Group& in, Group* out, float f, float W, float) {
         in.x = W * (1 - f);
         if (out) out->x = -W * f;
     }},
    {Effect::moveFromLeft, "moveFromLeft",
     [](Group& in, Group* out, float f, float W, float) {
         in.x = -W * (1 - f);
         if (out) out->x = W * f;
     }},
    {Effect::moveFromTop, "moveFromTop",
     [](Group& in, Group* out, float f, float, float H) {
         in.y = -H * (1 - f);
         if (out) out->y = H * f;
     }},
    {Effect::moveFromBottom, "moveFromBottom",
     [](Group& in, Group* out, float f, float, float H) {
         in.y = H * (1 - f);
         if (out) out->y = -H * f;
     }},
    {Effect::downFlip, "downFlip",
     [](Group& in, Group* out, float f, float, float H) {
         // The old screen folds down about the middle, then the new one unfolds.
         if (f < 0.5f) {
             // At f = 0.25, s is 0.5: half height, shifted down by H / 4, which keeps the picture
             // centred.
             float s = 1 - f * 2;
             in.visible = false;
             if (out) {
                 // The floor keeps the scale from reaching 0, which has no inverse transform.
                 out->yScale = std::max(s, 0.001f);
                 out->y = H / 2 * (1 - s);
             }
         } else {
             float s = (f - 0.5f) * 2;
             in.visible = true;
             in.yScale = std::max(s, 0.001f);
             in.y = H / 2 * (1 - s);
             if (out) out->visible = false;
         }
     }},
};

const EffectMove& effectMove(Effect e) {
    for (const EffectMove& m : kEffects)
        if (m.effect == e) return m;
    return kEffects[0];
}
}  // namespace

const char* effectName(Effect e) { return effectMove(e).name; }

// Registering an id again replaces its factory. The constant result lets a call initialise a
// namespace-scope variable.
bool registerScreen(const std::string& id, ScreenFactory f) {
    registry()[id] = std::move(f);
    return true;
}

bool hasScreen(const std::string& id) { return registry().count(id) > 0; }

std::vector<std::string> screenIds() {
    std::vector<std::string> ids;
    for (auto& [k, v] : registry()) ids.push_back(k);
    return ids;
}

struct SceneManager::Transition {
    Effect effect = Effect::crossfade;
    double start = 0;
    GroupPtr in, out;
};

SceneManager::SceneManager() : view_(std::make_shared<Group>()) { view_->name = "scene view"; }

SceneManager::~SceneManager() { shutdown(); }

const std::string& SceneManager::currentId() const { return current_ ? current_->id() : empty_; }
const std::string& SceneManager::popupId() const { return popup_ ? popup_->id() : empty_; }

// A misspelt effect name still changes the screen, by crossfade and with a log line.
bool SceneManager::gotoScene(const std::string& id, const std::string& effect) {
    for (const EffectMove& m : kEffects)
        if (effect == m.name) return gotoScene(id, m.effect);
    if (!hasScreen(id)) return gotoScene(id, Effect::crossfade);  // (the unknown screen is the line to print)
    log("No transition effect named " + effect + "; using crossfade");
    return gotoScene(id, Effect::crossfade);
}

// True means the request was stored; the current screen stays until endEvent().
bool SceneManager::gotoScene(const std::string& id, Effect effect) {
    if (!hasScreen(id)) {
        log("No screen named " + id);
        return false;
    }
    if (pending_) return false;  // the first request of an event wins
    pending_ = true;
    pendingId_ = id;
    pendingEffect_ = effect;
    return true;
}

void SceneManager::endEvent() {
    if (!pending_ || inEndEvent_) return;
    // A factory run by perform() can lead back here. The flag makes that nested call return, and
    // the loop below picks up the new request.
    inEndEvent_ = true;
    while (pending_) {
        // Cleared before perform(), so a goto made by the factory is accepted and runs on the next
        // turn.
        pending_ = false;
        perform(pendingId_, pendingEffect_);
    }
    inEndEvent_ = false;
}

// Leaves visible alone; finishTransition() restores that for the new screen.
static void resetLook(Group& g) {
    g.x = g.y = 0;
    g.alpha = 1;
    g.xScale = g.yScale = 1;
    g.rotation = 0;
}

// Here id refers to pendingId_, which a goto inside the factory overwrites, so don't read it after
// the factory has run.
void SceneManager::perform(const std::string& id, Effect effect) {
    // Frees leaving_, which is about to take the current screen.
    if (transition_) finishTransition();
    hidePopup();
    auto group = std::make_shared<Group>();
    group->name = id;
    // Under a pop-up layer, above the old screen.
    view_->insert(group);
    auto screen = std::make_unique<Screen>(id, group);
    leaving_ = std::move(current_);
    current_ = std::move(screen);
    {
        PictureBatch batch;  // the new screen's pictures, decoded together before its first frame
        registry()[id](*current_);
    }
    // What the old screen started ends now; its pictures stay on until the effect is over. A loop the new screen
    // took over is no longer the old one's and goes on.
    if (leaving_) leaving_->stopActivity();
    transition_ = std::make_unique<Transition>();
    transition_->effect = effect;
    transition_->start = nowMs();
    transition_->in = group;
    transition_->out = leaving_ ? leaving_->groupPtr() : nullptr;
    group->touchesEnabled = false;
    if (transition_->out) transition_->out->touchesEnabled = false;
    // Places both groups at the start of the effect at once, so the new screen isn't first drawn
    // at its final place.
    update(nowMs());
}

void SceneManager::collect() { graveyard_.clear(); }

void SceneManager::update(double now) {
    if (!transition_) return;
    Transition& t = *transition_;
    double k = std::clamp((now - t.start) / kEffectMs, 0.0, 1.0);
    float f = static_cast<float>(k);
    Group& in = *t.in;
    Group* out = t.out.get();
    const float W = app().settings().contentWidth, H = app().settings().contentHeight;
    // Each move sets only the fields it uses, so both groups start from the plain look every time.
    resetLook(in);
    if (out) resetLook(*out);
    effectMove(t.effect).move(in, out, f, W, H);
    // This frees the object t refers to, so it has to stay last.
    if (k >= 1) finishTransition();
}

void SceneManager::finishTransition() {
    if (!transition_) return;
    // Moved out first, so transition_ is already empty while the old screen's end() runs.
    auto t = std::move(transition_);
    resetLook(*t->in);
    t->in->visible = true;
    t->in->touchesEnabled = true;
    if (leaving_) {
        leaving_->end();
        graveyard_.push_back(std::move(leaving_));
    }
}

// Unlike gotoScene(), this acts at once, replacing any open pop-up.
void SceneManager::showPopup(const std::string& id) {
    if (!hasScreen(id)) {
        log("No screen named " + id);
        return;
    }
    hidePopup();
    auto group = std::make_shared<Group>();
    group->name = id;
    group->blocksTouches = true;
    view_->insert(group);
    popup_ = std::make_unique<Screen>(id, group);
    PictureBatch batch;
    registry()[id](*popup_);
}

void SceneManager::hidePopup() {
    if (!popup_) return;
    popup_->end();
    graveyard_.push_back(std::move(popup_));
}

// Ends and destroys the screens directly, without the graveyard. A second call, such as the
// destructor's, finds no screens left to end.
void SceneManager::shutdown() {
    transition_.reset();
    pending_ = false;
    for (auto* s : {&popup_, &leaving_, &current_})
        if (*s) {
            (*s)->end();
            s->reset();
        }
    graveyard_.clear();
    view_->clear();
}

}  // namespace eng
