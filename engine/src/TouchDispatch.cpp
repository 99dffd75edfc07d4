// Touches: queued from the backends, dispatched to the topmost object that takes them (or to the one that holds the
// touch), and the helpers of Touch.h.

#include <map>
#include <vector>

#include "app_impl.h"
#include "engine/App.h"
#include "engine/SceneManager.h"
#include "engine/Touch.h"
#include "internal.h"

namespace eng {

void App::injectTouch(Phase p, float x, float y, int id) { impl_->queue.push_back({p, x, y, id}); }

static void collectTargets(const DisplayObjectPtr& o, float x, float y, std::vector<DisplayObjectPtr>& out,
                           bool& stop) {
    if (stop || o->removed()) return;
    if (auto g = std::dynamic_pointer_cast<Group>(o)) {
        if (!g->touchesEnabled) return;
        // A hidden group hides its hotspots too, unless it is itself hit-testable.
        if ((!g->visible || g->alpha <= 0) && !g->hitTestable) return;
        bool inside = true;
        if (g->clipping) {
            Point l = g->contentToLocal({x, y});
            inside = g->clip.contains(l.x, l.y);
        }
        if (inside) {
            auto kids = g->children();
            for (auto it = kids.rbegin(); it != kids.rend() && !stop; ++it) collectTargets(*it, x, y, out, stop);
            if (!stop && g->takesTouches() && g->hitTest(x, y)) out.push_back(g);
        }
        if (g->blocksTouches) stop = true;
        return;
    }
    if (o->takesTouches() && o->hitTest(x, y)) out.push_back(o);
}

void App::dispatchTouch(Phase p, float x, float y, int id) {
    if (!engineReady()) return;
    if (p == Phase::began) impl_->starts[id] = {x, y};
    Point st = impl_->starts.count(id) ? impl_->starts[id] : Point{x, y};
    TouchEvent ev{p, x, y, st.x, st.y, id, engine().now, nullptr};
    bool last = p == Phase::ended || p == Phase::cancelled;
    auto& focus = engine().focus;
    auto fit = focus.find(id);
    if (fit != focus.end()) {
        auto obj = fit->second.lock();
        if (obj && !obj->removed()) {
            ev.target = obj.get();
            auto h = obj->touchHandler();
            if (h) h(ev);
            endEvent();
            if (last) engine().focus.erase(id);
            if (last) impl_->starts.erase(id);
            return;
        }
        focus.erase(fit);
    }
    std::vector<DisplayObjectPtr> targets;
    bool stop = false;
    collectTargets(engine().stage, x, y, targets, stop);
    for (auto& t : targets) {
        if (t->removed() || !t->hasTouchHandler()) continue;
        ev.target = t.get();
        auto h = t->touchHandler();
        bool claimed = h(ev);
        if (claimed || engine().focus.count(id)) break;
    }
    // One touch is one event: when handlers down the list ask for a change each, the first one asked wins.
    endEvent();
    if (last) {
        engine().focus.erase(id);
        impl_->starts.erase(id);
    }
}

const char* phaseName(Phase p) {
    switch (p) {
        case Phase::began: return "began";
        case Phase::moved: return "moved";
        case Phase::ended: return "ended";
        case Phase::cancelled: return "cancelled";
    }
    return "?";
}

std::function<bool(TouchEvent&)> onPhase(Phase phase, bool claim, std::function<void()> action) {
    return [phase, claim, action = std::move(action)](TouchEvent& e) {
        if (e.phase == phase) action();
        return claim;
    };
}

}  // namespace eng
