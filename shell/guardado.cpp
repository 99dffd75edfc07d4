#include "shell/guardado.h"

#include <cmath>

namespace selva {

std::optional<std::vector<std::string>> explode(std::string_view separador, std::string_view texto) {
    if (separador.empty()) return std::nullopt;
    std::vector<std::string> piezas;
    std::size_t desde = 0;
    for (;;) {
        std::size_t en = texto.find(separador, desde);
        if (en == std::string_view::npos) break;
        piezas.emplace_back(texto.substr(desde, en - desde));
        desde = en + separador.size();
    }
    piezas.emplace_back(texto.substr(desde));
    return piezas;
}

std::string textoGuardado(const EstadoJuego& e) {
    std::string s;
    s.reserve(1400);
    for (std::string_view n : camposGuardados()) {
        const EstadoJuego::Valor* v = e.valor(n);
        std::string t = v ? comoTexto(*v) : std::string();
        // A value too long for the reader would cost the values after it: the file stays readable whole.
        if (!v || t.size() > kLargoMaximoValor) t = comoTexto(valorPorDefecto(n));
        s += t;
        s += kSeparador;
    }
    return s;
}

bool esEscenaDeJuego(std::string_view id) {
    if (id == "EINTRO" || id == "EINTROA" || id == "EINTROB") return true;
    auto digito = [&](std::size_t i, char desde, char hasta) {
        return id.size() > i && id[i] >= desde && id[i] <= hasta;
    };
    return id.size() > 4 && id[0] == 'E' && digito(1, '1', '6') && digito(2, '0', '9') && digito(3, '0', '9');
}

namespace {

bool esSecuencia(std::string_view s) {
    if (s.size() > 4) return false;
    for (char c : s)
        if (c < '1' || c > '4') return false;
    return true;
}

void aviso(const ReglasLectura& r, const std::string& linea) {
    if (r.aviso) r.aviso(linea);
}

std::string citar(std::string_view s) {
    // Keep a foreign file's bytes from flooding the console.
    constexpr std::size_t kMax = 40;
    std::string c(s.substr(0, kMax));
    for (char& ch : c)
        if (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) >= 0x7f) ch = '?';
    if (s.size() > kMax) c += "...";
    return "\"" + c + "\"";
}

// Takes piece p for field nombre, repairing what the game could not use. False when the torch sequence was
// unusable: the torch flags that go with it must then be cleared too, once all pieces are in.
bool leerCampo(EstadoJuego& e, std::string_view nombre, const std::string& p, const ReglasLectura& r) {
    const std::string n(nombre);
    if (p.size() > kLargoMaximoValor) {
        EstadoJuego::Valor d =
            tipoDe(nombre) == TipoCampo::idioma ? EstadoJuego::Valor(r.idioma) : valorPorDefecto(nombre);
        aviso(r, "datos.txt: " + n + " " + citar(p) + " pasa de " + std::to_string(kLargoMaximoValor) +
                     " bytes; se lee " + (comoTexto(d).empty() ? std::string("vacio") : comoTexto(d)));
        e.fijar(nombre, comoTexto(d));
        return tipoDe(nombre) != TipoCampo::secuencia;
    }
    switch (tipoDe(nombre)) {
        case TipoCampo::escena:
            // Only a place where a game can go on: a pop-up or the menu would leave Continue with no way back into it.
            if (p != "EINTRO" && !(esEscenaDeJuego(p) && r.hayPantalla && r.hayPantalla(p))) {
                aviso(r, "datos.txt: escena " + citar(p) + " no es ninguna escena de juego; se lee EINTRO");
                e.fijar(nombre, "EINTRO");
                return true;
            }
            break;
        case TipoCampo::idioma:
            if (p != "es" && p != "en") {
                aviso(r, "datos.txt: idioma " + citar(p) + " no es es ni en; se lee " + r.idioma);
                e.fijar(nombre, r.idioma);
                return true;
            }
            break;
        case TipoCampo::pista:
            // Kept as read so that it goes back unchanged, but never used as a path.
            if (p != "Audio/pista.mp3")
                aviso(r, "datos.txt: pista " + citar(p) + " no se usa; la musica es Audio/pista.mp3");
            break;
        case TipoCampo::volumen: {
            double v = aNumero(p);
            if (std::isnan(v)) {
                EstadoJuego::Valor d = valorPorDefecto(nombre);
                aviso(r, "datos.txt: " + n + " " + citar(p) + " no es un numero; se lee " + comoTexto(d));
                e.fijar(nombre, std::get<double>(d));
                return true;
            }
            if (v < 0 || v > 1) {
                double c = v < 0 ? 0.0 : 1.0;
                aviso(r, "datos.txt: " + n + " " + citar(p) + " fuera de 0 a 1; se lee " + formatoNumero(c));
                e.fijar(nombre, c);
                return true;
            }
            break;
        }
        case TipoCampo::secuencia:
            if (!esSecuencia(p)) {
                aviso(r, "datos.txt: secuencia " + citar(p) +
                             " no es una secuencia de antorchas; se lee vacia y las cuatro antorchas apagadas");
                e.fijar(nombre, std::string());
                return false;
            }
            break;
        case TipoCampo::numero:
            if (std::isnan(aNumero(p))) {
                aviso(r, "datos.txt: " + n + " " + citar(p) + " no es un numero; se lee 0");
                e.fijar(nombre, 0.0);
                return true;
            }
            break;
    }
    e.fijar(nombre, p);
    return true;
}

}  // namespace

bool LectorGuardado::anadir(std::string_view bloque) {
    if (lleno() || cortado_) return false;
    if (bloque.size() > kTamanoMaximoGuardado - leidos_) {
        bloque = bloque.substr(0, kTamanoMaximoGuardado - leidos_);
        cortado_ = true;
    }
    leidos_ += bloque.size();
    auto poner = [this](char c) {
        std::string& p = piezas_.back();
        if (p.size() <= kLargoMaximoValor) p += c;  // one byte past the limit marks the value as too long
    };
    for (char c : bloque) {
        if (coma_) {
            coma_ = false;
            if (c == ' ') {
                if (lleno()) break;
                piezas_.emplace_back();
                continue;
            }
            poner(',');
        }
        if (c == ',') coma_ = true;
        else poner(c);
    }
    return !lleno() && !cortado_;
}

void LectorGuardado::alFinal() {
    if (!coma_) return;
    coma_ = false;
    std::string& p = piezas_.back();
    if (p.size() <= kLargoMaximoValor) p += ',';
}

std::size_t LectorGuardado::valores() const {
    // A whole file ends with the separator, so its last piece is empty and holds no value.
    std::size_t hay = piezas_.size();
    if (hay > 0 && piezas_.back().empty() && !coma_ && hay <= kNumCampos + 1) --hay;
    return hay;
}

void LectorGuardado::leer(EstadoJuego& e, const ReglasLectura& r) {
    alFinal();
    if (cortado_)
        aviso(r, "datos.txt: pasa de " + std::to_string(kTamanoMaximoGuardado) + " bytes; solo se leen los primeros");
    const auto& campos = camposGuardados();
    std::size_t hay = valores();
    if (hay < kNumCampos) {
        aviso(r, "datos.txt: trae " + std::to_string(hay) + " de " + std::to_string(kNumCampos) +
                     " valores; los que faltan toman su valor por defecto");
    }
    for (std::size_t k = hay; k < kNumCampos; ++k) {
        EstadoJuego::Valor d = valorPorDefecto(campos[k]);
        if (tipoDe(campos[k]) == TipoCampo::idioma) e.fijar(campos[k], r.idioma);
        else if (const double* x = std::get_if<double>(&d)) e.fijar(campos[k], *x);
        else e.fijar(campos[k], std::get<std::string>(d));
    }
    bool antorchas = true;
    for (std::size_t k = 0; k < kNumCampos && k < hay; ++k) antorchas &= leerCampo(e, campos[k], piezas_[k], r);
    if (!antorchas)
        for (std::string_view a : {"aencendido", "bencendido", "cencendido", "dencendido"}) e.fijar(a, 0.0);
}

void leerGuardado(EstadoJuego& e, std::string_view contenido, const ReglasLectura& r) {
    LectorGuardado l;
    l.anadir(contenido);
    l.leer(e, r);
}

}  // namespace selva
