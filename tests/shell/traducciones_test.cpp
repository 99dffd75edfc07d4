// The text table: every key the screens look up exists in both languages, the data is clean UTF-8,
// and the lookup rules (language choice, missing keys) hold.

#include "shell/traducciones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "shell/EstadoJuego.h"

namespace {

namespace tr = selva::traducciones;

// Zeros are added on the left until the number has `cifras` digits, and a longer number is never
// cut: ("tpop", 3, 2) gives "tpop03", ("tpop", 10, 2) gives "tpop10". With the default 0 nothing
// is padded.
std::string conNumero(const std::string& raiz, int n, int cifras = 0) {
    std::string num = std::to_string(n);
    if (static_cast<int>(num.size()) < cifras) num = std::string(cifras - num.size(), '0') + num;
    return raiz + num;
}

// Every key the game looks up, family by family.
std::vector<std::string> clavesDelJuego() {
    std::vector<std::string> claves = {"opciones", "ayuda",   "continuar", "nuevo",     "continua", "area",    "opcion",
                                       "musica",   "sonidos", "sidioma",   "reiniciar", "eliminar", "cancelar"};
    for (int n = 1; n <= 76; ++n) {
        // These seven items have no key of their own because they borrow another's name: item 31,
        // for one, shows the text of `item29`. That leaves 69 of the 76 numbers with a key.
        const bool compartido = (n >= 30 && n <= 34) || n == 46 || n == 58;
        if (!compartido) claves.push_back(conNumero("item", n));
    }
    const char* escenas[] = {
        "t000a", "t000b", "t000c", "t000d", "t000e", "t001a", "t101a", "t102a", "t102b", "t104a", "t105a", "t106b",
        "t107a", "t107b", "t108a", "t108b", "t109a", "t109b", "t109c", "t110a", "t110b", "t110c", "t113a", "t114a",
        "t116a", "t116b", "t118a", "t119a", "t119b", "t202a", "t202b", "t202c", "t204a", "t205a", "t205b", "t205c",
        "t205d", "t206a", "t206b", "t207a", "t207b", "t207c", "t208a", "t208b", "t210a", "t210b", "t210c", "t211a",
        "t211b", "t212a", "t212b", "t214a", "t214b", "t216a", "t216b", "t217a", "t220a", "t220b", "t302a", "t302b",
        "t303a", "t304a", "t304b", "t304c", "t305a", "t305b", "t306a", "t307a", "t310a", "t311a", "t311b", "t312a",
        "t312b", "t313a", "t314a", "t316a", "t316b", "t318a", "t319a", "t320a", "t402a", "t402b", "t403a", "t404a",
        "t405a", "t405b", "t406a", "t407a", "t407b", "t410a", "t410b", "t411a", "t415a", "t418a", "t421a", "t422a",
        "t422b", "t425a", "t504a", "t504b", "t506a", "t508a", "t511a", "t517a", "t522a", "t523a", "t524a", "t601a",
        "t602a", "t604a", "t604b", "t605a", "t605b", "t605c", "t607a", "t607b", "t608a", "t610a", "t612a", "t613a",
        "t614a", "t616a", "t616b", "t616c", "t616d", "t617d", "t618d", "t619d", "t620a", "t620b", "t620c", "t622a",
        "t622b", "t622c", "t622d", "t622e"};
    claves.insert(claves.end(), std::begin(escenas), std::end(escenas));
    // Only the `tpop` and `guia` families are padded to two digits (`guia01`). The numbered
    // families after them are not (`pista1`), so the width passed here is part of the key.
    for (int n = 1; n <= 10; ++n) claves.push_back(conNumero("tpop", n, 2));
    for (int n = 1; n <= 5; ++n) claves.push_back(conNumero("guia", n, 2));
    for (int n = 1; n <= 5; ++n) claves.push_back(conNumero("nivel", n));
    for (int n = 1; n <= 50; ++n) claves.push_back(conNumero("titulo", n));
    for (int n = 1; n <= 50; ++n) claves.push_back(conNumero("pista", n));
    return claves;
}

const char* const kIdiomas[] = {"en", "es"};

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, no control characters
// other than the line break that "\n" stands for.
bool utf8Valido(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if (c < 0x20 && c != '\n') return false;
            ++i;
            continue;
        }
        // `resto` is how many continuation bytes must follow the lead byte, and `punto` gathers
        // the code point, starting with the payload bits of the lead.
        int resto = 0;
        unsigned punto = 0;
        // A lead of C0 or C1 could only begin an overlong form of an ASCII character, and 80 to BF
        // are continuation bytes. Both fall through to the last `else` and are refused.
        if (c >= 0xC2 && c <= 0xDF) {
            resto = 1;
            punto = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            resto = 2;
            punto = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            resto = 3;
            punto = c & 0x07u;
        } else return false;
        // `i + resto` is the index of the sequence's last byte, so a text cut in the middle of a
        // character is refused before anything is read past its end.
        if (i + resto >= s.size()) return false;
        for (int k = 1; k <= resto; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0u) != 0x80u) return false;
            // Each continuation byte adds six bits. For "ú" (C3 BA) the lead leaves 3, and (3 <<
            // 6) | 0x3A gives 0xFA, which is U+00FA.
            punto = (punto << 6) | (b & 0x3Fu);
        }
        // Overlong forms of three and four bytes show only once decoded: E0 80 AF gives 0x2F,
        // which fits in one byte. Two-byte ones were already stopped by the lead's range.
        if ((resto == 2 && punto < 0x800) || (resto == 3 && punto < 0x10000)) return false;
        if ((punto >= 0xD800 && punto <= 0xDFFF) || punto > 0x10FFFF) return false;
        i += resto + 1;
    }
    return true;
}

// The raw entries of a data file, in order, with duplicates kept.
std::vector<std::pair<std::string, std::string>> entradasDelArchivo(const std::string& idioma) {
    // The file is read directly, not through the lookup table, since a table of unique keys could
    // not show a repeated one. If it can't be opened the list comes back empty, and the count of
    // keys in the test below fails.
    std::ifstream archivo(std::string(SELVA_DATA_ROOT) + "/shell/textos/" + idioma + ".txt");
    std::vector<std::pair<std::string, std::string>> entradas;
    std::string linea;
    while (std::getline(archivo, linea)) {
        if (linea.empty() || linea[0] == '#') continue;
        // Only the first '=' separates, so a text may contain others. A line without one becomes a
        // key with an empty text, which the test then reports as unknown instead of losing it.
        const auto igual = linea.find('=');
        entradas.emplace_back(linea.substr(0, igual), igual == std::string::npos ? "" : linea.substr(igual + 1));
    }
    return entradas;
}

TEST(Traducciones, EveryKeyOfTheGameInBothLanguages) {
    const auto claves = clavesDelJuego();
    // The sum is 13 general keys, 69 items, 136 scene texts, 10 `tpop`, 5 `guia`, 5 `nivel`, 50
    // `titulo` and 50 `pista`. Adding a key to the game means changing the list and this total
    // together.
    ASSERT_EQ(claves.size(), 338u);
    for (const char* idioma : kIdiomas) {
        for (const auto& clave : claves) {
            EXPECT_TRUE(tr::tiene(idioma, clave)) << idioma << " lacks " << clave;
        }
    }
}

TEST(Traducciones, SharedItemNumbersHaveNoKeyOfTheirOwn) {
    for (const char* idioma : kIdiomas) {
        for (int n : {30, 31, 32, 33, 34, 46, 58}) {
            EXPECT_FALSE(tr::tiene(idioma, conNumero("item", n))) << idioma << " item" << n;
        }
        // Their names come from the first key of each group.
        EXPECT_TRUE(tr::tiene(idioma, "item29"));
        EXPECT_TRUE(tr::tiene(idioma, "item45"));
        EXPECT_TRUE(tr::tiene(idioma, "item57"));
    }
}

TEST(Traducciones, DataFilesHoldExactlyTheGamesKeysOnceEach) {
    const auto claves = clavesDelJuego();
    const std::set<std::string> esperadas(claves.begin(), claves.end());
    for (const char* idioma : kIdiomas) {
        std::set<std::string> vistas;
        for (const auto& [clave, texto] : entradasDelArchivo(idioma)) {
            EXPECT_TRUE(esperadas.contains(clave)) << idioma << ": unknown key \"" << clave << "\"";
            EXPECT_TRUE(vistas.insert(clave).second) << idioma << ": " << clave << " given twice";
        }
        // Once every key seen is known to be expected, equal sizes prove that none is missing. The
        // set counts a repeated key once, so a duplicate can't stand in for an absent one.
        EXPECT_EQ(vistas.size(), esperadas.size()) << idioma;
    }
}

TEST(Traducciones, TextsAreCleanUtf8NotEmptyAndTranslated) {
    for (const auto& clave : clavesDelJuego()) {
        const std::string en = tr::texto("en", clave);
        const std::string es = tr::texto("es", clave);
        for (const auto* texto : {&en, &es}) {
            EXPECT_FALSE(texto->empty()) << clave;
            EXPECT_TRUE(utf8Valido(*texto)) << clave;
            // A missing key is returned as its own text, so this tells a real entry from that
            // fallback.
            EXPECT_NE(*texto, clave) << clave << " shows its key";
            // This looks for a backslash followed by an 'n', the two characters as written in the
            // data, which should have become a real line break by now.
            EXPECT_EQ(texto->find("\\n"), std::string::npos) << clave << " keeps an unread line break";
            EXPECT_EQ(texto->find_first_of("\r\t"), std::string::npos) << clave;
            EXPECT_FALSE(texto->front() == ' ' || texto->back() == ' ') << clave << " has stray blanks";
        }
        EXPECT_NE(en, es) << clave << " is the same in both languages";
    }
}

TEST(Traducciones, SpanishLettersSurviveTheEmbedding) {
    EXPECT_EQ(tr::texto("es", "musica"), "Música");
    EXPECT_EQ(tr::texto("es", "item54"), "Llave pequeña");
    const std::string aviso = tr::texto("es", "eliminar");
    EXPECT_NE(aviso.find("¿"), std::string::npos);
    EXPECT_NE(tr::texto("es", "t102a").find("¡"), std::string::npos);
}

TEST(Traducciones, LineBreakOfTheLetterIsARealOne) {
    for (const char* idioma : kIdiomas) {
        // The data files hold one entry per line, so a break inside a text has to be written as an
        // escape and converted on loading.
        const std::string carta = tr::texto(idioma, "t000c");
        EXPECT_NE(carta.find('\n'), std::string::npos) << idioma;
    }
}

// The moon temple's eight stones are numbered 1 to 8 and each takes one press: any text that spells
// out an order of them must give the one the temple accepts.
TEST(Traducciones, MoonStoneOrderIsTheOneTheTempleTakes) {
    // Every run of eight figures from 1 to 8, taken from the left without overlap.
    auto ordenes = [](const std::string& texto) {
        std::vector<std::string> v;
        auto piedra = [](char c) { return c >= '1' && c <= '8'; };
        // The sum is on the left because `texto.size() - 8` would wrap around to a huge value for
        // texts shorter than eight bytes.
        for (std::size_t i = 0; i + 8 <= texto.size();) {
            const auto desde = texto.begin() + static_cast<std::ptrdiff_t>(i);
            if (std::all_of(desde, desde + 8, piedra)) {
                v.push_back(texto.substr(i, 8));
                // Skipping the whole run keeps matches from overlapping: nine figures in a row
                // give one order, not two.
                i += 8;
            } else {
                ++i;
            }
        }
        return v;
    };
    // This checks the helper itself, because the loop below would also pass if it never found a
    // run. The 9 is not a stone, and "88" is too short.
    EXPECT_EQ(ordenes("a 123456789 b 88"), std::vector<std::string>{"12345678"});
    for (const char* idioma : kIdiomas) {
        for (const auto& clave : clavesDelJuego()) {
            const std::string texto = tr::texto(idioma, clave);
            // This sequence needs its own search: it contains 9s, so `ordenes` would never return
            // it.
            EXPECT_EQ(texto.find("22197393"), std::string::npos) << idioma << " " << clave;
            for (const std::string& orden : ordenes(texto)) EXPECT_EQ(orden, "21873465") << idioma << " " << clave;
        }
    }
}

TEST(Traducciones, SpanishOnlyForEsAndEnglishForAnyOtherCode) {
    EXPECT_EQ(tr::texto("es", "cancelar"), "Cancelar");
    // The match is exact and case-sensitive, so even "ES" and "es-ES" get English. A device code
    // such as "es-MX" is reduced to "es" at start-up, before it is stored as the game's language.
    for (const char* otro : {"en", "", "fr", "ES", "es-ES"}) {
        EXPECT_EQ(tr::texto(otro, "cancelar"), "Cancel") << "\"" << otro << "\"";
    }
}

TEST(Traducciones, CurrentLanguageFollowsTheStateValue) {
    auto& estado = selva::estado();
    // The state is shared by the whole process, so the language is copied here and put back at the
    // end. The checks between are EXPECTs, which don't leave the test early and skip that.
    const std::string antes = estado.texto("idioma");
    estado.fijar("idioma", std::string("es"));
    EXPECT_EQ(tr::texto("item1"), "Cuchillo");
    estado.fijar("idioma", std::string("en"));
    EXPECT_EQ(tr::texto("item1"), "Knife");
    estado.fijar("idioma", antes);
}

TEST(Traducciones, MissingKeyShowsItselfAndSaysSoOnce) {
    // Lines left by earlier tests are taken out first, so that the count below covers only these
    // lookups.
    eng::takeConsoleLines();
    EXPECT_EQ(tr::texto("es", "t999z"), "t999z");
    EXPECT_EQ(tr::texto("es", "t999z"), "t999z");
    EXPECT_EQ(tr::texto("en", "t999z"), "t999z");
    EXPECT_FALSE(tr::tiene("es", "t999z"));
    int lineas = 0;
    for (const auto& linea : eng::takeConsoleLines()) {
        if (linea.find("t999z") != std::string::npos) ++lineas;
    }
    // Three lookups give two lines because the notice is remembered per language and key. The
    // repeated Spanish lookup is silent, and so is `tiene`, which only asks.
    EXPECT_EQ(lineas, 2);  // once for Spanish, once for English
}

}  // namespace
