#pragma once
// The save file's text: one line of the 392 saved values, each followed by ", ".
// Pure text in and out, so that the reader's repairs can be tried without a file system.

#include <array>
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
// scene to resume that is none, a language that is neither es nor en, a volume that is no number, a slot that is no
// item number (a whole number from 0 to 76), a torch that is neither lit nor out, a torch sequence that is none.
bool esUtil(std::string_view nombre, std::string_view p, const ReglasLectura& reglas);

// Where the record took each saved value from, at a load.
enum class Origen : unsigned char {
    archivo,  // the file read (datos.txt)
    copia,    // the backup, where the file could not give it
    defecto,  // neither could: a default, or a repair of what one of them held
};
struct Procedencia {
    std::array<Origen, kNumCampos> de{};
    std::size_t cuantos(Origen o) const;
};

// A save file's values as its bytes come in, in blocks of any size: of each value at most kLargoMaximoValor + 1
// bytes are kept (enough to know it is too long), and nothing after the 392nd value, so a file of any size costs
// little memory. Splits as explode(kSeparador, ...) does, with the ends of a file read as a cut or an editor leaves
// them: a byte-order mark before the first value is no part of it; a line end (LF or CRLF) at the very end stands
// for the separator after the last value; a last piece with no separator after it was cut off by the file's end and
// is no value.
class LectorGuardado {
public:
    // False once nothing more is needed (every value is in, or the size limit is reached).
    bool anadir(std::string_view bloque);
    // How many whole values have come so far (a value counts once the separator after it has come), at most 392.
    std::size_t valores();
    // Per saved value: whether this file holds it usable. A group (the twenty slots; the torch sequence with its
    // four torches) is usable only whole.
    std::vector<bool> utilesPorValor(const ReglasLectura& reglas);
    // Fills every saved value of the record, value by value: this file's where it can use it, else the one of
    // `copia` (the backup, whole or cut, read by the same rules), else a safe value (a repair of what one of the two
    // held, or the default), with one console line per repair. A group comes whole from the first file that holds
    // it whole. Valid values are kept as read (as texts), so a valid file writes back byte for byte.
    Procedencia leer(EstadoJuego& e, const ReglasLectura& reglas, LectorGuardado* copia = nullptr);

private:
    std::vector<std::string> piezas_{std::string()};
    bool coma_ = false;                // the last byte was a comma that may begin a separator
    std::size_t bom_ = 0;              // how many bytes of a byte-order mark have come at the very start
    bool empezado_ = false;            // the start of the file is past (a mark, or the bytes that are none)
    bool terminada_ = false;           // the last piece ended with a line end at the file's end
    bool alFinal_ = false;             // the file's end has been taken into account
    char penultimo_ = 0, ultimo_ = 0;  // the last two bytes of the last piece
    std::size_t leidos_ = 0;
    bool cortado_ = false;  // the size limit was reached
    bool lleno() const { return piezas_.size() > kNumCampos; }
    bool tomar(char c);
    void poner(char c);
    void alFinal();
};

// The whole content of a save file at once.
void leerGuardado(EstadoJuego& e, std::string_view contenido, const ReglasLectura& reglas);

}  // namespace selva
