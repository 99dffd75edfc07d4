#pragma once
// The save file's text: one line of the 392 saved values, each followed by ", ".
// Pure text in and out, so that the reader's repairs can be tried without a file system.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/EstadoJuego.h"

namespace selva {

inline constexpr std::string_view kSeparador = ", ";
// A saved game is about 1.2 kB; a file far beyond that is not a save of ours: only this much of it is read.
inline constexpr std::size_t kTamanoMaximoGuardado = 64 * 1024;

// The pieces of texto between occurrences of separador, empty pieces included; no list for an empty separator.
std::optional<std::vector<std::string>> explode(std::string_view separador, std::string_view texto);

// The save file's content for the record.
std::string textoGuardado(const EstadoJuego& e);

struct ReglasLectura {
    // Whether a screen of that identifier exists (the scene to resume must name one).
    std::function<bool(std::string_view)> hayPantalla;
    // One console line per repair.
    std::function<void(const std::string&)> aviso;
};

// Fills every saved value of the record from the content of a save file (its first kTamanoMaximoGuardado bytes,
// so a caller need not read more than one byte beyond that). Valid values are kept as read (as
// texts), so a valid file writes back byte for byte; whatever is missing or unusable takes a safe value.
void leerGuardado(EstadoJuego& e, std::string_view contenido, const ReglasLectura& reglas);

}  // namespace selva
