// The step vocabulary, carried out on a built scene.

#include <utility>

#include "areas/kit/escena.h"
#include "areas/kit/nodo.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/SceneManager.h"
#include "shell/EstadoJuego.h"
#include "shell/hud.h"
#include "shell/inventario.h"
#include "shell/partida.h"
#include "shell/sonidos.h"

namespace selva::kit {

namespace {

// Acts only while the flag is 0, so a clue is drawn and noted once; a repeated call finds it at 1
// and does nothing.
void notarPista(const std::string& bandera) {
    if (!estado().es(bandera, 0)) return;
    dibujarn();
    estado().fijar(bandera, 1);
}

}  // namespace

Pasos::Pasos() = default;
Pasos::Pasos(const Pasos&) = default;
Pasos::Pasos(Pasos&&) noexcept = default;
Pasos& Pasos::operator=(const Pasos&) = default;
Pasos& Pasos::operator=(Pasos&&) noexcept = default;
Pasos::~Pasos() = default;

Paso::Paso(const Paso&) = default;
Paso::Paso(Paso&&) noexcept = default;
Paso& Paso::operator=(const Paso&) = default;
Paso& Paso::operator=(Paso&&) noexcept = default;
Paso::~Paso() = default;

// Starts the steps back to back in one call; none waits for an animation or delay of the one
// before. After Fundir{"ramas", 0, 1000}, a Vivo next in the list takes effect while the fade has
// barely begun. Steps that must come later go inside an Esperar, which holds back only its own
// list.
void Escena::ejecutar(const Pasos& pasos) {
    for (const auto& p : pasos) ejecutar(p);
}

// Picks the case by the kind of step the variant holds. std::visit needs a callable that takes
// each alternative, so a new kind of step does not compile until it has a case here. Lists nested
// in Esperar and Si come back through the overload for Pasos.
void Escena::ejecutar(const Paso& paso) {
    std::visit(Casos{
                   [&](const Sonido& p) { sonar(p.archivo, p.maxMs); },
                   [&](const Parar& p) { eng::audio().stop(p.canal); },
                   [&](const Fundir& p) {
                       // The requested alpha is a share of each part's own full opacity: with
                       // plena 0.5, alpha 1 ends at 0.5 and alpha 0.5 at 0.25. Parts of different
                       // opacity thus keep their proportions.
                       if (Nodo* n = exigir(p.objeto))
                           for (auto& parte : n->partes)
                               tween(parte.obj, {{eng::Prop::alpha, p.alpha * parte.plena}}, p.ms, p.retraso);
                   },
                   [&](const Mostrar& p) {
                       if (Nodo* n = exigir(p.objeto))
                           for (auto& parte : n->partes) {
                               // Cancelled before alpha is set, or a fade still running or pending
                               // would change the opacity again afterwards.
                               eng::Context::cancelTweens(*parte.obj);
                               parte.obj->alpha = parte.plena;
                           }
                   },
                   [&](const Ocultar& p) {
                       if (Nodo* n = exigir(p.objeto))
                           for (auto& parte : n->partes) {
                               eng::Context::cancelTweens(*parte.obj);
                               parte.obj->alpha = 0;
                           }
                   },
                   [&](const Mover& p) {
                       Nodo* n = exigir(p.objeto);
                       if (!n) return;
                       for (auto& parte : n->partes) {
                           eng::TweenTargets t;
                           // Targets are absolute, and each part of the node gets the same ones.
                           // An unset optional adds no target, which differs from a set 0.
                           if (p.x) t.push_back({eng::Prop::x, *p.x});
                           if (p.y) t.push_back({eng::Prop::y, *p.y});
                           if (p.rotacion) t.push_back({eng::Prop::rotation, *p.rotacion});
                           // Each axis takes its sign from the part's present scale, read when the
                           // step runs and not when a delayed move begins. With escala 0.5, an
                           // xScale of -1 goes to -0.5 while a yScale of 1 goes to 0.5.
                           if (p.escala) {
                               // A mirrored picture stays mirrored as it grows or shrinks.
                               t.push_back({eng::Prop::xScale, parte.obj->xScale < 0 ? -*p.escala : *p.escala});
                               t.push_back({eng::Prop::yScale, parte.obj->yScale < 0 ? -*p.escala : *p.escala});
                           }
                           tween(parte.obj, t, p.ms, p.retraso, p.curva);
                       }
                   },
                   [&](const Vaiven& p) {
                       Nodo* n = exigir(p.objeto);
                       if (!n) return;
                       // The whole series is queued at once, each move delayed by the ones before
                       // it: three values at 100 ms start at 0, 100 and 200 ms. An empty list
                       // queues nothing.
                       for (std::size_t i = 0; i < p.valores.size(); ++i)
                           for (auto& parte : n->partes)
                               tween(parte.obj, {{p.propiedad, p.valores[i]}}, p.ms, p.ms * static_cast<double>(i));
                   },
                   [&](const Sacudida& p) {
                       // The objects are looked up once, when the step runs. A name without an
                       // object is left out and the others still shake.
                       std::vector<eng::DisplayObjectPtr> objs;
                       for (const auto& nombre : p.objetos)
                           if (auto o = objeto(nombre)) objs.push_back(o);
                       const double d = p.d;
                       // The period of 3 * d matches the three moves of d below, so a round ends
                       // as the next begins: with d = 25 the moves start at 0, 25 and 50 ms and
                       // the round takes 75. Changing the number of moves means changing this
                       // factor too. The list and d are captured by value because p is only
                       // borrowed for this call.
                       s_.every(3 * d, p.veces, [this, objs, d](int) {
                           for (const auto& o : objs) {
                               tween(o, {{eng::Prop::x, 242}}, d, 0);
                               tween(o, {{eng::Prop::x, 238}}, d, d);
                               // The last move ends at the fixed x 240, not at the place the
                               // object had before, so this step suits objects that rest at 240.
                               tween(o, {{eng::Prop::x, 240}}, d, 2 * d);
                           }
                       });
                   },
                   [&](const Fijar& p) { estado().fijar(p.valor, p.v); },
                   [&](const Vivo& p) { vivo(p.objeto, p.vivo); },
                   [&](const MostrarBanda& p) {
                       if (p.retraso <= 0) return mostrarBanda(p.banda);
                       Nodo* n = exigir(p.banda);
                       if (!n || !n->banda) return;
                       // The earlier wait is cancelled before its handle is overwritten; otherwise
                       // both showings would still come due.
                       n->pendiente.cancel();
                       // The handle is kept on the band's node, where a later step can reach it.
                       // The band's name is copied into the callback, since the step may be gone
                       // when it runs.
                       n->pendiente = s_.after(p.retraso, [this, banda = p.banda] { mostrarBanda(banda); });
                   },
                   [&](const OcultarBanda& p) { ocultarBanda(p.banda); },
                   [&](const Agregar& p) { agregarItem(p.item); },
                   [&](const Remover&) { removerItem(); },
                   [&](const CerrarBarra&) { cerrarinventario(); },
                   [&](const AbrirManual& p) { abrirmanual(p.pagina); },
                   [&](const OcultarHud&) { ocultarhud(); },
                   [&](const Esperar& p) { s_.after(p.ms, [this, luego = p.luego] { ejecutar(luego); }); },
                   [&](const Pista& p) {
                       // Both callbacks capture just the flag's name, never the scene, because
                       // they may run after it has been left. The delay is cut to whole
                       // milliseconds.
                       if (p.retraso > 0)
                           pasoDeJuego(
                               static_cast<int>(p.retraso), [bandera = p.bandera] { notarPista(bandera); },
                               [bandera = p.bandera](EstadoJuego& r) {
                                   // This callback works on the state it is handed rather than on
                                   // estado(), and sets the flag without the drawing. Testing for
                                   // 0 keeps any other value from being overwritten.
                                   if (r.es(bandera, 0)) r.fijar(bandera, 1);
                               });
                       else notarPista(p.bandera);
                   },
                   [&](const Ir& p) {
                       // The change is carried out after this touch, so the steps below still come before it. A screen
                       // that no unit has (the scene manager says so on the console), or a second exit reached by the
                       // same touch, which finds the first one taken, does nothing more.
                       if (!eng::scenes().gotoScene(p.destino, p.efecto)) return;
                       if (p.limpiar) eng::particles().cleanUp();
                       if (p.boton) tocarBoton();
                       // remover takes precedence over cerrar, which is true by default: Ir with
                       // remover set calls removerItem alone, with no need to clear cerrar. With
                       // both false the bar is left as it is.
                       if (p.remover) removerItem();
                       else if (p.cerrar) cerrarinventario();
                   },
                   [&](const AbrirNota& p) {
                       sonar(kSonidoPapel);
                       eng::scenes().showPopup(p.pop);
                   },
                   [&](const CerrarNota&) { eng::scenes().hidePopup(); },
                   [&](const Lanzar& p) {
                       eng::particles().start(p.emisor);
                       eng::particles().startUpdates();
                   },
                   [&](const Si& p) { ejecutar(p.cond(*this) ? p.entonces : p.sino); },
                   [&](const Hacer& p) {
                       // An empty std::function throws when called, so a Hacer without code is
                       // passed over.
                       if (p.f) p.f(*this);
                   },
               },
               static_cast<const Paso::variant&>(paso));
}

}  // namespace selva::kit
