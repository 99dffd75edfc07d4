#include "shell/guardado.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "shell/inventario.h"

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

// Bytes a save of ours holds: printable ASCII, no line end, no NUL.
bool soloTexto(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) return false;
    return true;
}

void aviso(const ReglasLectura& r, const std::string& linea) {
    if (r.aviso) r.aviso(r.archivo + ": " + linea);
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

constexpr std::array<std::string_view, 4> kAntorchas = {"aencendido", "bencendido", "cencendido", "dencendido"};

// The values that are one thing to the game, and so come whole from one file: the inventory's list, and the torch
// puzzle (the sequence and the torches it lit).
struct Grupo {
    std::size_t desde, hasta;  // field indices, hasta excluded
};
std::vector<Grupo> grupos() {
    const auto& c = camposGuardados();
    auto en = [&](std::string_view n) {
        return static_cast<std::size_t>(std::find(c.begin(), c.end(), n) - c.begin());
    };
    return {{en("slot1"), en("slot20") + 1}, {en("secuencia"), en("dencendido") + 1}};
}

EstadoJuego::Valor porDefectoDe(std::string_view nombre, const ReglasLectura& r) {
    return tipoDe(nombre) == TipoCampo::idioma ? EstadoJuego::Valor(r.idioma) : valorPorDefecto(nombre);
}

void fijarValor(EstadoJuego& e, std::string_view nombre, const EstadoJuego::Valor& v) {
    if (const double* x = std::get_if<double>(&v)) e.fijar(nombre, *x);
    else e.fijar(nombre, std::get<std::string>(v));
}

// Takes piece p for field nombre, repairing what the game could not use. False when the torch puzzle was
// unusable: the torch sequence and the torches that go with it must then start afresh, once all pieces are in.
bool leerCampo(EstadoJuego& e, std::string_view nombre, const std::string& p, const ReglasLectura& r) {
    const std::string n(nombre);
    const TipoCampo tipo = tipoDe(nombre);
    const bool antorcha = tipo == TipoCampo::secuencia || tipo == TipoCampo::antorcha;
    if (p.size() > kLargoMaximoValor) {
        EstadoJuego::Valor d = porDefectoDe(nombre, r);
        aviso(r, n + " " + citar(p) + " pasa de " + std::to_string(kLargoMaximoValor) + " bytes; se lee " +
                     (comoTexto(d).empty() ? std::string("vacio") : comoTexto(d)));
        e.fijar(nombre, comoTexto(d));
        return !antorcha;
    }
    if (!esUtil(nombre, p, r)) {
        switch (tipo) {
            case TipoCampo::escena:
                // Only a place where a game can go on: a pop-up or the menu would leave Continue with no way back
                // into it.
                aviso(r, "escena " + citar(p) + " no es ninguna escena de juego; se lee EINTRO");
                e.fijar(nombre, "EINTRO");
                return true;
            case TipoCampo::idioma:
                aviso(r, "idioma " + citar(p) + " no es es ni en; se lee " + r.idioma);
                e.fijar(nombre, r.idioma);
                return true;
            case TipoCampo::secuencia:
            case TipoCampo::antorcha:
                aviso(r, n + " " + citar(p) +
                             " no sirve a las antorchas; se lee la secuencia vacia y las cuatro antorchas apagadas");
                return false;
            default: {
                EstadoJuego::Valor d = valorPorDefecto(nombre);
                aviso(r, n + " " + citar(p) + " no se puede usar; se lee " + comoTexto(d));
                fijarValor(e, nombre, d);
                return true;
            }
        }
    }
    if (tipo == TipoCampo::pista && p != "Audio/pista.mp3") {
        // Kept as read so that it goes back unchanged, but never used as a path.
        aviso(r, "pista " + citar(p) + " no se usa; la musica es Audio/pista.mp3");
    } else if (tipo == TipoCampo::volumen) {
        double v = aNumero(p);
        if (v < 0 || v > 1) {
            double c = v < 0 ? 0.0 : 1.0;
            aviso(r, n + " " + citar(p) + " fuera de 0 a 1; se lee " + formatoNumero(c));
            e.fijar(nombre, c);
            return true;
        }
    } else if (tipo == TipoCampo::numero && std::isnan(aNumero(p))) {
        // Neither 0 nor 1 to every screen, and written back as it came.
        aviso(r, n + " " + citar(p) + " no es un numero; se deja como esta");
    }
    e.fijar(nombre, p);
    return true;
}

}  // namespace

bool esUtil(std::string_view nombre, std::string_view p, const ReglasLectura& r) {
    if (p.size() > kLargoMaximoValor || !soloTexto(p)) return false;
    switch (tipoDe(nombre)) {
        case TipoCampo::escena: return p == "EINTRO" || (esEscenaDeJuego(p) && r.hayPantalla && r.hayPantalla(p));
        case TipoCampo::idioma: return p == "es" || p == "en";
        case TipoCampo::pista: return !p.empty();
        case TipoCampo::volumen: return !std::isnan(aNumero(p));
        case TipoCampo::slot: {
            // Anything else would show no item, or an item that is none, in the bar.
            const double n = aNumero(p);
            return n >= 0 && n <= kMaxItem && n == std::floor(n);
        }
        case TipoCampo::secuencia: return esSecuencia(p);
        // A torch that is neither lit nor out would never light, and the puzzle would never end.
        case TipoCampo::antorcha: return aNumero(p) == 0 || aNumero(p) == 1;
        case TipoCampo::numero: return !p.empty();
    }
    return false;
}

std::size_t Procedencia::cuantos(Origen o) const {
    return static_cast<std::size_t>(std::count(de.begin(), de.end(), o));
}

namespace {
constexpr std::string_view kBom = "\xEF\xBB\xBF";
}

void LectorGuardado::poner(char c) {
    std::string& p = piezas_.back();
    if (p.size() <= kLargoMaximoValor) p += c;  // one byte past the limit marks the value as too long
    penultimo_ = ultimo_;
    ultimo_ = c;
}

// One byte of the file; false once the 392nd value has been closed by its separator.
bool LectorGuardado::tomar(char c) {
    if (coma_) {
        coma_ = false;
        if (c == ' ') {
            piezas_.emplace_back();
            penultimo_ = ultimo_ = 0;
            return !lleno();
        }
        poner(',');
    }
    if (c == ',') coma_ = true;
    else poner(c);
    return true;
}

bool LectorGuardado::anadir(std::string_view bloque) {
    if (lleno() || cortado_ || alFinal_) return false;
    if (bloque.size() > kTamanoMaximoGuardado - leidos_) {
        bloque = bloque.substr(0, kTamanoMaximoGuardado - leidos_);
        cortado_ = true;
    }
    leidos_ += bloque.size();
    for (char c : bloque) {
        if (!empezado_) {
            if (c == kBom[bom_]) {
                empezado_ = ++bom_ == kBom.size();
                continue;
            }
            // Not a mark after all: its bytes so far are the first value's.
            empezado_ = true;
            bool sigue = true;
            for (std::size_t i = 0; i < bom_ && sigue; ++i) sigue = tomar(kBom[i]);
            if (!sigue) break;
        }
        if (!tomar(c)) break;
    }
    return !lleno() && !cortado_;
}

void LectorGuardado::alFinal() {
    if (alFinal_) return;
    if (!empezado_) {
        empezado_ = true;
        for (std::size_t i = 0; i < bom_; ++i) tomar(kBom[i]);
    }
    alFinal_ = true;
    if (lleno()) return;
    std::string& p = piezas_.back();
    if (coma_) {
        // A separator cut after its comma: the value before it is cut too.
        coma_ = false;
        if (p.size() <= kLargoMaximoValor) p += ',';
        return;
    }
    if (cortado_ || ultimo_ != '\n') return;
    const std::size_t fin = penultimo_ == '\r' ? 2 : 1;
    if (p.size() <= kLargoMaximoValor) p.resize(p.size() - fin);
    // A line end after the last separator (or alone) is no value of its own.
    terminada_ = !p.empty();
}

std::size_t LectorGuardado::valores() {
    alFinal();
    // The piece after the last separator is whole only when a line end closed the file.
    const std::size_t hay = piezas_.size() - (lleno() || terminada_ ? 0 : 1);
    return std::min(hay, kNumCampos);
}

std::vector<bool> LectorGuardado::utilesPorValor(const ReglasLectura& r) {
    const auto& campos = camposGuardados();
    const std::size_t hay = valores();
    std::vector<bool> util(kNumCampos, false);
    for (std::size_t k = 0; k < hay; ++k) util[k] = esUtil(campos[k], piezas_[k], r);
    for (const Grupo& g : grupos()) {
        const bool entero = std::all_of(util.begin() + static_cast<std::ptrdiff_t>(g.desde),
                                        util.begin() + static_cast<std::ptrdiff_t>(g.hasta), [](bool b) { return b; });
        for (std::size_t k = g.desde; k < g.hasta; ++k) util[k] = entero;
    }
    return util;
}

Procedencia LectorGuardado::leer(EstadoJuego& e, const ReglasLectura& r, LectorGuardado* copia) {
    const auto& campos = camposGuardados();
    ReglasLectura rc = r;
    rc.archivo += ".bak";
    LectorGuardado ninguna;
    LectorGuardado& otra = copia ? *copia : ninguna;
    struct Fuente {
        LectorGuardado& lector;
        const ReglasLectura& reglas;
        std::size_t hay;
        std::vector<bool> util;
    };
    Fuente fuentes[2] = {{*this, r, valores(), utilesPorValor(r)}, {otra, rc, otra.valores(), otra.utilesPorValor(rc)}};
    if (cortado_) aviso(r, "pasa de " + std::to_string(kTamanoMaximoGuardado) + " bytes; solo se leen los primeros");
    if (otra.cortado_)
        aviso(rc, "pasa de " + std::to_string(kTamanoMaximoGuardado) + " bytes; solo se leen los primeros");

    // Where neither file can give a value, what one of them holds is repaired (a volume out of range, a scene that is
    // none), the first that holds anything there; a group is repaired from one file only.
    auto reparadaDe = [&](std::size_t k) -> Fuente* {
        std::size_t desde = k;
        for (const Grupo& g : grupos())
            if (k >= g.desde && k < g.hasta) desde = g.desde;
        for (Fuente& f : fuentes)
            if (f.hay > desde) return &f;
        return nullptr;
    };
    Procedencia pr;
    bool antorchas = true;
    for (std::size_t k = 0; k < kNumCampos; ++k) {
        const std::string_view n = campos[k];
        if (fuentes[0].util[k] || fuentes[1].util[k]) {
            Fuente& f = fuentes[0].util[k] ? fuentes[0] : fuentes[1];
            pr.de[k] = &f == &fuentes[0] ? Origen::archivo : Origen::copia;
            leerCampo(e, n, f.lector.piezas_[k], f.reglas);
            continue;
        }
        pr.de[k] = Origen::defecto;
        Fuente* f = reparadaDe(k);
        const TipoCampo tipo = tipoDe(n);
        if (tipo == TipoCampo::secuencia || tipo == TipoCampo::antorcha) {
            // The torch puzzle is never half one file's: started afresh (with a line when a piece was unusable).
            if (f && k < f->hay) leerCampo(e, n, f->lector.piezas_[k], f->reglas);
            antorchas = false;
        } else if (f && k < f->hay) {
            leerCampo(e, n, f->lector.piezas_[k], f->reglas);
        } else {
            fijarValor(e, n, porDefectoDe(n, r));
        }
    }
    if (!antorchas) {
        e.fijar("secuencia", std::string());
        for (std::string_view a : kAntorchas) e.fijar(a, 0.0);
    }
    return pr;
}

void leerGuardado(EstadoJuego& e, std::string_view contenido, const ReglasLectura& r) {
    LectorGuardado l;
    l.anadir(contenido);
    l.leer(e, r);
}

}  // namespace selva
