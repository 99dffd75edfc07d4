// The journal driven headless in the real game, for what a script cannot see: where the position
// marker stands, how far the map is scrolled, whether a band or a card did NOT react, and the cell
// tables checked against the save file's visited flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "journal/celdas.h"
#include "journal/paginas_guia.h"
#include "shell/EstadoJuego.h"
#include "shell/hud.h"
#include "tests/support/juego.h"

namespace selva::diario {
namespace {

void imagenesDe(const eng::Group& g, const std::string& archivo, std::vector<eng::Image*>& fuera) {
    for (const auto& c : g.children()) {
        if (auto* img = dynamic_cast<eng::Image*>(c.get()); img && img->file() == archivo) fuera.push_back(img);
        if (auto* sub = dynamic_cast<eng::Group*>(c.get())) imagenesDe(*sub, archivo, fuera);
    }
}

class Diario : public prueba::JuegoSinVentana {
protected:
    void SetUp() override {
        JuegoSinVentana::SetUp();
        ASSERT_TRUE(iniciar());
        esperar(500);
        eng::takeConsoleLines();
    }
    // Into screen id by a cross-fade, as far as the end of the change.
    void ir(const std::string& id) {
        ASSERT_TRUE(eng::scenes().gotoScene(id, "crossfade")) << id;
        eng::scenes().endEvent();
        for (int i = 0; i < 60 && eng::scenes().inTransition(); ++i) app->stepFrame();
        ASSERT_EQ(eng::scenes().currentId(), id);
    }
    // A touch that begins at (x, y), moves by (dx, dy) in `pasos` frames and ends there.
    void arrastrar(float x, float y, float dx, float dy, int pasos = 5) {
        fase(eng::Phase::began, x, y);
        for (int i = 1; i <= pasos; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(pasos);
            fase(eng::Phase::moved, x + dx * f, y + dy * f);
        }
        fase(eng::Phase::ended, x + dx, y + dy);
    }
    std::vector<eng::Image*> imagenes(const std::string& archivo) {
        std::vector<eng::Image*> v;
        imagenesDe(eng::scenes().current()->group(), archivo, v);
        return v;
    }
    eng::Image& imagen(const std::string& archivo) {
        auto v = imagenes(archivo);
        EXPECT_EQ(v.size(), 1u) << archivo;
        static eng::Image vacia("", 0, 0);
        return v.empty() ? vacia : *v.front();
    }
    template <class T>
    T& nombrado(const std::string& n) {
        auto obj = eng::scenes().current()->group().findByName(n);
        EXPECT_TRUE(obj) << n;
        auto* t = dynamic_cast<T*>(obj.get());
        EXPECT_TRUE(t) << n;
        return *t;
    }
};

// ---------------------------------------------------------------- the cell tables

TEST(CeldasDelMapa, CadaBanderaEsUnVisitadoGuardadoYCadaEscenaConBanderaTieneSuCelda) {
    const auto& campos = camposGuardados();
    std::set<std::string> guardados(campos.begin(), campos.end());
    std::set<std::string> leidos;
    for (int area = 1; area <= kAreas; ++area) {
        int anterior = 0;
        for (const Celda& c : celdasDelArea(area)) {
            EXPECT_GT(c.numero, anterior) << "area " << area << ": cells in increasing order";
            EXPECT_LE(c.numero, 42);
            anterior = c.numero;
            EXPECT_EQ(c.escena.substr(0, 2), std::string("E").append(std::to_string(area))) << c.escena;
            EXPECT_TRUE(guardados.count(banderaVisitado(c))) << banderaVisitado(c) << " is not a saved flag";
            EXPECT_TRUE(leidos.insert(banderaVisitado(c)).second) << banderaVisitado(c) << " read twice";
        }
        // The first scene of every area lies in the bottom row.
        const auto celdas = celdasDelArea(area);
        EXPECT_TRUE(std::any_of(celdas.begin(), celdas.end(),
                                [&](const Celda& c) {
                                    return c.numero >= 37 &&
                                           c.escena.find(area == 1   ? "LLEGADA"
                                                         : area == 2 ? "HUBMINA"
                                                         : area == 3 ? "CAVERNA"
                                                         : area == 4 ? "TEMPLOS"
                                                                     : "ENTRADA") != std::string_view::npos;
                                }))
            << "area " << area;
    }
    EXPECT_EQ(leidos.size(), 149u);
    // Every saved visited flag is read by a map, but those of the scenes that have no cell.
    const std::set<std::string> sinCelda = {"E218BAMBOOV", "E302ICOFREV", "E321ICOFREV",
                                            "E411PISTAV",  "E522ICOFREV", "E524PUZZLEV"};
    for (std::size_t i = 216; i < 371; ++i) {
        const std::string bandera(campos[i]);
        EXPECT_NE(leidos.count(bandera) == 1, sinCelda.count(bandera) == 1) << bandera;
    }
}

TEST(CeldasDelMapa, LasFilasCubrenLaHojaComoSeDibujo) {
    EXPECT_EQ(imagenCelda(2, 7), "Graficos/m207.jpg");
    EXPECT_EQ(imagenCelda(4, 38), "Graficos/m438.jpg");
    const Caja c1 = cajaCelda(1), c6 = cajaCelda(6), c20 = cajaCelda(20), c21 = cajaCelda(21), c42 = cajaCelda(42);
    EXPECT_EQ(c1.x - c1.ancho / 2, 0);
    EXPECT_EQ(c6.x + c6.ancho / 2, 840);
    EXPECT_EQ(c1.y, 50);
    EXPECT_EQ(c20.y, 355);
    EXPECT_EQ(c20.alto, 98);
    EXPECT_EQ(c21.y, 350);
    EXPECT_EQ(c21.alto, 99);
    EXPECT_EQ(c42.x, 770);
    EXPECT_EQ(c42.y, 641);
}

// ---------------------------------------------------------------- area maps

TEST_F(Diario, ElMapaAbreEnSuEsquinaInferiorDerechaDentroDelRecorrido) {
    ir("EMAPA01");
    auto& vista = nombrado<eng::ScrollView>("mapa");
    // Asked for (400, 530), past the furthest position in range, and brought back into it at once.
    EXPECT_EQ(vista.offsetX(), 360);
    EXPECT_EQ(vista.offsetY(), 370);
    esperar(1000);
    EXPECT_EQ(vista.offsetX(), 360);
    EXPECT_EQ(vista.offsetY(), 370);
}

TEST_F(Diario, ArrastrarMueveElMapaPeroNoElBotonAtras) {
    ir("EMAPA02");
    auto& vista = nombrado<eng::ScrollView>("mapa");
    auto& atras = imagen("Graficos/Batras.png");
    arrastrar(200, 200, 100, 80);
    esperar(2000);
    EXPECT_LT(vista.offsetX(), 360);
    EXPECT_LT(vista.offsetY(), 370);
    EXPECT_EQ(atras.localToContent({0, 0}).x, 410);
    EXPECT_EQ(atras.localToContent({0, 0}).y, 30);
    // A drag on the back button does not scroll the map, and ending there leads back.
    const float x = vista.offsetX(), y = vista.offsetY();
    arrastrar(440, 60, -20, -20);
    EXPECT_EQ(vista.offsetX(), x);
    EXPECT_EQ(vista.offsetY(), y);
    esperar(1000);
    EXPECT_EQ(eng::scenes().currentId(), "EMAPA");
}

struct CasoMarca {
    const char* escena;
    int area;  // the area whose map has the marker; 0: none has
    int celda;
};

TEST_F(Diario, LaMarcaEstaEnLaCeldaDeLaEscenaYAparcadaEnLasDemas) {
    const CasoMarca casos[] = {
        {"E101LLEGADA", 1, 39},  {"E119ETEMPLOS", 1, 5},    {"E106CTRONCO", 1, 20},  {"E201HUBMINA", 2, 40},
        {"E304ETEMPLOS", 3, 27}, {"E423PIZQUIERDA", 4, 38}, {"E402TDERECHA", 4, 42}, {"E507DERECHA", 5, 16},
        {"E518LIBROIA", 5, 1},   {"E601ENTRADA", 6, 39},    {"E621PORTAL", 0, 0},    {"E622FUENTE", 0, 0},
        {"E411PISTA", 0, 0},     {"E218BAMBOO", 0, 0},
    };
    for (const CasoMarca& caso : casos) {
        estado().fijar("escena", caso.escena);
        for (int area = 1; area <= kAreas; ++area) {
            ir(pantallaMapa(area));
            auto& marca = imagen("Graficos/e614luz1.png");
            EXPECT_EQ(marca.rotation, -20);
            EXPECT_EQ(marca.xScale, 1.5f);
            EXPECT_EQ(marca.yScale, 1.5f);
            EXPECT_FLOAT_EQ(marca.alpha, 0.9f);
            if (area == caso.area) {
                const Caja c = cajaCelda(caso.celda);
                EXPECT_FLOAT_EQ(marca.x, static_cast<float>(c.x)) << caso.escena;
                EXPECT_FLOAT_EQ(marca.y, static_cast<float>(c.y)) << caso.escena;
            } else {
                EXPECT_EQ(marca.x, -20) << caso.escena << " on map " << area;
                EXPECT_EQ(marca.y, -20) << caso.escena << " on map " << area;
            }
        }
    }
}

// From every scene of area 1, as a player does it: the bar opened, the notebook tapped, the way to area 1's
// map; the marker stands on that scene's cell, and the index's close brings the scene back.
TEST_F(Diario, DesdeCadaEscenaDelArea1LaMarcaEstaEnSuCeldaYElCierreVuelveAElla) {
    estado().fijar("E101LLEGADAV", 1.0);
    for (const Celda& c : celdasDelArea(1)) {
        const std::string escena(c.escena);
        ir(escena);
        tocar(40, 277);
        esperar(500);
        tocar(40, 187);
        esperar(1000);
        ASSERT_EQ(eng::scenes().currentId(), "E000INDICE") << escena;
        tocar(134, 88);
        esperar(1000);
        tocar(270, 250);
        esperar(1000);
        ASSERT_EQ(eng::scenes().currentId(), "EMAPA01") << escena;
        auto& marca = imagen("Graficos/e614luz1.png");
        EXPECT_FLOAT_EQ(marca.x, static_cast<float>(cajaCelda(c.numero).x)) << escena;
        EXPECT_FLOAT_EQ(marca.y, static_cast<float>(cajaCelda(c.numero).y)) << escena;
        EXPECT_EQ(imagen(imagenCelda(1, c.numero)).alpha, 1) << escena;
        tocar(439, 59);
        esperar(1000);
        tocar(456, 29);
        esperar(1000);
        tocar(439, 59);
        esperar(1000);
        EXPECT_EQ(eng::scenes().currentId(), escena);
        EXPECT_EQ(estado().texto("escena"), escena);
        EXPECT_TRUE(hudVisible()) << escena;
        EXPECT_FALSE(barraAbierta()) << escena;
    }
}

TEST_F(Diario, UnaCeldaSeMuestraSoloConSuBanderaEnUno) {
    // The values as a loaded save file holds them (texts) and as the scenes set them (numbers).
    struct Caso {
        EstadoJuego::Valor valor;
        float alpha;
    };
    const Caso casos[] = {
        {1.0, 1}, {std::string("1"), 1}, {0.0, 0}, {std::string("0"), 0}, {std::string("x"), 0}, {std::string(""), 0},
        {2.0, 0}};
    for (const Caso& caso : casos) {
        for (int area = 1; area <= kAreas; ++area) {
            for (const Celda& c : celdasDelArea(area)) {
                if (const auto* n = std::get_if<double>(&caso.valor)) {
                    estado().fijar(banderaVisitado(c), *n);
                } else {
                    estado().fijar(banderaVisitado(c), std::get<std::string>(caso.valor));
                }
            }
            ir(pantallaMapa(area));
            for (const Celda& c : celdasDelArea(area)) {
                auto& img = imagen(imagenCelda(area, c.numero));
                EXPECT_EQ(img.alpha, caso.alpha) << imagenCelda(area, c.numero);
                const Caja caja = cajaCelda(c.numero);
                EXPECT_EQ(img.x, caja.x);
                EXPECT_EQ(img.y, caja.y);
                EXPECT_EQ(img.width(), caja.ancho);
                EXPECT_EQ(img.height(), caja.alto);
            }
        }
    }
    // A missing flag, too.
    estado().quitar("E102TRONCOV");
    ir("EMAPA01");
    EXPECT_EQ(imagen("Graficos/m140.jpg").alpha, 0);
}

TEST_F(Diario, LasCeldasMasAltasQuedanEncima) {
    ir("EMAPA01");
    const auto& hijos = nombrado<eng::ScrollView>("mapa").content().children();
    auto indice = [&](const std::string& archivo) {
        return std::find_if(hijos.begin(), hijos.end(),
                            [&](const auto& o) {
                                auto* i = dynamic_cast<eng::Image*>(o.get());
                                return i && i->file() == archivo;
                            }) -
               hijos.begin();
    };
    EXPECT_LT(indice("Graficos/fmapa.jpg"), indice("Graficos/m101.jpg"));
    EXPECT_LT(indice("Graficos/m118.jpg"), indice("Graficos/m120.jpg"));
    EXPECT_LT(indice("Graficos/m124.jpg"), indice("Graficos/m127.jpg"));
    EXPECT_LT(indice("Graficos/m140.jpg"), indice("Graficos/e614luz1.png"));
}

// ---------------------------------------------------------------- world map

TEST_F(Diario, LaBandaDelMapaNoSeReiniciaMientrasSeMuestra) {
    estado().fijar("E101LLEGADAV", 1.0);
    ir("EMAPA");
    auto& banda = nombrado<eng::Rect>("banda");
    EXPECT_EQ(banda.alpha, 0);
    tocar(195, 177);  // area 2, not visited
    esperar(200);
    EXPECT_FLOAT_EQ(banda.alpha, 0.7f);
    esperar(1000);
    tocar(340, 120);  // area 3, not visited: nothing restarts
    esperar(2150);    // 3400 ms after the first touch: fading out
    EXPECT_GT(banda.alpha, 0);
    EXPECT_LT(banda.alpha, 0.7f);
    esperar(200);
    EXPECT_EQ(banda.alpha, 0);
    tocar(100, 80);  // area 6: shown again
    esperar(200);
    EXPECT_FLOAT_EQ(banda.alpha, 0.7f);
    EXPECT_EQ(eng::scenes().currentId(), "EMAPA");
}

TEST_F(Diario, UnaRegionConBanderaQueNoEsNumeroNoHaceNada) {
    estado().fijar("E201HUBMINAV", "si");
    ir("EMAPA");
    const int antes = vecesSonado("Audio/PasarPagina.wav");
    tocar(195, 177);
    esperar(1000);
    EXPECT_EQ(nombrado<eng::Rect>("banda").alpha, 0);
    EXPECT_EQ(vecesSonado("Audio/PasarPagina.wav"), antes);
    EXPECT_EQ(eng::scenes().currentId(), "EMAPA");
}

TEST_F(Diario, EnElSolapeDeDosRegionesManaLaDeEncima) {
    // Area 2's region (y 138 to 216) lies over area 1's (y 215 to 285) for one unit.
    estado().fijar("E101LLEGADAV", 1.0);
    estado().fijar("E201HUBMINAV", 0.0);
    ir("EMAPA");
    tocar(230, 215.5f);
    esperar(1000);
    EXPECT_EQ(eng::scenes().currentId(), "EMAPA");
    EXPECT_FLOAT_EQ(nombrado<eng::Rect>("banda").alpha, 0.7f);
}

// ---------------------------------------------------------------- guide pages

TEST_F(Diario, CadaDibujoDependeSoloDeSuBandera) {
    for (int pagina = 1; pagina <= kPaginasGuia; ++pagina) {
        for (const Dibujo& d : dibujosDePagina(pagina)) {
            for (int p = 1; p <= 15; ++p) {
                char b[8];
                std::snprintf(b, sizeof b, "pista%02d", p);
                estado().fijar(b, std::string(b) == d.bandera ? std::string("1") : std::string("0"));
            }
            ir(pantallaGuia(pagina));
            for (const Dibujo& otro : dibujosDePagina(pagina)) {
                auto& img = imagen(std::string(otro.imagen));
                EXPECT_EQ(img.alpha, otro.bandera == d.bandera ? 1 : 0) << d.bandera << " set, " << otro.imagen;
                EXPECT_FLOAT_EQ(img.x, static_cast<float>(otro.x));
                EXPECT_FLOAT_EQ(img.y, static_cast<float>(otro.y));
            }
        }
    }
}

// ---------------------------------------------------------------- hint cards

class Tarjetas : public Diario {
protected:
    void SetUp() override {
        Diario::SetUp();
        ir("EPISTAS01");
    }
    eng::Image& carta(int k) { return nombrado<eng::Image>("carta" + std::to_string(k)); }
    eng::ScrollView& lista() { return nombrado<eng::ScrollView>("lista"); }
};

TEST_F(Tarjetas, UnToqueLaAbreYSoloAlFinalDelDeslizamientoSeVuelve) {
    tocar(240, 50);
    esperar(300);
    EXPECT_GT(carta(1).x, -140);
    EXPECT_LT(carta(1).x, 240);
    EXPECT_EQ(carta(1).xScale, 1);
    esperar(300);
    EXPECT_EQ(carta(1).x, -140);
    EXPECT_EQ(carta(1).xScale, -1);
    // Closed again by a tap on the strip left at the edge.
    tocar(30, 50);
    esperar(600);
    EXPECT_EQ(carta(1).x, 240);
    EXPECT_EQ(carta(1).xScale, 1);
}

TEST_F(Tarjetas, UnToqueDuranteElDeslizamientoNoHaceNada) {
    tocar(240, 170);
    esperar(150);
    const int sonidos = vecesSonado("Audio/SBoton.wav");
    tocar(200, 170);  // still on the moving card
    EXPECT_EQ(vecesSonado("Audio/SBoton.wav"), sonidos);
    esperar(600);
    EXPECT_EQ(carta(2).x, -140);
    EXPECT_EQ(carta(2).xScale, -1);
}

TEST_F(Tarjetas, UnArrastreDeMasDeCincoUnidadesDesplazaLaListaYNoLaVoltea) {
    struct Caso {
        float dx, dy;
        bool voltea;
        float desplazado;
    };
    // Exactly 5 units on either axis is still a tap; a sideways drag is handed over but scrolls nothing. The list
    // follows the finger from the handover on: a drag of 60 in steps of 12 scrolls it by 48 at least.
    const Caso casos[] = {{0, -5, true, 0}, {5, 0, true, 0}, {0, -6, false, 0}, {-6, 0, false, 0}, {0, -60, false, 48}};
    for (const Caso& c : casos) {
        ir("EPISTAS01");
        arrastrar(240, 290, c.dx, c.dy);
        esperar(600);
        EXPECT_EQ(carta(3).x, c.voltea ? -140 : 240) << c.dx << "," << c.dy;
        if (!c.voltea) {
            EXPECT_GE(lista().offsetY(), c.desplazado - 0.01f) << c.dx << "," << c.dy;
        }
        EXPECT_EQ(lista().offsetX(), 0);
    }
}

TEST_F(Tarjetas, LaListaBajaHastaElFinalDeSuContenido) {
    for (int i = 0; i < 40; ++i) arrastrar(100, 300, 0, -250, 3);
    esperar(3000);
    EXPECT_EQ(lista().offsetY(), 7600 - 320);
}

TEST_F(Tarjetas, LaPrimeraTarjetaAnunciaLaVistaEnCadaEvento) {
    eng::takeConsoleLines();
    // Began, a move of 5 and one of 10 that hands the touch over: three events reach the card, the rest the list.
    arrastrar(240, 50, 0, -20, 4);
    auto lineas = eng::takeConsoleLines();
    EXPECT_EQ(std::count(lineas.begin(), lineas.end(), "scrollView"), 3);
    tocar(240, 170);  // the second card says nothing
    lineas = eng::takeConsoleLines();
    EXPECT_EQ(std::count(lineas.begin(), lineas.end(), "scrollView"), 0);
}

TEST_F(Tarjetas, ElBotonAtrasSobreLaPrimeraTarjetaSoloVuelve) {
    tocar(440, 50);
    esperar(1000);
    EXPECT_EQ(eng::scenes().currentId(), "EGPISTAS");
    EXPECT_FALSE(hudVisible());
}

}  // namespace
}  // namespace selva::diario
