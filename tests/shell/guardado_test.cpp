// The state record and the save file's text: format, round trip, and the repairs of a bad file.
#include "shell/guardado.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "shell/EstadoJuego.h"

namespace selva {
namespace {

struct Lectura {
    EstadoJuego e;
    std::vector<std::string> avisos;
};

// Screens that exist, game scenes or not.
const std::set<std::string, std::less<>> kPantallas = {"E101LLEGADA", "E110HUB",  "EINTROA", "EINTROB",   "PREINTRO",
                                                       "POP01",       "E000MENU", "EMAPA01", "E000TITULO"};

Lectura leer(std::string_view contenido, const std::string& idiomaDelDispositivo = "en") {
    Lectura l;
    ReglasLectura r;
    r.idioma = idiomaDelDispositivo;
    r.hayPantalla = [](std::string_view id) { return kPantallas.count(id) > 0; };
    r.aviso = [&l](const std::string& s) { l.avisos.push_back(s); };
    leerGuardado(l.e, contenido, r);
    return l;
}

std::string porDefectoIngles() {
    EstadoJuego e;
    e.porDefecto();
    return textoGuardado(e);
}

TEST(Estado, NumericTestConvertsTextsAndRejectsTheRest) {
    EstadoJuego e;
    e.fijar("a", 1.0);
    e.fijar("b", "1");
    e.fijar("c", "1.0");
    e.fijar("d", "uno");
    e.fijar("f", "");
    e.fijar("g", "inf");
    for (const char* n : {"a", "b", "c"}) {
        EXPECT_TRUE(e.es(n, 1)) << n;
        EXPECT_FALSE(e.es(n, 0)) << n;
    }
    for (const char* n : {"d", "f", "g", "missing"}) {
        EXPECT_FALSE(e.es(n, 1)) << n;
        EXPECT_FALSE(e.es(n, 0)) << n;
        EXPECT_TRUE(std::isnan(e.numero(n))) << n;
    }
    EXPECT_EQ(e.texto("missing"), "");
    EXPECT_EQ(e.texto("c"), "1.0");  // a loaded text stays the text it was
}

TEST(Estado, NumbersAreWrittenWithFourteenSignificantDigits) {
    EXPECT_EQ(formatoNumero(0), "0");
    EXPECT_EQ(formatoNumero(-0.0), "0");
    EXPECT_EQ(formatoNumero(1), "1");
    EXPECT_EQ(formatoNumero(76), "76");
    EXPECT_EQ(formatoNumero(0.6), "0.6");
    EXPECT_EQ(formatoNumero(0.35), "0.35");
    EXPECT_EQ(formatoNumero(1.0 / 3), "0.33333333333333");
    EXPECT_EQ(formatoNumero(0.1 + 0.2), "0.3");
    EXPECT_EQ(formatoNumero(1e20), "1e+20");
}

TEST(Estado, FieldTableHasEveryValueOnceInItsPlace) {
    const auto& c = camposGuardados();
    std::set<std::string_view> distintos(c.begin(), c.end());
    EXPECT_EQ(distintos.size(), kNumCampos);
    // A few landmarks of the file's order (1-based field numbers).
    EXPECT_EQ(c[0], "escena");
    EXPECT_EQ(c[5], "slot1");
    EXPECT_EQ(c[24], "slot20");
    EXPECT_EQ(c[25], "ramasc");
    EXPECT_EQ(c[72], "escalerabc");
    EXPECT_EQ(c[126], "secuencia");
    EXPECT_EQ(c[215], "flautac");
    EXPECT_EQ(c[216], "E101LLEGADAV");
    EXPECT_EQ(c[267], "E304ETEMPLOSV");
    EXPECT_EQ(c[370], "E620PUERTAV");
    EXPECT_EQ(c[371], "pista01");
    EXPECT_EQ(c[385], "pista15");
    EXPECT_EQ(c[386], "libretat");
    EXPECT_EQ(c[391], "piedrasq");
}

TEST(Archivo, ExplodeKeepsEmptyPieces) {
    EXPECT_FALSE(explode("", "a, b").has_value());
    EXPECT_EQ(*explode(", ", ""), std::vector<std::string>{""});
    EXPECT_EQ(*explode(", ", "a, , b, "), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(*explode(", ", "a,b"), std::vector<std::string>{"a,b"});
    EXPECT_EQ(explode(", ", porDefectoIngles())->size(), kNumCampos + 1);
}

TEST(Archivo, DefaultEnglishFileIsOneLineOf1199Bytes) {
    // Spelled out by hand: the scene, language, music and volumes, 121 zeros (slots and flags up to field 126),
    // the empty torch sequence, and 265 zeros to field 392; every value followed by ", ".
    std::string esperado = "EINTRO, en, Audio/pista.mp3, 0.6, 0.9, ";
    for (int k = 0; k < 121; ++k) esperado += "0, ";
    esperado += ", ";
    for (int k = 0; k < 265; ++k) esperado += "0, ";
    EXPECT_EQ(esperado.size(), 1199u);
    EXPECT_EQ(porDefectoIngles(), esperado);
}

TEST(Archivo, ValidFileRoundTripsByteForByte) {
    EstadoJuego e;
    e.porDefecto();
    e.fijar("escena", "E110HUB");
    e.fijar("idioma", "es");
    e.fijar("vmusica", 0.35);
    e.fijar("vsonido", 0.0);
    e.fijar("slot1", 5.0);
    e.fijar("slot2", 12.0);
    e.fijar("ramasc", 1.0);
    e.fijar("secuencia", "3142");
    e.fijar("aencendido", 1.0);
    e.fijar("E304ETEMPLOSV", 1.0);
    e.fijar("pista15", 1.0);
    e.fijar("isonando", 1.0);  // not saved
    const std::string primero = textoGuardado(e);

    Lectura l = leer(primero);
    EXPECT_TRUE(l.avisos.empty()) << l.avisos.front();
    EXPECT_EQ(textoGuardado(l.e), primero);
    // Every value comes back as text and answers the same tests.
    for (std::string_view n : camposGuardados()) {
        EXPECT_TRUE(std::holds_alternative<std::string>(*l.e.valor(n))) << n;
        if (tipoDe(n) == TipoCampo::numero || tipoDe(n) == TipoCampo::volumen)
            EXPECT_EQ(l.e.numero(n), e.numero(n)) << n;
        else EXPECT_EQ(l.e.texto(n), e.texto(n)) << n;
    }
    EXPECT_FALSE(l.e.tiene("isonando"));
}

TEST(Archivo, TextsKeptAsReadGoBackUnchanged) {
    // Values the game never writes itself, but that are usable, stay exactly as they were.
    std::vector<std::string> p = *explode(", ", porDefectoIngles());
    p[3] = "0.350";           // vmusica
    p[5] = "7.0";             // slot1
    p[25] = "2";              // a flag that is a number, though neither 0 nor 1
    p[2] = "Audio/otra.mp3";  // pista: reported, never used, written back as read
    std::string s;
    for (std::size_t k = 0; k < kNumCampos; ++k) s += p[k] + ", ";
    Lectura l = leer(s);
    EXPECT_EQ(textoGuardado(l.e), s);
    ASSERT_EQ(l.avisos.size(), 1u);
    EXPECT_NE(l.avisos[0].find("pista"), std::string::npos);
}

TEST(Archivo, SurplusPiecesAreIgnored) {
    std::string s = porDefectoIngles() + "1, 2, extra";
    Lectura l = leer(s);
    EXPECT_TRUE(l.avisos.empty());
    EXPECT_EQ(textoGuardado(l.e), porDefectoIngles());
}

// Builds a default file with some pieces replaced (0-based field index).
std::string conPiezas(std::vector<std::pair<std::size_t, std::string>> cambios) {
    std::vector<std::string> p = *explode(", ", porDefectoIngles());
    for (auto& [k, v] : cambios) p[k] = v;
    std::string s;
    for (std::size_t k = 0; k < kNumCampos; ++k) s += p[k] + ", ";
    return s;
}

std::size_t indice(std::string_view nombre) {
    const auto& c = camposGuardados();
    for (std::size_t k = 0; k < c.size(); ++k)
        if (c[k] == nombre) return k;
    ADD_FAILURE() << nombre;
    return 0;
}

struct Malo {
    const char* nombre;
    std::string contenido;
    std::size_t avisos;
    std::vector<std::pair<const char*, const char*>> esperado;  // value name, text it must read as
};

TEST(Archivo, BadFilesGiveAPlayableRecordAndAValidNextWrite) {
    std::string defecto = porDefectoIngles();
    std::string enorme;
    while (enorme.size() < 5u * 1024 * 1024) enorme += "1, ";
    std::vector<Malo> casos = {
        {"empty", "", 0, {{"escena", "EINTRO"}, {"idioma", "en"}, {"vmusica", "0.6"}, {"piedrasq", "0"}}},
        {"cut short after a separator", defecto.substr(0, 600), 0, {{"piedrasq", "0"}, {"vsonido", "0.9"}}},
        // What the end cut off is the start of a value, not one.
        {"cut short inside a value", defecto.substr(0, 20), 0, {{"pista", "Audio/pista.mp3"}, {"vmusica", "0.6"}}},
        {"foreign text", "hello world\n", 1, {{"escena", "EINTRO"}, {"idioma", "en"}}},
        {"cut inside a separator",
         "E101LLEGADA, es, Audio/pista.mp3, 0.2,",
         0,
         {{"escena", "E101LLEGADA"}, {"idioma", "es"}, {"vmusica", "0.6"}, {"vsonido", "0.9"}}},
        {"unknown scene", conPiezas({{0, "E999NADA"}}), 1, {{"escena", "EINTRO"}}},
        {"empty scene", conPiezas({{0, ""}}), 1, {{"escena", "EINTRO"}}},
        {"scene with a path in it", conPiezas({{0, "../../etc"}}), 1, {{"escena", "EINTRO"}}},
        {"known scene", conPiezas({{0, "E110HUB"}}), 0, {{"escena", "E110HUB"}}},
        // Screens that are no place to go on from: Continue would wipe the game, stick or loop.
        {"the screen before the story", conPiezas({{0, "PREINTRO"}}), 1, {{"escena", "EINTRO"}}},
        {"a pop-up", conPiezas({{0, "POP01"}}), 1, {{"escena", "EINTRO"}}},
        {"the main menu", conPiezas({{0, "E000MENU"}}), 1, {{"escena", "EINTRO"}}},
        {"the title", conPiezas({{0, "E000TITULO"}}), 1, {{"escena", "EINTRO"}}},
        {"a journal map", conPiezas({{0, "EMAPA01"}}), 1, {{"escena", "EINTRO"}}},
        {"a story page", conPiezas({{0, "EINTROA"}}), 0, {{"escena", "EINTROA"}}},
        {"the last story page", conPiezas({{0, "EINTROB"}}), 0, {{"escena", "EINTROB"}}},
        {"a game scene's form without its screen", conPiezas({{0, "E199NADA"}}), 1, {{"escena", "EINTRO"}}},
        {"language of another case", conPiezas({{1, "ES"}}), 1, {{"idioma", "en"}}},
        {"language fr", conPiezas({{1, "fr"}}), 1, {{"idioma", "en"}}},
        {"music volume text", conPiezas({{3, "loud"}}), 1, {{"vmusica", "0.6"}}},
        {"sound volume nan", conPiezas({{4, "nan"}}), 1, {{"vsonido", "0.9"}}},
        {"volume above 1", conPiezas({{3, "7"}}), 1, {{"vmusica", "1"}}},
        {"volume below 0", conPiezas({{4, "-0.5"}}), 1, {{"vsonido", "0"}}},
        {"volume text in range", conPiezas({{3, "0.35"}}), 0, {{"vmusica", "0.35"}}},
        {"slot not a number", conPiezas({{5, "cuchillo"}}), 1, {{"slot1", "0"}}},
        // A number that is no item would show a wrong picture in the bar, or none.
        {"slots that are numbers but no items",
         conPiezas({{5, "0.5"}, {6, "77"}, {7, "-1"}, {8, "1e300"}, {9, "76"}, {10, "7.0"}}),
         4,
         {{"slot1", "0"}, {"slot2", "0"}, {"slot3", "0"}, {"slot4", "0"}, {"slot5", "76"}, {"slot6", "7.0"}}},
        // A flag that is not a number is kept as written; an empty one is no value at all.
        {"flag not a number",
         conPiezas({{indice("ramasc"), "si"}, {indice("pista08"), ""}}),
         2,
         {{"ramasc", "si"}, {"pista08", "0"}}},
        {"flag with a line end", conPiezas({{indice("ramasc"), "1\r\n"}}), 1, {{"ramasc", "0"}}},
        {"a torch that is neither lit nor out",
         conPiezas({{indice("secuencia"), "1"}, {indice("aencendido"), "1"}, {indice("bencendido"), "si"}}),
         1,
         {{"secuencia", ""}, {"aencendido", "0"}, {"bencendido", "0"}}},
        {"torch sequence too long",
         conPiezas({{indice("secuencia"), "12341"}, {indice("aencendido"), "1"}, {indice("dencendido"), "1"}}),
         1,
         {{"secuencia", ""}, {"aencendido", "0"}, {"dencendido", "0"}}},
        {"torch sequence with a 5",
         conPiezas({{indice("secuencia"), "15"}, {indice("bencendido"), "1"}}),
         1,
         {{"secuencia", ""}, {"bencendido", "0"}}},
        {"torch sequence valid",
         conPiezas({{indice("secuencia"), "14"}, {indice("aencendido"), "1"}}),
         0,
         {{"secuencia", "14"}, {"aencendido", "1"}}},
        // Nothing after the 392nd value is looked at, so no size limit is reached either.
        {"several megabytes", enorme, 3, {{"escena", "EINTRO"}, {"idioma", "en"}, {"pista", "1"}}},
    };
    ReglasLectura cualquierPantalla;
    cualquierPantalla.hayPantalla = [](std::string_view) { return true; };
    for (const Malo& c : casos) {
        SCOPED_TRACE(c.nombre);
        Lectura l = leer(c.contenido);
        EXPECT_EQ(l.avisos.size(), c.avisos);
        for (const std::string& a : l.avisos) EXPECT_EQ(a.rfind("datos.txt: ", 0), 0u) << a;
        for (auto [n, v] : c.esperado) EXPECT_EQ(l.e.texto(n), v) << n;

        // Playable: every saved value is there and usable as the game uses it.
        for (std::string_view n : camposGuardados()) {
            ASSERT_TRUE(l.e.tiene(n)) << n;
            if (tipoDe(n) == TipoCampo::slot || tipoDe(n) == TipoCampo::antorcha) {
                EXPECT_FALSE(std::isnan(l.e.numero(n))) << n;
            }
            EXPECT_TRUE(esUtil(n, l.e.texto(n), cualquierPantalla)) << n;
        }
        double vm = l.e.numero("vmusica"), vs = l.e.numero("vsonido");
        EXPECT_TRUE(vm >= 0 && vm <= 1 && vs >= 0 && vs <= 1);

        // The next write is a whole file that reads back without a repair (but for a foreign music path).
        std::string siguiente = textoGuardado(l.e);
        EXPECT_EQ(explode(", ", siguiente)->size(), kNumCampos + 1);
        Lectura otra = leer(siguiente);
        for (const std::string& a : otra.avisos)
            EXPECT_TRUE(a.find("pista") != std::string::npos || a.find("se deja como esta") != std::string::npos) << a;
        EXPECT_EQ(textoGuardado(otra.e), siguiente);
    }
}

TEST(Archivo, OneOversizedValueCostsOnlyItself) {
    // Longer than any limit a whole-file reader could have; the values after it still come as written.
    for (std::size_t largo : {kLargoMaximoValor + 1, std::size_t(2) * 1024 * 1024}) {
        SCOPED_TRACE(largo);
        std::string s = conPiezas({{indice("pista"), std::string(largo, 'a')},
                                   {indice("ramasc"), "1"},
                                   {indice("secuencia"), "14"},
                                   {indice("piedrasq"), "1"}});
        Lectura l = leer(s);
        ASSERT_EQ(l.avisos.size(), 1u);
        EXPECT_NE(l.avisos[0].find("pista"), std::string::npos);
        EXPECT_EQ(l.e.texto("pista"), "Audio/pista.mp3");
        EXPECT_EQ(textoGuardado(l.e),
                  conPiezas({{indice("ramasc"), "1"}, {indice("secuencia"), "14"}, {indice("piedrasq"), "1"}}));
    }
}

TEST(Archivo, WhatTheGameWritesItsReaderReadsWhole) {
    EstadoJuego e;
    e.porDefecto();
    const std::string largo(1024 * 1024, 'x');
    for (std::string_view n : camposGuardados()) e.fijar(n, largo);  // every value oversized at once
    e.fijar("piedrasq", 1.0);
    std::string s = textoGuardado(e);
    EXPECT_LE(s.size(), kNumCampos * (kLargoMaximoValor + kSeparador.size()));
    EXPECT_EQ(explode(kSeparador, s)->size(), kNumCampos + 1);
    Lectura l = leer(s);
    EXPECT_EQ(l.e.texto("pista"), "Audio/pista.mp3");
    EXPECT_EQ(l.e.texto("piedrasq"), "1");
    EXPECT_EQ(textoGuardado(l.e), s);
    // A value just within the limit is kept as it is.
    e.fijar("pista", std::string(kLargoMaximoValor, 'p'));
    EXPECT_EQ(leer(textoGuardado(e)).e.texto("pista"), std::string(kLargoMaximoValor, 'p'));
}

TEST(Archivo, ReadingInBlocksSplitsAsExplodeDoes) {
    // The separator may be cut between two blocks; a comma without a space is part of a value.
    std::string s = conPiezas({{indice("pista"), "a,b,,c"}, {indice("ramasc"), "1,"}}) + "surplus, more";
    Lectura entera = leer(s);
    for (std::size_t bloque : {1u, 2u, 3u, 7u, 4096u}) {
        SCOPED_TRACE(bloque);
        LectorGuardado lector;
        for (std::size_t i = 0; i < s.size() && lector.anadir(std::string_view(s).substr(i, bloque)); i += bloque) {}
        EXPECT_EQ(lector.valores(), kNumCampos);
        EstadoJuego e;
        lector.leer(e, ReglasLectura{});
        EXPECT_EQ(textoGuardado(e), textoGuardado(entera.e));
    }
    EXPECT_EQ(entera.e.texto("pista"), "a,b,,c");
}

TEST(Archivo, AnUnusableLanguageBecomesTheDevicesOne) {
    struct Caso {
        const char* nombre;
        std::string contenido;
    };
    std::vector<Caso> casos = {
        {"another case", conPiezas({{1, "ES"}})},
        {"empty", conPiezas({{1, ""}})},
        {"missing", "E110HUB, "},
        {"empty file", ""},
        {"oversized", conPiezas({{1, std::string(kLargoMaximoValor + 1, 'e')}})},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(leer(c.contenido, "es").e.texto("idioma"), "es");
        EXPECT_EQ(leer(c.contenido, "en").e.texto("idioma"), "en");
    }
    // A usable language is the file's, whatever the device says.
    EXPECT_EQ(leer(conPiezas({{1, "en"}}), "es").e.texto("idioma"), "en");
}

TEST(Archivo, AStateValueThatIsNoNumberIsKeptAsWrittenAndIsNeitherZeroNorOne) {
    struct Caso {
        const char* nombre;  // a value of each kind the screens test
        const char* valor;
    };
    const std::vector<Caso> casos = {
        {"ramasc", "si"},           // an object taken
        {"escalerabc", "1.0.0"},    // a reserved flag
        {"E101LLEGADAV", "visto"},  // a visited flag
        {"pgresuelto", " 1"},       // a puzzle's done flag, with a space
        {"pista08", "nan"},         // a clue noted
        {"piedrasq", "inf"},        // the last value of the file
    };
    std::vector<std::pair<std::size_t, std::string>> piezas;
    for (const Caso& c : casos) piezas.push_back({indice(c.nombre), c.valor});
    const std::string s = conPiezas(piezas);
    Lectura l = leer(s);
    EXPECT_EQ(l.avisos.size(), casos.size());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(l.e.texto(c.nombre), c.valor);
        EXPECT_FALSE(l.e.es(c.nombre, 0));
        EXPECT_FALSE(l.e.es(c.nombre, 1));
    }
    EXPECT_EQ(textoGuardado(l.e), s);
}

// A whole save of the defaults with some values replaced by name.
std::string partidaCon(std::vector<std::pair<std::string_view, std::string>> cambios) {
    std::vector<std::pair<std::size_t, std::string>> p;
    for (auto& [n, v] : cambios) p.push_back({indice(n), v});
    return conPiezas(p);
}

// Every value of the file replaced by f(its text).
std::string cadaValor(const std::string& s, std::string (*f)(const std::string&)) {
    std::vector<std::string> p = *explode(", ", s);
    std::string r;
    for (std::size_t k = 0; k < kNumCampos; ++k) r += f(p[k]) + ", ";
    return r;
}

TEST(Archivo, WhatTheSaveLacksOrCannotUseComesFromTheBackup) {
    const std::string copia = partidaCon({{"escena", "E101LLEGADA"},
                                          {"slot1", "5"},
                                          {"slot2", "12"},
                                          {"ramasc", "1"},
                                          {"secuencia", "31"},
                                          {"cencendido", "1"},
                                          {"aencendido", "1"},
                                          {"piedrasq", "1"},
                                          {"tablaq", "1"}});
    const std::string nueva = partidaCon({{"escena", "E110HUB"}, {"slot1", "7"}, {"cuchillot", "1"}});
    struct Caso {
        const char* nombre;
        std::string contenido;
        std::size_t deLaCopia;
        std::vector<std::pair<const char*, const char*>> esperado;
    };
    const std::size_t a300 = [&] {
        std::size_t en = 0;
        for (int k = 0; k < 300; ++k) en = nueva.find(", ", en) + 2;
        return en;
    }();
    const std::vector<Caso> casos = {
        {"cut after value 300", nueva.substr(0, a300), 92, {{"escena", "E110HUB"}, {"piedrasq", "1"}, {"tablaq", "1"}}},
        {"cut inside value 301", nueva.substr(0, a300 + 1), 92, {{"cuchillot", "1"}, {"piedrasq", "1"}}},
        {"cut inside the scene", nueva.substr(0, 4), 392, {{"escena", "E101LLEGADA"}, {"ramasc", "1"}}},
        {"every value empty",
         cadaValor(nueva, [](const std::string&) { return std::string(); }),
         392,
         {{"escena", "E101LLEGADA"}, {"slot1", "5"}, {"piedrasq", "1"}}},
        {"CRLF after every value",
         cadaValor(nueva, [](const std::string& v) { return v + "\r\n"; }),
         392,
         {{"escena", "E101LLEGADA"}, {"secuencia", "31"}}},
        {"a NUL in every value",
         cadaValor(nueva, [](const std::string& v) { return v + std::string(1, '\0'); }),
         392,
         {{"idioma", "en"}, {"ramasc", "1"}}},
        // The twenty slots are one list, and the torch sequence goes with the torches it lit.
        {"one slot unusable",
         partidaCon({{"slot1", "7"}, {"slot3", "x"}}),
         20,
         {{"slot1", "5"}, {"slot2", "12"}, {"slot3", "0"}}},
        {"a torch unusable",
         partidaCon({{"secuencia", "2"}, {"bencendido", ""}}),
         5,
         {{"secuencia", "31"}, {"aencendido", "1"}, {"bencendido", "0"}, {"cencendido", "1"}}},
        // What the save holds usable is its own, also a flag that is not a number.
        {"a flag that is no number",
         partidaCon({{"ramasc", "si"}, {"piedrasq", ""}}),
         1,
         {{"ramasc", "si"}, {"piedrasq", "1"}}},
        {"a whole save", nueva, 0, {{"slot1", "7"}, {"ramasc", "0"}, {"piedrasq", "0"}}},
        // The ends of the file: what the end cut off is the backup's; what an editor added is nothing.
        {"the last byte lost", nueva.substr(0, nueva.size() - 1), 1, {{"piedrasq", "1"}, {"tablaq", "0"}}},
        {"a line end in place of the last separator",
         nueva.substr(0, nueva.size() - 2) + "\n",
         0,
         {{"piedrasq", "0"}, {"tablaq", "0"}}},
        {"a byte-order mark before the scene", "\xEF\xBB\xBF" + nueva, 0, {{"escena", "E110HUB"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Lectura l;
        ReglasLectura r;
        r.hayPantalla = [](std::string_view id) { return kPantallas.count(id) > 0; };
        r.aviso = [&l](const std::string& a) { l.avisos.push_back(a); };
        LectorGuardado principal, respaldo;
        principal.anadir(c.contenido);
        respaldo.anadir(copia);
        const Procedencia p = principal.leer(l.e, r, &respaldo);
        EXPECT_EQ(p.cuantos(Origen::copia), c.deLaCopia);
        EXPECT_EQ(p.cuantos(Origen::archivo), kNumCampos - c.deLaCopia);
        for (auto [n, v] : c.esperado) EXPECT_EQ(l.e.texto(n), v) << n;
    }
    // A backup that is cut gives what it holds up to the cut; the value the cut went through takes its default.
    const std::size_t antesDeLaUltima = copia.size() - std::string("1, ").size();
    struct Cortada {
        const char* nombre;
        std::string respaldo;
        std::size_t deLaCopia, porDefecto;
        const char* tablaq;
    };
    for (const Cortada& c :
         {Cortada{"after the separator of value 391", copia.substr(0, antesDeLaUltima), 91, 1, "1"},
          Cortada{"inside value 392", copia.substr(0, antesDeLaUltima + 1), 91, 1, "1"},
          Cortada{"inside the separator of value 391", copia.substr(0, antesDeLaUltima - 1), 90, 2, "0"}}) {
        SCOPED_TRACE(c.nombre);
        Lectura l;
        LectorGuardado principal, respaldo;
        principal.anadir(nueva.substr(0, a300));
        respaldo.anadir(c.respaldo);
        ReglasLectura r;
        r.hayPantalla = [](std::string_view id) { return kPantallas.count(id) > 0; };
        const Procedencia p = principal.leer(l.e, r, &respaldo);
        EXPECT_EQ(p.cuantos(Origen::archivo), 300u);
        EXPECT_EQ(p.cuantos(Origen::copia), c.deLaCopia);
        EXPECT_EQ(p.cuantos(Origen::defecto), c.porDefecto);
        EXPECT_EQ(l.e.texto("tablaq"), c.tablaq);
        EXPECT_EQ(l.e.texto("piedrasq"), "0");
        EXPECT_EQ(l.e.texto("escena"), "E110HUB");
    }
}

TEST(Archivo, HowManyValuesAFileGivesIsCountedByTheRulesOfTheSave) {
    ReglasLectura r;
    r.hayPantalla = [](std::string_view id) { return kPantallas.count(id) > 0; };
    const std::string entera = porDefectoIngles();
    struct Caso {
        const char* nombre;
        std::string contenido;
        std::size_t utiles;
    };
    const std::vector<Caso> casos = {
        {"whole", entera, 392},
        {"a line end after the last separator", entera + "\n", 392},
        {"surplus after value 392", entera + "1, 2, x", 392},
        {"empty", "", 0},
        {"only separators",
         [] {
             std::string s;
             for (int k = 0; k < 392; ++k) s += ", ";
             return s;
         }(),
         0},
        {"noise", "\x7f\x01garbage\xff, \x02", 0},
        {"foreign text", "hello world\n", 0},
        {"cut inside the last value", entera.substr(0, entera.size() - 3), 391},
        // The ends of a file as a cut, an editor or another system leave them.
        {"the last byte lost", entera.substr(0, entera.size() - 1), 391},
        {"the last separator lost", entera.substr(0, entera.size() - 2), 391},
        {"a line end in place of the last separator", entera.substr(0, entera.size() - 2) + "\n", 392},
        {"a CRLF in place of the last separator", entera.substr(0, entera.size() - 2) + "\r\n", 392},
        {"a CRLF after the last separator", entera + "\r\n", 392},
        {"a byte-order mark before the first value", "\xEF\xBB\xBF" + entera, 392},
        {"half a byte-order mark", "\xEF\xBB" + entera, 391},
        {"a line end alone", "\n", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        LectorGuardado l;
        l.anadir(c.contenido);
        const std::vector<bool> u = l.utilesPorValor(r);
        EXPECT_EQ(static_cast<std::size_t>(std::count(u.begin(), u.end(), true)), c.utiles);
    }
}

}  // namespace
}  // namespace selva
