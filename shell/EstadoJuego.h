#pragma once
// The game state record: every named value the screens read and write, 392 of them saved.

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace selva {

inline constexpr std::size_t kNumCampos = 392;

// The saved values in the order of the save file.
const std::array<std::string_view, kNumCampos>& camposGuardados();

// How a saved value is read back and repaired.
// `slot` is an inventory slot, `antorcha` one of area 6's four torch flags that go with the torch sequence, `numero`
// every other flag.
enum class TipoCampo { escena, idioma, pista, volumen, slot, secuencia, antorcha, numero };
TipoCampo tipoDe(std::string_view nombre);

class EstadoJuego {
public:
    // Numbers while the game runs; texts after a load. Screens test through numero()/es().
    using Valor = std::variant<double, std::string>;

    // The value converted to a number equals v. A missing value, or one that is not a number, is neither 0 nor 1.
    bool es(std::string_view nombre, double v) const;
    // NaN when missing or not a number.
    double numero(std::string_view nombre) const;
    // The value as text ("" when missing); numbers as the save file writes them.
    std::string texto(std::string_view nombre) const;
    bool tiene(std::string_view nombre) const;
    const Valor* valor(std::string_view nombre) const;

    void fijar(std::string_view nombre, double v);
    void fijar(std::string_view nombre, std::string v);
    void fijar(std::string_view nombre, const char* v) { fijar(nombre, std::string(v)); }
    // So that fijar("ramasc", 0) means the number, not a null text.
    void fijar(std::string_view nombre, int v) { fijar(nombre, static_cast<double>(v)); }
    void quitar(std::string_view nombre);

    // Every saved value to its default (`idioma` "en"); the unsaved ones are left alone.
    void porDefecto();
    // Every saved value but `idioma` to its default.
    void porDefectoSalvoIdioma();
    // Forgets every value, saved or not (a start from nothing).
    void vaciar() { valores_.clear(); }

private:
    std::map<std::string, Valor, std::less<>> valores_;
};

// The one record of the process.
EstadoJuego& estado();

// Default of a saved value (0 for a name the table does not hold).
EstadoJuego::Valor valorPorDefecto(std::string_view nombre);

// A text as a number: a plain decimal number (sign, digits, point, exponent) and nothing else; NaN otherwise.
double aNumero(std::string_view texto);
// A number as the save file writes it: at most 14 significant digits, trailing zeros dropped ("0", "0.6", "76").
std::string formatoNumero(double v);
// A value as the save file writes it.
std::string comoTexto(const EstadoJuego::Valor& v);

}  // namespace selva
