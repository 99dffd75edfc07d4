/*
 * Turns a scene definition into the live objects of a screen and then finds them by name for
 * touches, bands, steps and sounds. A registered screen runs its definition, hangs an Escena on an
 * invisible anchor in the group and has construir fill it; escenaDe gets back to the scene through
 * that anchor. Nodes are owned by nodos_, while porNombre_ only points at them.
 */
#include "areas/kit/escena.h"

#include <algorithm>

#include "areas/kit/nodo.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "shell/EstadoJuego.h"
#include "shell/hud.h"

namespace selva::kit {

namespace {

// Keeps a kit scene alive exactly as long as its screen's group: an invisible object at the bottom of the group.
class Ancla : public eng::DisplayObject {
public:
    std::unique_ptr<Escena> escena;
};

}  // namespace

bool registrar(const char* id, FuenteDefinicion f) {
    // The id is copied into a string because this builder is kept and runs again at later entries.
    return eng::registerScreen(id, [id = std::string(id), f](eng::Screen& s) {
        Definicion d = f();
        d.id = id;
        auto ancla = std::make_shared<Ancla>();
        ancla->name = "kit";
        ancla->visible = false;
        // The anchor goes in, and receives its Escena, before construir runs, so escenaDe already
        // finds the scene while its blocks are being built.
        s.group().insert(0, ancla);
        ancla->escena = std::make_unique<Escena>(s, id);
        ancla->escena->construir(d);
    });
}

Escena* escenaDe(eng::Screen* s) {
    if (!s) return nullptr;
    for (const auto& c : s->group().children())
        if (auto* a = dynamic_cast<Ancla*>(c.get())) return a->escena.get();
    return nullptr;
}

Escena* escenaActual() { return escenaDe(eng::scenes().current()); }

Escena::Escena(eng::Screen& s, std::string id) : s_(s), id_(std::move(id)) {}
Escena::~Escena() = default;

void Escena::construir(const Definicion& d) {
    estado().fijar("escena", id_);
    // With no name given, scene E103GRADAS sets "E103GRADASV". The flag is written before the
    // blocks are built, so a condition read during the build already sees 1, even on the first
    // visit.
    if (!d.sinVisitado) estado().fijar(d.visitado.empty() ? id_ + "V" : d.visitado, 1);
    if (d.hud) mostrarhud();
    for (const auto& archivo : d.sonidos) sonidos_[archivo] = s_.loadSound(archivo);
    if (!d.sinFondo) {
        auto f = s_.image(grupo(), d.fondo.empty() ? "Graficos/" + id_ + ".jpg" : d.fondo, 568, 384, 240, 160);
        f->name = "fondo";
        crearNodo("fondo", f, 1);
    }
    for (const auto& b : d.bloques) bloque(b);
}

Escena::Nodo* Escena::nodo(std::string_view nombre) const {
    auto it = porNombre_.find(nombre);
    return it == porNombre_.end() ? nullptr : it->second;
}

// Lookup for callers that need the object: a wrong name is logged and gives nullptr, and the
// caller then does nothing. nodo is the silent form, for questions where absence is a normal
// answer.
Escena::Nodo* Escena::exigir(std::string_view nombre) const {
    Nodo* n = nodo(nombre);
    if (!n) eng::log(id_ + ": no object named " + std::string(nombre));
    return n;
}

Escena::Nodo& Escena::crearNodo(const std::string& nombre, eng::DisplayObjectPtr obj, float plena) {
    auto n = std::make_unique<Nodo>();
    n->nombre = nombre;
    if (obj) {
        if (obj->name.empty()) obj->name = nombre;
        n->toque = obj;
        n->partes.push_back({std::move(obj), plena});
    }
    Nodo& ref = *n;
    // Each node is allocated on its own, so the pointers in porNombre_ and in touch closures hold
    // when the vector grows. On a duplicate name emplace keeps the first node; the second stays in
    // nodos_ but lookups do not reach it.
    nodos_.push_back(std::move(n));
    // Names are the scene's own words for its objects: two blocks of one name would make every step ambiguous.
    if (!porNombre_.emplace(nombre, &ref).second) eng::log(id_ + ": two objects named " + nombre);
    return ref;
}

void Escena::nombrar(const std::string& nombre, eng::DisplayObjectPtr obj, float plena) {
    crearNodo(nombre, std::move(obj), plena);
}

eng::DisplayObjectPtr Escena::objeto(std::string_view nombre) const {
    Nodo* n = nodo(nombre);
    if (!n) return nullptr;
    if (!n->partes.empty()) return n->partes.front().obj;
    return n->toque;
}

eng::ImagePtr Escena::imagen(std::string_view nombre) const {
    return std::dynamic_pointer_cast<eng::Image>(objeto(nombre));
}

bool Escena::tiene(std::string_view nombre) const { return nodo(nombre) != nullptr; }

std::vector<std::string> Escena::nombres() const {
    std::vector<std::string> v;
    for (const auto& n : nodos_) v.push_back(n->nombre);
    return v;
}

void Escena::vivo(std::string_view nombre, bool v) {
    Nodo* n = exigir(nombre);
    if (!n) return;
    n->vivo = v;
    // Only a hotspot stops being hit when dead. Another object still receives the touch, and the
    // check in alTocar's listener lets it by.
    if (n->hotspot && n->toque) n->toque->hitTestable = v;
}

bool Escena::esVivo(std::string_view nombre) const {
    Nodo* n = nodo(nombre);
    return n && n->vivo;
}

void Escena::alTocar(const std::string& nombre, eng::TouchHandler h) {
    Nodo* n = exigir(nombre);
    if (!n || !n->toque) return;
    const bool primero = n->manejadores.empty();
    n->manejadores.push_back(std::move(h));
    if (!primero) return;
    // One listener per node serves the whole list of handlers, so it is installed with the first
    // one only.
    n->toque->onTouch([n](eng::TouchEvent& e) {
        if (!n->vivo) return false;
        if (n->vista && !n->vista->isOnScreen()) return false;
        bool reclama = false;
        // A handler may add another to this node; those run from the next touch on.
        const std::size_t cuantos = n->manejadores.size();
        // The call stands left of the || so that a handler still runs after an earlier one has
        // claimed the touch.
        for (std::size_t i = 0; i < cuantos; ++i) reclama = n->manejadores[i](e) || reclama;
        return reclama;
    });
}

void Escena::mostrarBanda(std::string_view nombre) {
    Nodo* n = exigir(nombre);
    if (!n || !n->banda) return;
    if (n->partes.front().obj->alpha != 0) return;  // showing, fading in or out: it does not restart
    if (n->banda->ocultaOtras)
        for (const auto& otra : bandas_)
            if (otra != n->nombre) ocultarBanda(otra);
    for (auto& p : n->partes) {
        tween(p.obj, {{eng::Prop::alpha, p.plena}}, 200, 0);
        // Both delays count from the call: with espera 3000 the part is full from 200 ms, starts
        // to fade at 3000 and is gone at 3500.
        tween(p.obj, {{eng::Prop::alpha, 0}}, 500, n->banda->espera);
    }
}

void Escena::ocultarBanda(std::string_view nombre) {
    Nodo* n = exigir(nombre);
    if (!n) return;
    // A delayed showing is cancelled first, or the band would come up after being hidden. The
    // tweens must end before the opacity is set, or they would overwrite the 0.
    n->pendiente.cancel();
    for (auto& p : n->partes) {
        eng::Context::cancelTweens(*p.obj);
        p.obj->alpha = 0;
    }
}

bool Escena::bandaVisible(std::string_view nombre) const {
    Nodo* n = nodo(nombre);
    return n && n->banda && n->partes.front().obj->alpha != 0;
}

void Escena::sonar(const std::string& archivo, double maxMs) {
    auto it = sonidos_.find(archivo);
    // A sound the definition did not list is loaded at its first use and kept for the next.
    if (it == sonidos_.end()) it = sonidos_.emplace(archivo, s_.loadSound(archivo)).first;
    eng::PlayOptions o;
    o.maxMs = maxMs;
    s_.play(it->second, o);
}

int Escena::anguloDial(std::string_view nombre) const {
    for (const auto& d : diales_)
        if (d->dial->nombre == nombre) return d->angulo;
    return -1;
}

eng::Handle Escena::tween(const eng::DisplayObjectPtr& o, eng::TweenTargets t, double ms, double retraso,
                          eng::Easing e) {
    eng::TweenOptions op;
    op.time = ms;
    op.delay = retraso;
    op.easing = e;
    return s_.to(o, std::move(t), op);
}

void Escena::limpiarEfectosUnaVez() {
    // The particle system is shared, so the clean-up runs at most once per scene; a second one
    // could remove effects set up since the first.
    if (efectosLimpios_) return;
    efectosLimpios_ = true;
    eng::particles().cleanUp();
}

}  // namespace selva::kit
