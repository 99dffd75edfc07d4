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
// No value of ours is near this long: a longer one is not written (its default goes instead) and not read (its
// default is taken). So a whole save stays within 392 times this, and one oversized value in a foreign file costs
// nothing but itself.
inline constexpr std::size_t kLargoMaximoValor = 256;
// A saved game is about 1.2 kB; reading stops this far into a file, whatever it holds.
inline constexpr std::size_t kTamanoMaximoGuardado = 64 * 1024 * 1024;

// The pieces of texto between occurrences of separador, empty pieces included; no list for an empty separator.
std::optional<std::vector<std::string>> explode(std::string_view separador, std::string_view texto);

// The save file's content for the record.
std::string textoGuardado(const EstadoJuego& e);

// Whether a saved scene may be resumed: a game scene of areas 1 to 6, or a story page a game may be left on.
// (The front end, the journal and the pop-ups are never a place to resume.)
bool esEscenaDeJuego(std::string_view id);

struct ReglasLectura {
    // Whether a screen of that identifier exists (the scene to resume must name one).
    std::function<bool(std::string_view)> hayPantalla;
    // One console line per repair.
    std::function<void(const std::string&)> aviso;
    // What a missing or unusable language becomes: the device's, as on a first start.
    std::string idioma = "en";
    // The file's name as the console lines give it.
    std::string archivo = "datos.txt";
};

// Whether the game can take piece p for the saved value nombre as it stands. A flag that is not a number is usable:
// it is kept as written and passes neither the test for 0 nor the test for 1. What is not usable: an empty piece
// (but an empty torch sequence), one with a line end, a NUL or other bytes no save of ours holds, one too long, a
// scene to resume that is none, a language that is neither es nor en, a volume or a slot that is no number, a torch
// that is neither lit nor out, a torch sequence that is none.
bool esUtil(std::string_view nombre, std::string_view p, const ReglasLectura& reglas);

// A save file's values as its bytes come in, in blocks of any size: of each value at most kLargoMaximoValor + 1
// bytes are kept (enough to know it is too long), and nothing after the 392nd value, so a file of any size costs
// little memory. Splits exactly as explode(kSeparador, ...) does.
class LectorGuardado {
public:
    // False once nothing more is needed (every value and the end of the last one are in, or the size limit is reached).
    bool anadir(std::string_view bloque);
    // How many whole values have come so far (a value counts once the separator after it has come, or the file
    // ended after it).
    std::size_t valores() const;
    // How many of the saved values the game can use as this file holds them (a value that the file's end cut off
    // counts as not usable).
    std::size_t utiles(const ReglasLectura& reglas);
    // Fills every saved value of the record. Valid values are kept as read (as texts), so a valid file writes back
    // byte for byte. Whatever this file lacks or cannot use comes from `copia` (a whole save, read by the same rules)
    // where that one can use it, the twenty slots and the torch puzzle each as one piece, with one console line that
    // says how many; what is still missing or unusable takes a safe value, with one console line per repair.
    // Returns how many values came from the copy.
    std::size_t leer(EstadoJuego& e, const ReglasLectura& reglas, LectorGuardado* copia = nullptr);

private:
    std::vector<std::string> piezas_{std::string()};
    std::vector<bool> largas_{false};
    bool coma_ = false;  // the last byte was a comma that may begin a separator
    std::size_t leidos_ = 0;
    bool cortado_ = false;  // the size limit was reached
    bool lleno() const { return piezas_.size() > kNumCampos + 1; }
    void alFinal();
    // Per saved value: whether this file holds it usable.
    std::vector<bool> calidad(const ReglasLectura& reglas);
};

// The whole content of a save file at once.
void leerGuardado(EstadoJuego& e, std::string_view contenido, const ReglasLectura& reglas);

}  // namespace selva
