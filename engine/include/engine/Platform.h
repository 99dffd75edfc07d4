#pragma once
// What the system offers the game: folders, language, notices, dialogs and links.

#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"

namespace eng {

// The app's documents folder (the per-user data folder, or --data-dir).
std::string documentsDir();
// The device's preferred language as the system reports it ("es", "en-GB", ...; --lang overrides it).
std::string deviceLanguage();
// "linux", "windows", "macos", "android", "ios" or the backend's own name ("headless").
std::string platformName();
// Nothing to hide on a desktop; kept so that start-up reads as on a phone.
void hideStatusBar();

enum class SystemEvent { suspend, resume, exit };
// Called at every notice until the handle is cancelled.
Handle onSystemEvent(std::function<void(SystemEvent)> fn);

// A native alert. `onButton` receives the index of the button chosen, counted from 1. In a window it is the system's
// own message box; headless, or when a script runs, it stays open until the script answers it with `alert K`.
void showAlert(const std::string& title, const std::string& message, std::vector<std::string> buttons,
               std::function<void(int)> onButton);
bool alertOpen();

// A store page: the identifiers of one app in the stores the game knows. SDL has no store pop-up, so the web page
// `webUrl` is opened in the browser instead.
struct StorePage {
    std::string appleId{};
    std::string androidPackage{};
    std::string nookEan{};
    std::vector<std::string> androidStores{};
    std::string webUrl{};
};
void openStorePage(const StorePage& page);
void openRatingPage(const StorePage& page);
// Opens an http(s) address in the system's browser (SDL_OpenURL; never a shell). Other schemes are refused.
bool openUrl(const std::string& url);
// Every address opened since the start (for tests).
const std::vector<std::string>& openedUrls();

}  // namespace eng
