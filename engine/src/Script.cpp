/*
 * Runs a text script against the app, one command per line: touches, waits, app events and checks
 * of what is shown or played. runText() splits each line into a ScriptCall, finds the command and
 * calls its handler. The handler reports back through fail() when the app is not as expected, or
 * invalid() when the line itself is unusable. Either one stops the run. The result is 0 when
 * nothing failed, 1 after a failure and 2 for an unusable line or an unreadable file.
 */
#include "engine/Script.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/App.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"
#include "internal.h"

namespace eng {

// ---------------------------------------------------------------- ScriptCall

void ScriptCall::fail(const std::string& found) {
    if (failed_ || invalid_) return;  // an invalid line says why it is invalid
    failed_ = true;
    message_ = found;
}

// Overrides an earlier failure and its message, while a second invalid() changes nothing.
// runText() relies on this when it tests invalid_ first.
void ScriptCall::invalid(const std::string& why) {
    if (invalid_) return;
    invalid_ = true;
    message_ = why;
}

void ScriptCall::frame() {
    app_->stepFrame();
    // With a window, each step also takes real time so that the run can be watched; a headless run
    // steps as fast as it can.
    if (!app_->headless()) {
        app_->pumpWindow();
        SDL_Delay(static_cast<Uint32>(app_->frameMs()));
    }
}

namespace {
// Beyond any time, coordinate or count a script needs, and within every conversion the commands make (int, float).
constexpr double kLargestNumber = 1e9;
// A day of the virtual clock: a longer wait would hold the run for hours.
constexpr double kLongestWaitMs = 24 * 60 * 60 * 1000.0;
}  // namespace

// The frames that make up ms of the clock (at least `least`), or invalid() and 0 for a wait past a day.
static long long framesOf(ScriptCall& c, double ms, long long least) {
    if (ms > kLongestWaitMs) {
        c.invalid("longer than a day: " + std::to_string(static_cast<long long>(kLongestWaitMs)) + " ms at most");
        return 0;
    }
    // Part of a frame counts as a whole one: with 20 ms frames, 50 ms takes 3 and 40 ms takes 2.
    // Subtracting 1e-9 stops a quotient that rounding has put just above a whole number from
    // costing one more frame. A negative time gives `least`.
    return std::max(least, static_cast<long long>(std::ceil(ms / app().frameMs() - 1e-9)));
}

// A line found invalid does nothing more: its numbers were not usable.
void ScriptCall::wait(double ms) {
    long long n = framesOf(*this, ms, 0);
    for (long long i = 0; i < n && !invalid_ && !app_->exitRequested(); ++i) frame();
}

void ScriptCall::down(float x, float y) {
    if (invalid_) return;
    app_->injectTouch(Phase::began, x, y);
    frame();
}
void ScriptCall::move(float x, float y) {
    if (invalid_) return;
    app_->injectTouch(Phase::moved, x, y);
    frame();
}
void ScriptCall::up(float x, float y) {
    if (invalid_) return;
    app_->injectTouch(Phase::ended, x, y);
    frame();
}
// Press and release fall in separate frames, so the app gets to run a frame with the finger down.
void ScriptCall::tap(float x, float y) {
    down(x, y);
    up(x, y);
}

// Reads argument i, counted from 0, though the message counts from 1. On any problem it marks the
// line invalid and returns 0; since the touch methods and wait() do nothing on an invalid line,
// handlers can pass the result straight on.
double ScriptCall::number(std::size_t i) {
    if (i >= args.size()) {
        invalid("missing argument " + std::to_string(i + 1));
        return 0;
    }
    char* end = nullptr;
    double v = std::strtod(args[i].c_str(), &end);
    // Text left over after the number, as in 12px, is refused, and so are nan, inf and values too
    // large for a double.
    if (!end || *end || !std::isfinite(v)) {
        invalid("not a number: " + args[i]);
        return 0;
    }
    // Keeps the float and int casts in the handlers within range.
    if (std::fabs(v) > kLargestNumber) {
        invalid("out of range: " + args[i]);
        return 0;
    }
    return v;
}

// ---------------------------------------------------------------- runner

void ScriptRunner::addCommand(const std::string& name, ScriptHandler h, bool expectation) {
    for (auto& c : commands_)
        if (c.name == name) {
            c.handler = std::move(h);
            c.expectation = expectation;
            return;
        }
    commands_.push_back({name, std::move(h), expectation});
}

void ScriptRunner::setTextResolver(std::function<std::optional<std::string>(const std::string&)> r) {
    resolver_ = std::move(r);
}

// The pointer leads into commands_, so adding a command may invalidate it.
const ScriptRunner::Command* ScriptRunner::find(const std::string& name) const {
    for (auto& c : commands_)
        if (c.name == name) return &c;
    return nullptr;
}

namespace {

// Visits a group before its children, and the children in list order. The list is walked in place,
// so f must not add or remove objects.
template <class F>
void eachObject(const DisplayObjectPtr& o, F&& f) {
    f(o);
    if (auto g = std::dynamic_pointer_cast<Group>(o))
        for (auto& c : g->children()) eachObject(c, f);
}

// The part of an object's bounds that can be seen: within the content area and within every clipping group above it.
Bounds visibleBounds(const DisplayObject& o) {
    // Each cut can only shrink the box. If nothing is left, a minimum ends up above its maximum,
    // which is what tap-on tests for.
    Bounds b = o.contentBounds();
    auto cut = [&b](const Bounds& c) {
        b.xMin = std::max(b.xMin, c.xMin);
        b.yMin = std::max(b.yMin, c.yMin);
        b.xMax = std::min(b.xMax, c.xMax);
        b.yMax = std::min(b.yMax, c.yMax);
    };
    cut({0, 0, app().settings().contentWidth, app().settings().contentHeight});
    for (const Group* g = o.parent(); g; g = g->parent()) {
        if (!g->clipping) continue;
        // A clipping group may be turned or scaled, so all four corners are converted and the
        // upright box around them is used. For a turned group that box is larger than the clip
        // itself.
        Point corners[] = {
            g->localToContent({g->clip.xMin, g->clip.yMin}), g->localToContent({g->clip.xMax, g->clip.yMin}),
            g->localToContent({g->clip.xMin, g->clip.yMax}), g->localToContent({g->clip.xMax, g->clip.yMax})};
        Bounds c{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        for (const Point& p : corners) {
            c.xMin = std::min(c.xMin, p.x);
            c.yMin = std::min(c.yMin, p.y);
            c.xMax = std::max(c.xMax, p.x);
            c.yMax = std::max(c.yMax, p.y);
        }
        cut(c);
    }
    return b;
}

// Lists at most max entries, so a long record still fits on a failure line: ten words print as the
// first eight and then an ellipsis.
std::string joinWords(const std::vector<std::string>& w, std::size_t max = 8) {
    std::string s;
    for (std::size_t i = 0; i < w.size() && i < max; ++i) s += (i ? ", " : "") + w[i];
    if (w.size() > max) s += ", ...";
    return s.empty() ? "none" : s;
}

}  // namespace

// Called at the start of each run, but fills the table only once.
void ScriptRunner::builtins() {
    if (builtinsAdded_) return;
    builtinsAdded_ = true;
    auto add = [&](const std::string& n, ScriptHandler h, bool e = false) {
        // A command the program registered earlier under this name is kept.
        if (!find(n)) commands_.push_back({n, std::move(h), e});
    };
    add("wait", [](ScriptCall& c) {
        double ms = c.number(0);
        if (!c.failed()) c.wait(ms);
    });
    add("tap", [](ScriptCall& c) {
        float x = static_cast<float>(c.number(0)), y = static_cast<float>(c.number(1));
        c.tap(x, y);
    });
    add("tap-on", [](ScriptCall& c) {
        if (c.args.size() != 1) return c.invalid("tap-on takes one name");
        // The topmost object of that name that is shown, or a hotspot (invisible, but taking touches).
        DisplayObjectPtr found;
        bool hidden = false;
        eachObject(engine().stage, [&](const DisplayObjectPtr& o) {
            if (o->name != c.args[0]) return;
            // Each match replaces the one before, so the last visited stays, and later children
            // lie above earlier ones.
            if (o->isOnScreen() || o->takesTouches()) found = o;
            else hidden = true;
        });
        // Tells a name that exists but cannot be tapped from one that is nowhere in the display
        // list.
        if (!found) return c.fail(hidden ? "present but not shown" : "no object named " + c.args[0]);
        Bounds b = visibleBounds(*found);
        if (b.xMin > b.xMax || b.yMin > b.yMax) return c.fail("outside the screen");
        // Uses the middle of the visible part, not of the whole object: one that spans x from -50
        // to 100 is tapped at 50, the middle of 0 to 100.
        c.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    });
    add("down", [](ScriptCall& c) { c.down(static_cast<float>(c.number(0)), static_cast<float>(c.number(1))); });
    add("move", [](ScriptCall& c) { c.move(static_cast<float>(c.number(0)), static_cast<float>(c.number(1))); });
    add("up", [](ScriptCall& c) { c.up(static_cast<float>(c.number(0)), static_cast<float>(c.number(1))); });
    add("drag", [](ScriptCall& c) {
        float x1 = static_cast<float>(c.number(0)), y1 = static_cast<float>(c.number(1));
        float x2 = static_cast<float>(c.number(2)), y2 = static_cast<float>(c.number(3));
        double ms = c.number(4);
        // At least one move is sent, even for a drag of 0 ms.
        long long n = framesOf(c, ms, 1);
        c.down(x1, y1);
        for (long long i = 1; i <= n; ++i) {
            // Counts from 1, so the last move is at the end point before the release: four frames
            // from x = 0 to 100 give 25, 50, 75 and 100.
            float k = static_cast<float>(i) / n;
            c.move(x1 + (x2 - x1) * k, y1 + (y2 - y1) * k);
        }
        c.up(x2, y2);
    });
    add("goto", [](ScriptCall& c) {
        if (c.args.size() != 1) return c.invalid("goto takes one identifier");
        // Checked here so that an unknown screen fails the line; the result of gotoScene() is not
        // looked at.
        if (!hasScreen(c.args[0])) return c.fail("no screen named " + c.args[0]);
        scenes().gotoScene(c.args[0], "crossfade");
        // Performs the request now, since no app event is running that would do it.
        endEvent();
        // Lets the effect play out, so that the next line meets a screen that takes touches. The
        // limit of 100 frames keeps the script from waiting forever.
        for (int i = 0; i < 100 && scenes().inTransition(); ++i) c.frame();
    });
    add("suspend", [](ScriptCall& c) {
        app().notify(SystemEvent::suspend);
        c.frame();
    });
    add("resume", [](ScriptCall& c) {
        app().notify(SystemEvent::resume);
        c.frame();
    });
    // Sends the exit event itself, which is why runText() doesn't send another after this command.
    add("exit", [](ScriptCall&) {
        app().notify(SystemEvent::exit);
        app().requestExit();
    });
    add("restart", [](ScriptCall& c) {
        app().restart();
        c.frame();
    });
    add("alert", [](ScriptCall& c) {
        int k = static_cast<int>(c.number(0));
        if (c.failed()) return;
        if (!engine().alert) return c.fail("no alert is open");
        // Taken out before the callback runs, so an alert that the callback opens is not lost.
        auto a = std::move(engine().alert);
        // Buttons count from 1, and fn gets the same number.
        if (k < 1 || k > static_cast<int>(a->buttons.size()))
            return c.fail("the alert has " + std::to_string(a->buttons.size()) + " buttons");
        if (a->fn) a->fn(k);
        endEvent();
        c.frame();
    });
    add("echo", [](ScriptCall& c) { std::cout << c.rest << std::endl; });
    add("shot", [](ScriptCall& c) {
        // Uses the rest of the line rather than args, so a file name may contain spaces.
        if (c.rest.empty()) return c.invalid("shot needs a file name");
        // A name without a folder lands in the documents folder, never in the folder the run was started from.
        const std::string path = joinPath(documentsDir(), c.rest);
        if (!app().screenshot(path)) c.fail("could not write " + path);
    });
    add(
        "expect-scene",
        [](ScriptCall& c) {
            if (c.args.size() != 1) return c.invalid("expect-scene takes one identifier");
            if (scenes().currentId() != c.args[0])
                c.fail(scenes().currentId().empty() ? "no screen" : scenes().currentId());
        },
        true);
    add(
        "expect-popup",
        [](ScriptCall& c) {
            if (c.args.size() != 1) return c.invalid("expect-popup takes one identifier");
            if (scenes().popupId() != c.args[0]) c.fail(scenes().popupId().empty() ? "no pop-up" : scenes().popupId());
        },
        true);
    add(
        "expect-no-popup",
        [](ScriptCall& c) {
            if (!scenes().popupId().empty()) c.fail(scenes().popupId());
        },
        true);
    // True if at least one picture with this file is on screen, even when other copies are hidden.
    // hiddenWhy collects a reason for each hidden copy and may be null when the reasons are not
    // wanted.
    auto shown = [](const std::string& file, std::vector<std::string>* hiddenWhy) {
        bool on = false;
        eachObject(engine().stage, [&](const DisplayObjectPtr& o) {
            auto img = std::dynamic_pointer_cast<Image>(o);
            if (!img || img->file() != file) return;
            // The picture's own flag tells the two cases apart: if it is set, the cause is a group
            // above it or the opacity.
            if (img->isOnScreen()) on = true;
            else if (hiddenWhy) hiddenWhy->push_back(img->visible ? "in a hidden group or at opacity 0" : "invisible");
        });
        return on;
    };
    add(
        "expect-shown",
        [shown](ScriptCall& c) {
            if (c.rest.empty()) return c.invalid("expect-shown needs a file");
            std::vector<std::string> why;
            if (!shown(c.rest, &why))
                c.fail(why.empty() ? "no such picture in the display list" : "present but " + why[0]);
        },
        true);
    // Also passes when no picture with that file exists.
    add(
        "expect-hidden",
        [shown](ScriptCall& c) {
            if (c.rest.empty()) return c.invalid("expect-hidden needs a file");
            if (shown(c.rest, nullptr)) c.fail("shown");
        },
        true);
    add(
        "expect-text",
        [this](ScriptCall& c) {
            if (c.args.size() != 1) return c.invalid("expect-text takes one key");
            // Keys can be looked up only after setTextResolver() has been given a function.
            if (!resolver_) return c.fail("not available");
            auto want = resolver_(c.args[0]);
            if (!want) return c.fail("no text for " + c.args[0]);
            bool found = false;
            std::vector<std::string> seen;
            eachObject(engine().stage, [&](const DisplayObjectPtr& o) {
                auto t = std::dynamic_pointer_cast<Text>(o);
                if (!t || !t->isOnScreen()) return;
                // The whole text has to match, not just a part of it.
                if (t->text() == *want) found = true;
                else {
                    std::string quoted(1, '"');
                    // Cut to 40 bytes, since this only serves the failure message.
                    quoted.append(t->text(), 0, 40);
                    quoted += '"';
                    seen.push_back(std::move(quoted));
                }
            });
            if (!found) c.fail("texts on screen: " + joinWords(seen));
        },
        true);
    add(
        "expect-played",
        [this](ScriptCall& c) {
            if (c.args.empty() || c.args.size() > 2) return c.invalid("expect-played takes a file and maybe a channel");
            // Channel 0, also used when none is given, stands for any channel.
            int ch = c.args.size() == 2 ? static_cast<int>(c.number(1)) : 0;
            if (c.failed()) return;
            const auto& log = audio().playLog();
            std::vector<std::string> seen;
            for (const PlayRecord& r : log) {
                // Only plays since the last acting command count. windowSeq_ is set just before
                // such a command runs, so the sounds it starts come after the mark. Expectations
                // and echo leave the mark alone, so several checks in a row look at the same
                // plays.
                if (r.seq <= windowSeq_) continue;
                if (r.file == c.args[0] && (ch == 0 || r.channel == ch)) return;
                seen.push_back(r.file + " on " + std::to_string(r.channel));
            }
            c.fail("played: " + joinWords(seen));
        },
        true);
    add(
        "expect-console",
        [this](ScriptCall& c) {
            for (auto& l : takeConsoleLines()) console_.push_back(l);
            // The lines are used up by this check whether or not one matches, so the next
            // expect-console starts from an empty list.
            auto lines = std::move(console_);
            console_.clear();
            for (auto& l : lines)
                if (l.find(c.rest) != std::string::npos) return;
            c.fail(lines.empty() ? "no console line" : "last line: " + lines.back());
        },
        true);
    // These names are known but fail until addCommand() supplies a handler. Without an entry, a
    // script using them would stop with "not a command" and status 2 instead of a failed check.
    auto notAvailable = [](ScriptCall& c) { c.fail("not available"); };
    add("select", notAvailable);
    add("set", notAvailable);
    add("expect", notAvailable, true);
    add("expect-inventory", notAvailable, true);
    add("expect-selected", notAvailable, true);
    add("expect-save", notAvailable, true);
}

int ScriptRunner::runFile(const std::string& path, App& a) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cout << "cannot read " << path << "\n0 passed, 0 failed" << std::endl;
        return 2;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return runText(ss.str(), a);
}

// Resets the counters first, so one runner can run several scripts in turn.
int ScriptRunner::runText(const std::string& text, App& a) {
    builtins();
    passed_ = failed_ = 0;
    windowSeq_ = 0;
    int status = 0;
    bool exited = false;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Counts blank lines and # lines too, so the printed numbers match the script.
        ++lineNo;
        // runFile() opens the script in binary mode, so CRLF files keep their carriage return.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::size_t first = raw.find_first_not_of(" \t");
        if (first == std::string::npos || raw[first] == '#') continue;
        std::string line = raw.substr(first);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
        ScriptCall call;
        call.app_ = &a;
        call.line = lineNo;
        call.text = line;
        std::istringstream words(line);
        words >> call.command;
        std::string w;
        while (words >> w) call.args.push_back(w);
        std::size_t sp = line.find(' ');
        // Keeps the spacing inside the text, which args loses.
        call.rest = sp == std::string::npos ? "" : line.substr(sp + 1);
        const Command* cmd = find(call.command);
        if (!cmd) {
            std::cout << "line " << lineNo << ": not a command: " << line << std::endl;
            status = 2;
            break;
        }
        // By count of starts, not by place in the record, whose oldest entries may go.
        if (!cmd->expectation && call.command != "echo" && !audio().playLog().empty())
            windowSeq_ = audio().playLog().back().seq;
        // Copied because a handler that adds commands may move the entry cmd points to.
        auto handler = cmd->handler;
        bool expectation = cmd->expectation;
        bool isExit = call.command == "exit";
        handler(call);
        if (call.invalid_) {
            std::cout << "line " << lineNo << ": " << line << ": " << call.message_ << std::endl;
            status = 2;
            break;
        }
        if (call.failed_) {
            ++failed_;
            std::cout << "FAIL line " << lineNo << ": " << line << " -- found: " << call.message_ << std::endl;
            // Stops at the first failure, since later lines would act on a state the script did
            // not expect; failed_ is therefore never above 1.
            break;
        }
        // Only expectations are counted; an action that succeeds adds nothing.
        if (expectation) ++passed_;
        if (isExit) {
            exited = true;
            break;
        }
        // The app can also ask to exit by itself, for example from a tapped button. The lines
        // after that are not run.
        if (a.exitRequested()) {
            exited = true;
            break;
        }
    }
    // A run that ends in any other way, through a failure or a bad line as well as at the end of
    // the text, still gives the app its exit event.
    if (!exited) a.notify(SystemEvent::exit);
    std::cout << passed_ << " passed, " << failed_ << " failed" << std::endl;
    // An unusable line outranks a failed check.
    if (status) return status;
    return failed_ ? 1 : 0;
}

}  // namespace eng
