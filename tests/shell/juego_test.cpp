// The shell running for real, headless, over stand-in game screens: start-up, the save file on disk, the
// heads-up display, the inventory bar and the notebook.
#include "tests/support/juego.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "shell/EstadoJuego.h"
#include "shell/arranque.h"
#include "shell/config.h"
#include "shell/guardado.h"
#include "shell/hud.h"
#include "shell/inventario.h"
#include "shell/partida.h"
#include "shell/traducciones.h"

namespace selva {
namespace {

namespace fs = std::filesystem;

eng::RectPtr zona(eng::Screen& s, float x, float y, float w, float h, std::function<void()> accion) {
    eng::RectPtr r = s.rect(w, h, x, y);
    r->alpha = 0;
    r->hitTestable = true;
    r->onTouch([accion = std::move(accion)](eng::TouchEvent& e) {
        if (e.phase == eng::Phase::ended) accion();
        return true;
    });
    return r;
}

// A game scene as the areas build them, reduced to what the shell serves: a background that reports any touch
// reaching it, a pick-up spot (item `prueba_item`), an item target (uses up `prueba_usar`, then gives
// `prueba_da`), a spot that notes a clue, and one whose timer changes screen by itself.
void escenaDePrueba(eng::Screen& s, const char* id) {
    estado().fijar("escena", id);
    mostrarhud();
    zona(s, 240, 160, 568, 384, [] { eng::log("fondo tocado"); });
    zona(s, 240, 40, 60, 60, [] { agregarItem(static_cast<int>(estado().numero("prueba_item"))); });
    zona(s, 240, 110, 60, 60, [] {
        if (ItemSeleccionado() != 0 && ItemSeleccionado() == estado().numero("prueba_usar")) {
            removerItem();
            if (estado().numero("prueba_da") > 0) agregarItem(static_cast<int>(estado().numero("prueba_da")));
        } else {
            eng::log("rechazo");
        }
    });
    zona(s, 240, 180, 60, 40, [] {
        estado().fijar("pista08", 1.0);
        dibujarn();
    });
    zona(s, 400, 40, 60, 60, [&s] { s.after(100, [] { eng::scenes().gotoScene("PRUEBA2"); }); });
}

[[maybe_unused]] const bool kPrueba =
    eng::registerScreen("PRUEBA", [](eng::Screen& s) { escenaDePrueba(s, "PRUEBA"); });
[[maybe_unused]] const bool kPrueba2 =
    eng::registerScreen("PRUEBA2", [](eng::Screen& s) { escenaDePrueba(s, "PRUEBA2"); });

// While it lives, no file of the process can grow past `bytes`, as on a full disk.
struct LimiteDeArchivo {
    rlimit antes{};
    void (*senal)(int) = nullptr;
    explicit LimiteDeArchivo(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &antes);
        senal = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
        rlimit l = antes;
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~LimiteDeArchivo() {
        setrlimit(RLIMIT_FSIZE, &antes);
        std::signal(SIGXFSZ, senal);
    }
};

// A save file of the default values with some replaced by name.
std::string archivo(std::initializer_list<std::pair<std::string_view, std::string>> cambios,
                    std::string idioma = "en") {
    EstadoJuego e;
    e.porDefecto();
    e.fijar("idioma", idioma);
    for (auto& [n, v] : cambios) e.fijar(n, v);
    return textoGuardado(e);
}

class Juego : public prueba::JuegoSinVentana {
protected:
    fs::path datos() const { return dir / "datos.txt"; }

    void arrancarJuego(const std::string& lang = "en") {
        ASSERT_TRUE(iniciar(lang));
        eng::takeConsoleLines();
    }

    // A tap, and one frame more for what it starts.
    void tocar(float x, float y) {
        JuegoSinVentana::tocar(x, y);
        app->stepFrame();
    }
    // Into the stand-in scene, the change finished.
    void aLaEscena(const char* id = "PRUEBA") { ir(id); }
    void tomar(int n) {
        estado().fijar("prueba_item", n);
        tocar(240, 40);
    }
    eng::Point centro(const eng::DisplayObjectPtr& o) {
        eng::Bounds b = o->contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    void tocarObjeto(const eng::DisplayObjectPtr& o) {
        eng::Point p = centro(o);
        tocar(p.x, p.y);
    }
    void abrirBarra() {
        tocarObjeto(hud().invCerrado);
        esperar(300);
        ASSERT_TRUE(barraAbierta());
    }
};

// ---- Start-up and the save file ----

TEST_F(Juego, FirstStartTakesTheDeviceLanguageAndWritesNothingUntilSuspended) {
    struct Caso {
        const char* dispositivo;
        const char* idioma;
    };
    for (Caso c : {Caso{"es", "es"}, Caso{"es-MX", "es"}, Caso{"en-GB", "en"}, Caso{"fr", "en"}, Caso{"ES", "en"},
                   Caso{"", "en"}}) {
        SCOPED_TRACE(c.dispositivo);
        fs::remove(datos());
        arrancarJuego(c.dispositivo);
        EXPECT_EQ(estado().texto("idioma"), c.idioma);
        EXPECT_DOUBLE_EQ(eng::audio().volume(kCanalMusica), 0.6);
        EXPECT_DOUBLE_EQ(eng::audio().masterVolume(), 0.9);
        EXPECT_EQ(eng::audio().channel(kCanalMusica).file, "Audio/pista.mp3");
        EXPECT_EQ(eng::audio().channel(kCanalMusica).loops, -1);
        EXPECT_FALSE(hudVisible());
        esperar(1000);
        EXPECT_EQ(eng::scenes().currentId(), "E000TITULO");
        EXPECT_FALSE(hudVisible());
        EXPECT_FALSE(fs::exists(datos()));
        app->notify(eng::SystemEvent::suspend);
        ASSERT_TRUE(fs::exists(datos()));
        EXPECT_EQ(prueba::leerArchivo(datos()), archivo({}, c.idioma));
        EXPECT_EQ(prueba::leerArchivo(datos()).size(), 1199u);
        app.reset();
    }
}

TEST_F(Juego, LaterStartsKeepTheSavedLanguageAndVolumes) {
    prueba::escribirArchivo(datos(), archivo({{"vmusica", "0.35"}, {"vsonido", "0"}, {"escena", "E000MENU"}}, "es"));
    arrancarJuego("en");
    EXPECT_EQ(estado().texto("idioma"), "es");
    EXPECT_DOUBLE_EQ(eng::audio().volume(kCanalMusica), 0.35);
    EXPECT_DOUBLE_EQ(eng::audio().masterVolume(), 0);
    // Whatever scene was saved, the title comes first.
    esperar(1000);
    EXPECT_EQ(eng::scenes().currentId(), "E000TITULO");
}

TEST_F(Juego, WriteLoadWriteGivesTheSameBytes) {
    arrancarJuego();
    // (The stand-in scene is no place to resume: the scene saved is one of the game's.)
    ASSERT_TRUE(
        guion("goto PRUEBA\nset prueba_item 7\ntap 240 40\nset prueba_item 12\ntap 240 40\n"
              "set ramasc 1\nset vmusica 0.35\nset secuencia 3142\nset E304ETEMPLOSV 1\nset pista15 1\n"
              "set escena E110HUB\nsuspend\n"));
    const std::string primero = prueba::leerArchivo(datos());
    EXPECT_NE(primero.find("E110HUB, en, Audio/pista.mp3, 0.35, 0.9, 7, 12, 0, "), std::string::npos);
    app->restart();
    EXPECT_EQ(Inventario(), (std::vector<int>{7, 12}));
    EXPECT_EQ(estado().texto("secuencia"), "3142");
    EXPECT_TRUE(estado().es("E304ETEMPLOSV", 1));
    app->notify(eng::SystemEvent::suspend);
    EXPECT_EQ(prueba::leerArchivo(datos()), primero);
}

TEST_F(Juego, FailedWriteKeepsTheOldFileAndTheGameInMemory) {
    arrancarJuego();
    app->notify(eng::SystemEvent::suspend);
    const std::string viejo = prueba::leerArchivo(datos());
    // A full disk: no file of the process may grow past 100 bytes (which binds root too).
    estado().fijar("ramasc", 1.0);
    eng::takeConsoleLines();
    {
        LimiteDeArchivo lleno(100);
        app->notify(eng::SystemEvent::suspend);
    }
    EXPECT_TRUE(consolaTiene("No se pudo escribir datos.txt"));
    EXPECT_EQ(prueba::leerArchivo(datos()), viejo);
    EXPECT_TRUE(estado().es("ramasc", 1));
    for (const auto& f : fs::directory_iterator(dir))
        EXPECT_TRUE(f.path().filename() == "datos.txt" || f.path().filename() == "datos.txt.bak") << f.path();
    app->notify(eng::SystemEvent::exit);
    EXPECT_NE(prueba::leerArchivo(datos()), viejo);
    EXPECT_EQ(prueba::leerArchivo(datos()).size(), 1199u);
}

TEST_F(Juego, HugeFileIsReadOnlyInPartAndGivesAPlayableGame) {
    std::string enorme = archivo({{"idioma", "es"}, {"ramasc", "1"}});
    enorme.resize(6u * 1024 * 1024, 'x');
    prueba::escribirArchivo(datos(), enorme);
    app = std::make_unique<eng::App>(ajustesApp());
    eng::RunOptions o;
    o.headless = true;
    o.dataDir = dir.string();
    ASSERT_TRUE(app->start(o, arrancar));
    // The surplus after the last value is never read: the save comes whole, without a repair.
    EXPECT_FALSE(consolaTiene("datos.txt:"));
    EXPECT_EQ(estado().texto("idioma"), "es");
    EXPECT_TRUE(estado().es("ramasc", 1));
    EXPECT_TRUE(estado().es("piedrasq", 0));
    app->notify(eng::SystemEvent::suspend);
    EXPECT_EQ(prueba::leerArchivo(datos()), archivo({{"ramasc", "1"}}, "es"));
}

TEST_F(Juego, ResetKeepsTheLanguageWritesAtOnceAndCancelsPendingClues) {
    prueba::escribirArchivo(datos(), archivo({{"vmusica", "0.2"}}, "es"));
    arrancarJuego();
    aLaEscena();
    tomar(5);
    tomar(9);
    pasoDeJuego(3500, [] { estado().fijar("pista07", 1.0); });
    pasoDeJuego(3500, [] { dibujarn(); });
    esperar(1000);
    reiniciarjuego();
    EXPECT_EQ(prueba::leerArchivo(datos()), archivo({}, "es"));
    EXPECT_TRUE(Inventario().empty());
    EXPECT_EQ(ItemSeleccionado(), 0);
    // The reset does not touch the audio.
    EXPECT_DOUBLE_EQ(eng::audio().volume(kCanalMusica), 0.2);
    esperar(5000);
    EXPECT_TRUE(estado().es("pista07", 0));
    EXPECT_EQ(hud().libreta->alpha, 0);
    // A step asked for in the new game still runs, whatever screen is shown by then.
    pasoDeJuego(1000, [] { estado().fijar("pista07", 1.0); });
    aLaEscena("PRUEBA2");
    esperar(1000);
    EXPECT_TRUE(estado().es("pista07", 1));
}

// ---- The inventory bar ----

TEST_F(Juego, BarPagesAndArrowsFollowTheNumberOfItems) {
    struct Caso {
        int items;
        std::vector<float> derecha;  // the right arrow's opacity on pages 1 to 4
    };
    for (const Caso& c : {Caso{5, {0, 0, 0, 0}}, Caso{6, {0.5f, 0, 0, 0}}, Caso{16, {0.5f, 0.5f, 0.5f, 0}}}) {
        SCOPED_TRACE(c.items);
        std::vector<std::pair<std::string_view, std::string>> slots;
        std::string nombres[20];
        for (int k = 1; k <= c.items; ++k) nombres[k - 1] = "slot" + std::to_string(k);
        EstadoJuego e;
        e.porDefecto();
        for (int k = 1; k <= c.items; ++k) e.fijar(nombres[k - 1], k + 10.0);
        prueba::escribirArchivo(datos(), textoGuardado(e));
        arrancarJuego();
        aLaEscena();
        abrirBarra();
        const int paginas = (c.items + 4) / 5;
        for (int p = 1; p <= paginas; ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(pos(), p);
            EXPECT_FLOAT_EQ(hud().bizquierda->alpha, p == 1 ? 0 : 0.5f);
            EXPECT_FLOAT_EQ(hud().bderecha->alpha, c.derecha[p - 1]);
            // Entries 5p-4 to 5p, packed from the left in cells 50 apart; none of the others.
            for (int k = 1; k <= c.items; ++k) {
                const eng::ImagePtr& img = imagenDeItem(k + 10);
                const bool aqui = k > 5 * p - 5 && k <= 5 * p;
                EXPECT_EQ(img->isOnScreen(), aqui) << k;
                if (aqui) {
                    EXPECT_FLOAT_EQ(centro(img).x, kBarraX - 101 + 50 * ((k - 1) % 5)) << k;
                    EXPECT_FLOAT_EQ(centro(img).y, kBarraYAbierta - 7) << k;
                }
            }
            EXPECT_FALSE(imagenDeItem(0)->isOnScreen());
            if (p < paginas) {
                eng::takeConsoleLines();
                tocarObjeto(hud().bderecha);
                EXPECT_TRUE(consolaTiene(std::to_string(p + 1)));
            }
        }
        // Back down to page 1 with the left arrow; the right arrow on the last page does nothing.
        tocarObjeto(hud().bderecha);
        EXPECT_EQ(pos(), paginas);
        for (int p = paginas; p > 1; --p) tocarObjeto(hud().bizquierda);
        EXPECT_EQ(pos(), 1);
        EXPECT_FALSE(consolaTiene("fondo tocado"));
        app.reset();
    }
}

TEST_F(Juego, SixthItemOpensPageTwoAloneAndTheBarReopensOnPageOne) {
    arrancarJuego();
    aLaEscena();
    for (int n = 1; n <= 5; ++n) tomar(n);
    EXPECT_EQ(pos(), 1);
    tomar(6);
    esperar(300);
    EXPECT_TRUE(barraAbierta());
    EXPECT_EQ(pos(), 2);
    EXPECT_FLOAT_EQ(centro(imagenDeItem(6)).x, kBarraX - 101);
    EXPECT_TRUE(imagenDeItem(6)->isOnScreen());
    EXPECT_FALSE(imagenDeItem(1)->isOnScreen());
    EXPECT_FLOAT_EQ(hud().bizquierda->alpha, 0.5f);
    EXPECT_FLOAT_EQ(hud().bderecha->alpha, 0);
    tocarObjeto(hud().bizquierda);
    EXPECT_EQ(pos(), 1);
    EXPECT_TRUE(imagenDeItem(1)->isOnScreen());
    // Closed and opened again, the bar shows page 1.
    tocarObjeto(hud().bderecha);
    tocarObjeto(hud().invAbierto);
    esperar(300);
    EXPECT_EQ(pos(), 1);
    abrirBarra();
    EXPECT_EQ(pos(), 1);
    EXPECT_EQ(estado().texto("slot6"), "6");
    EXPECT_EQ(estado().texto("slot7"), "0");
}

TEST_F(Juego, SelectionShowsTheNameAndPrintsItsSlot) {
    arrancarJuego();
    aLaEscena();
    for (int n : {40, 9, 1, 31}) tomar(n);
    esperar(300);
    ASSERT_TRUE(
        guion("select 1\nexpect-selected 1\nexpect-text item1\n"
              "expect-console El item seleccionado es el numero 1 en el slot 3\n"
              "select 1\nexpect-console El item seleccionado es el numero 1 en el slot 3\n"));
    EXPECT_TRUE(hud().selector->isOnScreen());
    EXPECT_FLOAT_EQ(centro(hud().selector).x, centro(imagenDeItem(1)).x);
    EXPECT_TRUE(hud().nombre->isOnScreen());
    EXPECT_EQ(hud().nombre->text(), traducciones::texto("en", "item1"));
    // The shared names: item 31 is one of the blue keys.
    ASSERT_TRUE(guion("select 31\nexpect-selected 31\n"));
    EXPECT_EQ(hud().nombre->text(), traducciones::texto("en", "item29"));
    // Turning a page or closing the bar clears the selection.
    ASSERT_TRUE(guion("select 40\nexpect-selected 40\n"));
    tocarObjeto(hud().invAbierto);
    EXPECT_EQ(ItemSeleccionado(), 0);
    EXPECT_FALSE(hud().selector->visible);
    EXPECT_FALSE(hud().nombre->visible);
    EXPECT_TRUE(consolaTiene("El item seleccionado es el numero 0"));
    // From a closed bar, `select` opens it first.
    esperar(300);
    ASSERT_TRUE(
        guion("select 9\nexpect-selected 9\nexpect-console El item seleccionado es el numero 9 en el slot 2\n"));
}

TEST_F(Juego, LanguageChangeShowsInTheNextTappedName) {
    arrancarJuego("es");
    aLaEscena();
    tomar(1);
    esperar(300);
    ASSERT_TRUE(guion("select 1\n"));
    EXPECT_EQ(hud().nombre->text(), traducciones::texto("es", "item1"));
    estado().fijar("idioma", "en");
    ASSERT_TRUE(guion("select 1\n"));
    EXPECT_EQ(hud().nombre->text(), traducciones::texto("en", "item1"));
}

TEST_F(Juego, UsingAnItemRemovesItsOwnEntryAndClosesTheBar) {
    arrancarJuego();
    aLaEscena();
    for (int n : {1, 2, 3, 4, 5, 6, 7}) tomar(n);
    estado().fijar("prueba_usar", 3.0);
    ASSERT_TRUE(
        guion("select 3\ntap 240 110\nexpect-inventory 1 2 4 5 6 7\nexpect-selected 0\n"
              "expect slot3 4\nexpect slot6 7\nexpect slot7 0\n"));
    EXPECT_FALSE(imagenDeItem(3)->visible);
    EXPECT_EQ(pos(), 1);
    esperar(300);
    EXPECT_FLOAT_EQ(hud().ginventario->y, kBarraYCerrada);
    // Nothing selected: a second use removes nothing and is refused.
    eng::takeConsoleLines();
    tocar(240, 110);
    EXPECT_TRUE(consolaTiene("rechazo"));
    EXPECT_EQ(Inventario(), (std::vector<int>{1, 2, 4, 5, 6, 7}));
    // A direct second removal without a new tap does not take the neighbour that moved into the slot.
    removerItem();
    EXPECT_EQ(Inventario(), (std::vector<int>{1, 2, 4, 5, 6, 7}));
}

TEST_F(Juego, TapsDuringTheCloseDoNotChangeWhatTheNextUseRemoves) {
    arrancarJuego();
    aLaEscena();
    for (int n : {1, 2, 3}) tomar(n);
    esperar(300);
    ASSERT_TRUE(guion("select 2\n"));
    const eng::Point otro = centro(imagenDeItem(3));
    tocarObjeto(hud().invAbierto);  // closing: 200 ms
    tocar(otro.x, otro.y - 10);     // the item is still under the finger, sliding down
    EXPECT_EQ(ItemSeleccionado(), 0);
    esperar(300);
    abrirBarra();
    estado().fijar("prueba_usar", 2.0);
    ASSERT_TRUE(guion("select 2\ntap 240 110\nexpect-inventory 1 3\n"));
}

TEST_F(Juego, UseThenGiveInOneTouchLeavesTheBarOpenOnTheNewItem) {
    arrancarJuego();
    aLaEscena();
    for (int n = 1; n <= 6; ++n) tomar(n);
    estado().fijar("prueba_usar", 45.0);
    estado().fijar("prueba_da", 44.0);
    tomar(45);
    esperar(300);
    ASSERT_TRUE(guion("select 45\ntap 240 110\nwait 300\nexpect-inventory 1 2 3 4 5 6 44\n"));
    EXPECT_TRUE(barraAbierta());
    EXPECT_EQ(pos(), 2);
    EXPECT_TRUE(imagenDeItem(44)->isOnScreen());
    EXPECT_FLOAT_EQ(hud().botonNotas->y, kNotasYAlta);
}

TEST_F(Juego, TwentyFirstItemIsRefused) {
    arrancarJuego();
    aLaEscena();
    for (int n = 1; n <= 21; ++n) tomar(n);
    EXPECT_EQ(Inventario().size(), 20u);
    EXPECT_TRUE(consolaTiene("el item 21 no cabe"));
    EXPECT_EQ(pos(), 4);
    EXPECT_EQ(estado().texto("slot20"), "20");
}

TEST_F(Juego, TouchesOnTheDisplayNeverReachTheScreenBelow) {
    arrancarJuego();
    aLaEscena();
    tomar(1);
    esperar(300);
    eng::takeConsoleLines();
    const eng::Bounds b = hud().barra->contentBounds();
    // The bar's picture, an arrow at opacity 0, the gap between items; the menu button is checked below.
    for (eng::Point p : {eng::Point{b.xMin + 3, b.yMin + 3}, eng::Point{kBarraX + 147, kBarraYAbierta - 5},
                         eng::Point{kBarraX + 20, kBarraYAbierta + 30}}) {
        tocar(p.x, p.y);
    }
    EXPECT_FALSE(consolaTiene("fondo tocado"));
    tocar(300, 220);
    EXPECT_TRUE(consolaTiene("fondo tocado"));
    // Hidden, the display takes nothing and lets touches through.
    ocultarhud();
    tocar(b.xMin + 3, b.yMin + 3);
    EXPECT_TRUE(consolaTiene("fondo tocado"));
}

TEST_F(Juego, MenuButtonLeavesTheBarAsItWas) {
    arrancarJuego();
    aLaEscena();
    for (int n = 1; n <= 7; ++n) tomar(n);
    esperar(300);
    ASSERT_EQ(pos(), 2);
    eng::takeConsoleLines();
    ASSERT_TRUE(guion("tap 446 291\nexpect-played Audio/SBoton.wav\nwait 600\nexpect-scene E000MENU\n"));
    EXPECT_FALSE(consolaTiene("fondo tocado"));
    EXPECT_FALSE(hudVisible());
    EXPECT_TRUE(barraAbierta());
    EXPECT_EQ(pos(), 2);
}

// ---- The notebook ----

TEST_F(Juego, NotebookButtonActsOnlyWhenRaised) {
    arrancarJuego();
    aLaEscena();
    // Lowered, it lies under the closed-bar button, which takes the touch.
    tocar(40, 277);
    EXPECT_TRUE(hud().invAbierto->alpha == 1);
    // On its way up it does nothing.
    esperar(33);
    ASSERT_GT(hud().botonNotas->y, kNotasYAlta);
    tocarObjeto(hud().botonNotas);
    EXPECT_EQ(hud().libreta->alpha, 0);
    esperar(300);
    ASSERT_FLOAT_EQ(hud().botonNotas->y, kNotasYAlta);
    ASSERT_TRUE(
        guion("tap 40 187\nexpect-played Audio/PasarPagina.wav\nexpect-scene PRUEBA\nwait 500\n"
              "expect-scene E000INDICE\nwait 200\n"));
    EXPECT_FLOAT_EQ(hud().ginventario->y, kBarraYCerrada);
}

TEST_F(Juego, SecondTapDuringTheOpeningAsksForTheJournalOnce) {
    arrancarJuego();
    aLaEscena();
    abrirBarra();
    tocar(40, 187);
    esperar(200);
    eng::takeConsoleLines();
    const std::size_t antes = eng::audio().playLog().size();
    tocar(40, 187);
    EXPECT_EQ(eng::audio().playLog().size(), antes + 1);
    EXPECT_EQ(hud().libreta->sequence(), "abrir");
    esperar(300);
    EXPECT_EQ(eng::scenes().currentId(), "PRUEBA");  // the restarted opening is still playing
    esperar(600);
    EXPECT_EQ(eng::scenes().currentId(), "E000INDICE");
}

TEST_F(Juego, JournalIsNotOpenedWhenTheScreenChangedDuringTheOpening) {
    arrancarJuego();
    aLaEscena();
    abrirBarra();
    // The scene's own timer takes the player elsewhere while the notebook opens.
    tocar(400, 40);
    tocar(40, 187);
    esperar(1000);
    EXPECT_EQ(eng::scenes().currentId(), "PRUEBA2");
    EXPECT_EQ(hud().libreta->alpha, 0);

    // The menu button while the notebook opens: the menu stays. (The bar is still open: the scene's timer
    // changed screen without closing it.)
    ASSERT_TRUE(barraAbierta());
    tocar(40, 187);
    tocar(446, 291);
    esperar(1000);
    EXPECT_EQ(eng::scenes().currentId(), "E000MENU");
}

TEST_F(Juego, DrawingAnimationTimings) {
    arrancarJuego();
    aLaEscena();
    const std::size_t antes = eng::audio().playLog().size();
    tocar(240, 180);  // notes a clue: dibujarn, at the touch's end (one frame before the check)
    ASSERT_GT(eng::audio().playLog().size(), antes);
    EXPECT_EQ(eng::audio().playLog()[antes].file, "Audio/sdibujar.wav");
    EXPECT_EQ(hud().libreta->sequence(), "dibujar");
    EXPECT_EQ(hud().libreta->alpha, 1);
    const double t0 = eng::nowMs() - app->frameMs();
    auto hasta = [&](double ms) { esperar(t0 + ms - eng::nowMs()); };
    hasta(110);
    EXPECT_FLOAT_EQ(hud().botonNotas->y, kNotasYAlta);
    hasta(1490);
    EXPECT_EQ(hud().libreta->alpha, 1);
    hasta(1700);
    EXPECT_GT(hud().libreta->alpha, 0);
    EXPECT_LT(hud().libreta->alpha, 1);
    hasta(1790);
    EXPECT_FLOAT_EQ(hud().botonNotas->y, kNotasYAlta);
    hasta(1830);
    EXPECT_EQ(hud().libreta->alpha, 0);
    hasta(1950);
    EXPECT_GT(hud().botonNotas->y, kNotasYAlta);
    EXPECT_LT(hud().botonNotas->y, kNotasYBaja);
    hasta(2200);
    EXPECT_FLOAT_EQ(hud().botonNotas->y, kNotasYBaja);
    // The drawing's end never opens the journal.
    EXPECT_EQ(eng::scenes().currentId(), "PRUEBA");
}

TEST_F(Juego, NotebookOpensFromTheDrawingAnimationAndTheButtonComesDownWithTheBarOpen) {
    arrancarJuego();
    aLaEscena();
    abrirBarra();
    tocar(240, 180);
    esperar(2200);
    // Lowered under the open bar's button although the bar stays open.
    EXPECT_TRUE(barraAbierta());
    EXPECT_FLOAT_EQ(hud().botonNotas->y, kNotasYBaja);
    tocar(40, 187);
    esperar(1000);
    EXPECT_EQ(eng::scenes().currentId(), "PRUEBA");
    // Closed and reopened, it is raised again and works.
    tocarObjeto(hud().invAbierto);
    esperar(300);
    abrirBarra();
    tocar(240, 180);
    esperar(200);
    tocar(40, 187);
    esperar(1000);
    EXPECT_EQ(eng::scenes().currentId(), "E000INDICE");
}

}  // namespace
}  // namespace selva
