/*
 * Probes the disk on each call, so the answer follows the folder's presence at that moment.
 */
#include "shell/arte.h"

#include <filesystem>

#include "engine/App.h"

#ifndef SELVA_DATA_ROOT
#define SELVA_DATA_ROOT "."
#endif
#ifndef SELVA_INSTALL_DATA
#define SELVA_INSTALL_DATA "../share/selva"
#endif

namespace selva {

std::string carpetaDeArte() {
    const std::string programa = eng::App::programFolder();
    if (!programa.empty()) {
        std::error_code ec;
        const std::filesystem::path instalada = std::filesystem::path(programa) / SELVA_INSTALL_DATA;
        // With an error code, a failed probe counts as false instead of throwing, leaving the
        // build-time folder.
        if (std::filesystem::is_directory(instalada, ec)) return instalada.lexically_normal().string();
    }
    return SELVA_DATA_ROOT;
}

}  // namespace selva
