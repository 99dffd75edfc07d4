/*
 * Answers the game's questions to the operating system: where to save, whether to exit, which
 * language and platform, and how to show an alert or open a web page. Run options come first where
 * they apply: a given data folder or language replaces the system's. A headless run opens no
 * message box and no browser, but leaves the alert or address in the engine's state, where
 * alertOpen and openedUrls read it.
 */
#include "engine/Platform.h"

#include <SDL.h>

#include <csignal>
#include <filesystem>

#include "engine/App.h"
#include "engine/Log.h"
#include "internal.h"

namespace eng {

std::string documentsDir() {
    const RunOptions& o = app().options();
    std::string dir = o.dataDir;
    if (dir.empty()) {
        char* p = SDL_GetPrefPath(app().settings().organisation.c_str(), app().settings().name.c_str());
        if (p) {
            dir = p;
            SDL_free(p);
        } else {
            // The game still saves, in the folder it was started from; the player must be able to find it.
            std::error_code ec;
            dir = std::filesystem::current_path(ec).string();
            if (dir.empty()) dir.assign(1, '.');  // (a one-letter literal trips a false warning of GCC 12 at -O2)
            logOnce("No per-user data folder (" + std::string(SDL_GetError()) + "); the game saves in " + dir);
        }
    }
    // A folder given in the options may not exist yet. A failure here is dropped, and the path is
    // returned all the same.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir;
}

namespace {
// A handler may interrupt any instruction, so it only sets this flag; takeExitSignal picks it up
// in normal code.
volatile std::sig_atomic_t g_exitSignal = 0;
extern "C" void onExitSignal(int) { g_exitSignal = 1; }
}  // namespace

void catchExitSignals() {
    // A closed terminal, Ctrl-C and a polite kill all mean "about to exit": the game saves, then ends.
    struct sigaction sa {};
    sa.sa_handler = onExitSignal;
    sigemptyset(&sa.sa_mask);
    // System calls that a signal interrupts are resumed where possible instead of failing with
    // EINTR.
    sa.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaction(s, &sa, nullptr);
}

// Reading clears the flag, so several signals that arrive between two calls are reported once.
bool takeExitSignal() {
    if (!g_exitSignal) return false;
    g_exitSignal = 0;
    return true;
}

std::string deviceLanguage() {
    if (!app().options().lang.empty()) return app().options().lang;
    std::string out = "en";
    if (SDL_Locale* l = SDL_GetPreferredLocales()) {
        // Only the first, most preferred locale counts: "pt" with "BR" gives "pt-BR", "pt" alone
        // stays "pt", and no locale leaves "en".
        if (l[0].language) {
            out = l[0].language;
            if (l[0].country) {
                out += '-';
                out.append(l[0].country);
            }
        }
        SDL_free(l);
    }
    return out;
}

std::string platformName() {
    if (app().headless()) return "headless";
    std::string p = SDL_GetPlatform();
    if (p == "Linux") return "linux";
    if (p == "Windows") return "windows";
    if (p == "Mac OS X") return "macos";
    if (p == "Android") return "android";
    if (p == "iOS") return "ios";
    return p;
}

void hideStatusBar() {}

Handle onSystemEvent(std::function<void(SystemEvent)> fn) {
    auto t = std::make_shared<Task>();
    t->kind = Task::Kind::system;
    t->systemFn = std::move(fn);
    engine().scheduler.add(t);
    return Handle(t);
}

void showAlert(const std::string& title, const std::string& message, std::vector<std::string> buttons,
               std::function<void(int)> onButton) {
    if (buttons.empty()) buttons.push_back("OK");
    if (app().headless() || !app().options().script.empty()) {
        // Held open until the script answers it.
        engine().alert =
            std::make_unique<Engine::PendingAlert>(Engine::PendingAlert{title, message, buttons, onButton});
        return;
    }
    std::vector<SDL_MessageBoxButtonData> bs;
    // Ids start at 1, the numbering onButton receives. The texts point into buttons, which must
    // stay unchanged until the box closes.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        bs.push_back(SDL_MessageBoxButtonData{0, static_cast<int>(i + 1), buttons[i].c_str()});
    SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION,  nullptr,   title.c_str(), message.c_str(),
                            static_cast<int>(bs.size()), bs.data(), nullptr};
    int chosen = 0;
    // A box that fails or is closed without a choice counts as the last button: 2 for {"Yes",
    // "No"}.
    if (SDL_ShowMessageBox(&data, &chosen) != 0 || chosen < 1) chosen = static_cast<int>(buttons.size());
    if (onButton) onButton(chosen);
    endEvent();
}

bool alertOpen() { return engine().alert != nullptr; }

bool openUrl(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        log("Refused to open " + url);
        return false;
    }
    // Recorded before the headless check, so a headless run lists the address too.
    engine().openedUrls.push_back(url);
    log("Opening " + url);
    if (!app().headless()) return SDL_OpenURL(url.c_str()) == 0;
    return true;
}

const std::vector<std::string>& openedUrls() { return engine().openedUrls; }

void openStorePage(const StorePage& page) {
    if (page.webUrl.empty()) {
        log("No store page for " + page.androidPackage);
        return;
    }
    openUrl(page.webUrl);
}

void openRatingPage(const StorePage& page) { openStorePage(page); }

}  // namespace eng
