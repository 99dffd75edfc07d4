// Building each kind of block into a scene.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "areas/kit/escena.h"
#include "areas/kit/humo.h"
#include "areas/kit/motas.h"
#include "areas/kit/nodo.h"
#include "areas/kit/polvo.h"
#include "areas/kit/salpicadura.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Touch.h"
#include "frontend/efectos/hojas.h"
#include "shell/EstadoJuego.h"
#include "shell/config.h"
#include "shell/hud.h"
#include "shell/inventario.h"
#include "shell/traducciones.h"

namespace selva::kit {

namespace {

// The rectangle is never drawn; hitTestable is what lets it take touches all the same. The
// reference point makes x and y mean the top-left corner, as in Caja.
eng::RectPtr hotspot(eng::Screen& s, const Caja& c) {
    auto r = s.rect(s.group(), c.w, c.h);
    r->setReferencePoint(eng::RefPoint::topLeft);
    r->setPosition(c.x, c.y);
    r->visible = false;
    r->hitTestable = true;
    return r;
}

eng::TextPtr caja(eng::Screen& s, std::string_view clave, std::string_view fuenteTexto, float tam, float ancho,
                  float alto, eng::Color color, float x, float y) {
    eng::TextOptions o;
    o.text = traducciones::texto(clave);
    o.font = std::string(fuenteTexto);
    o.size = tam;
    o.width = ancho;
    o.height = alto;
    o.align = eng::Align::center;
    o.color = color;
    return s.text(s.group(), o, x, y);
}

// Area 1's back buttons let their touch go on to what lies beneath them; the later areas' act alone.
bool atrasReclama(std::string_view id) {
    // An id belongs to area 1 when a digit follows "E1": "E101" passes, "E201" fails at its second
    // character, and "E10" fails for having fewer than four. The cast matters because isdigit is
    // undefined for negative char values.
    const bool area1 = id.size() > 3 && id[0] == 'E' && id[1] == '1' && std::isdigit(static_cast<unsigned char>(id[2]));
    return !area1;
}

// Numbers and enumerators do not run in step: 1 gives hojas2 and 2 gives hojas. Any number not
// listed also gets hojas, without an error.
efectos::Hoja hoja(int n) {
    switch (n) {
        case 1: return efectos::Hoja::hojas2;
        case 3: return efectos::Hoja::hojas3;
        default: return efectos::Hoja::hojas;
    }
}

}  // namespace

Bloque::Bloque(const Bloque&) = default;
Bloque::Bloque(Bloque&&) noexcept = default;
Bloque& Bloque::operator=(const Bloque&) = default;
Bloque& Bloque::operator=(Bloque&&) noexcept = default;
Bloque::~Bloque() = default;

// Lays the picture's base values first, then the opacity from `mostrar`, then one pose over both.
// The conditions are read once, so a flag that changes later does not alter the picture by itself.
// The node is returned because pick-ups and dials build on pictures made here.
Escena::Nodo& Escena::crearImagen(const Imagen& im) {
    auto img = s_.image(grupo(), im.archivo, im.w, im.h);
    img->setReferencePoint(im.ref);
    img->setPosition(im.x, im.y);
    img->rotation = im.rotacion;
    img->xScale = im.escalaX;
    img->yScale = im.escalaY;
    // A hidden picture is still created, so steps can find it by name and fade it in. A pose below
    // that gives an alpha overrides this one, even where `mostrar` fails.
    img->alpha = im.mostrar(*this) ? im.alpha : 0;
    for (const auto& p : im.poses) {
        if (!p.cuando(*this)) continue;
        if (p.x) img->x = *p.x;
        if (p.y) img->y = *p.y;
        if (p.rotacion) img->rotation = *p.rotacion;
        if (p.escala) {
            // The pose replaces the size of the scale but keeps its sign, so a mirrored picture
            // stays mirrored: escalaX -1 with a pose scale of 0.8 gives -0.8, not 0.8.
            img->xScale = im.escalaX < 0 ? -*p.escala : *p.escala;
            img->yScale = im.escalaY < 0 ? -*p.escala : *p.escala;
        }
        if (p.alpha) img->alpha = *p.alpha;
        break;
    }
    Nodo& n = crearNodo(im.nombre, img, 1);
    if (im.toque) {
        auto r = hotspot(s_, *im.toque);
        r->name = im.nombre + ".toque";
        n.toque = r;
        // The touch rectangle is invisible throughout and cannot tell whether its picture is
        // shown, so the node also points at the picture. This pointer does not own it.
        n.vista = img.get();
    }
    return n;
}

// Each block is built as it is visited, so one that refers to another by name needs that one
// declared earlier. The touch handlers capture copies of the block's fields and not references to
// `b`, because they run long after this call has returned.
void Escena::bloque(const Bloque& b) {
    std::visit(
        Casos{
            [&](const Imagen& im) { crearImagen(im); },
            [&](const Rectangulo& r) {
                auto o = s_.rect(grupo(), r.caja.w, r.caja.h);
                o->setReferencePoint(eng::RefPoint::topLeft);
                o->setPosition(r.caja.x, r.caja.y);
                o->fill = r.color;
                o->alpha = r.mostrar(*this) ? r.alpha : 0;
                o->hitTestable = r.tocable;
                crearNodo(r.nombre, o, r.alpha);
            },
            [&](const Zona& z) {
                const eng::Phase fase = z.alEmpezar ? eng::Phase::began : eng::Phase::ended;
                if (z.sobre.empty()) {
                    Nodo& n = crearNodo(z.nombre, hotspot(s_, z.zona), 1);
                    n.hotspot = true;
                    vivo(z.nombre, z.vivo(*this));
                    alTocar(z.nombre, eng::onPhase(fase, z.reclama, [this, pasos = z.alTocar] { ejecutar(pasos); }));
                    return;
                }
                // A touch action on a picture: live or dead by its own name.
                Nodo& n = crearNodo(z.nombre, nullptr, 1);
                n.vivo = z.vivo(*this);
                // The handler hangs on the picture's name, but whether it is live is read from
                // this zone's own node, which has no display object. Several zones can thus share
                // a picture and be switched separately. The captured pointer requires that nodes
                // keep their address as more are added.
                Nodo* propio = &n;
                alTocar(z.sobre, [this, propio, fase, reclama = z.reclama, pasos = z.alTocar](eng::TouchEvent& e) {
                    if (!propio->vivo) return false;
                    if (e.phase == fase) ejecutar(pasos);
                    return reclama;
                });
            },
            [&](const Banda& bd) {
                auto rect = s_.rect(grupo(), 600, 250, 240, 0);
                rect->fill = {0, 0, 0, 255};
                rect->alpha = 0;
                rect->name = bd.nombre;
                auto texto = caja(s_, bd.clave, fuente, 22, 370, 0, bd.color, 240, 64);
                texto->alpha = 0;
                texto->name = bd.nombre + ".texto";
                Nodo& n = crearNodo(bd.nombre, rect, bd.opacidad);
                // The text is a part of the band's node, so the two fade together, each to its own
                // opacity. It also gets a node of its own below, so that "<nombre>.texto" can be
                // addressed alone.
                n.partes.push_back({texto, 1});
                n.banda = bd;
                bandas_.push_back(bd.nombre);
                crearNodo(texto->name, texto, 1);
            },
            [&](const Atras& a) {
                auto img = s_.image(grupo(), "Graficos/Batras.png", 58, 58);
                img->setReferencePoint(a.ref);
                img->setPosition(a.x, a.y);
                crearNodo("atras", img, 1);
                Pasos pasos = a.antes;
                Ir ir{a.destino};
                ir.boton = a.sonido;
                ir.efecto = a.efecto;
                // The exit goes last, so that the steps in `antes` run before the change of screen
                // is asked for.
                pasos.push_back(ir);
                // An explicit false counts as a choice; only an unset `reclama` falls back on the
                // area's rule.
                const bool reclama = a.reclama.value_or(atrasReclama(id_));
                alTocar("atras", eng::onPhase(eng::Phase::ended, reclama, [this, pasos] { ejecutar(pasos); }));
            },
            [&](const Recoger& r) {
                std::string nombre = r.sobre;
                // A taken flag hides the picture by one of two routes. Its own picture gets the
                // flag joined to `mostrar` before it is built; a borrowed one is already built,
                // its condition already read, so its opacity is set directly.
                if (nombre.empty()) {
                    Imagen im = r.imagen;
                    im.mostrar = im.mostrar && no(es(r.bandera, 1));
                    nombre = crearImagen(im).nombre;
                } else if (auto o = objeto(nombre); o && estado().es(r.bandera, 1)) {
                    o->alpha = 0;
                }
                Nodo* n = nodo(nombre);
                alTocar(nombre, [this, n, r](eng::TouchEvent& e) {
                    // Whether it claims is its own, fixed: fading out after it was taken, it still keeps the touch
                    // from what lies beneath (the trunk under the rope, the tunnel under the bar); only its action
                    // waits on the flag. Faded out, it is no longer hit at all.
                    if (e.phase != eng::Phase::ended || !estado().es(r.bandera, 0) || !r.cuando(*this))
                        return r.reclama;
                    sonar(kSonidoItem);
                    if (!r.mensaje.empty()) mostrarBanda(r.mensaje);
                    // Taken: nothing that was still to show it (a fade-in) brings it back.
                    for (auto& p : n->partes) {
                        eng::Context::cancelTweens(*p.obj);
                        if (r.fundido > 0) tween(p.obj, {{eng::Prop::alpha, 0}}, r.fundido, 0);
                        else p.obj->alpha = 0;
                    }
                    // The flag is set before the item is added and `ademas` runs, so those steps
                    // already see the thing as taken. A second touch during the fade-out fails the
                    // flag test above and cannot add the item twice.
                    estado().fijar(r.bandera, 1);
                    if (r.item > 0) {
                        agregarItem(r.item);
                        if (r.abrirManual) abrirmanual();
                    } else {
                        abrirmanual();
                    }
                    ejecutar(r.ademas);
                    return r.reclama;
                });
            },
            [&](const Objetivo& o) {
                std::string sobre = o.sobre;
                Nodo* propio = nullptr;
                if (sobre.empty()) {
                    propio = &crearNodo(o.nombre, hotspot(s_, o.zona), 1);
                    propio->hotspot = true;
                    sobre = o.nombre;
                } else {
                    propio = &crearNodo(o.nombre, nullptr, 1);
                }
                alTocar(sobre, [this, propio, o](eng::TouchEvent& e) {
                    // The answer for phases in which nothing is decided, and for a target already
                    // done. It claims only when success and refusal both do: with reclama true and
                    // reclamaRechazo false, the start of a touch goes on down, while a successful
                    // end is kept.
                    const bool siempre = o.reclama && o.reclamaRechazo;
                    if (!propio->vivo) return false;
                    if (e.phase != eng::Phase::ended) return siempre;
                    if (!o.hecho.empty() && !estado().es(o.hecho, 0)) return siempre;
                    const int item = ItemSeleccionado();
                    if (item == o.item) {
                        // `exito` runs first, with the done flag still 0 and the required item
                        // still selected, unless the steps change these themselves. Only then is
                        // the flag set and the item used; Uso::enPasos matches neither test below
                        // and leaves the item to the steps.
                        ejecutar(o.exito);
                        if (!o.hecho.empty()) estado().fijar(o.hecho, 1);
                        if (o.uso == Uso::gasta) removerItem();
                        if (o.uso == Uso::guarda) cerrarinventario();
                        return o.reclama;
                    }
                    // The first answer that lists the item wins, so an item in two lists gets the
                    // earlier one. This path does not set the done flag, so the target can be
                    // tried again.
                    for (const auto& r : o.otras)
                        if (std::find(r.items.begin(), r.items.end(), item) != r.items.end()) {
                            ejecutar(r.pasos);
                            return r.reclama;
                        }
                    ejecutar(o.rechazo);
                    return o.reclamaRechazo;
                });
            },
            [&](const Nota& nt) {
                if (nt.sobre.empty()) crearNodo(nt.nombre, hotspot(s_, nt.zona), 1).hotspot = true;
                alTocar(nt.sobre.empty() ? nt.nombre : nt.sobre,
                        eng::onPhase(eng::Phase::ended, false, [this, pop = nt.pop] { ejecutar(AbrirNota{pop}); }));
            },
            [&](const Globo& g) {
                // Read once for both, so the bubble and its text cannot disagree.
                const bool mostrado = g.mostrado(*this);
                auto img = s_.image(grupo(), "Graficos/e101globo.png", 108, 78, g.x, g.y);
                img->xScale = g.escalaX;
                img->yScale = g.escalaY;
                img->alpha = mostrado ? 1 : 0;
                auto texto = caja(s_, g.clave, fgill, 16, 125, 90, kBlanco, g.tx, g.ty);
                texto->alpha = mostrado ? 0.7f : 0;
                texto->name = g.nombre + ".texto";
                Nodo& n = crearNodo(g.nombre, img, 1);
                // Each part carries its own full opacity, so a single fade of the node brings the
                // picture to 1 and the text to 0.7.
                n.partes.push_back({texto, 0.7f});
                crearNodo(texto->name, texto, 0.7f);
            },
            [&](const Motas& m) {
                // This has to come before the emitter is made, or the clearing would take the new
                // effect with it. Every particle block asks for it, since any of them may be the
                // scene's first.
                limpiarEfectosUnaVez();
                motas(s_, grupo(), m.tasa);
            },
            [&](const Hojas& h) {
                limpiarEfectosUnaVez();
                std::vector<efectos::Hoja> tipos;
                for (int n : h.tipos) tipos.push_back(hoja(n));
                efectos::hojas(s_, grupo(), tipos);
                eng::particles().startUpdates();
            },
            [&](const Polvo&) {
                limpiarEfectosUnaVez();
                polvoMina(s_, grupo());
            },
            [&](const Agua& a) {
                limpiarEfectosUnaVez();
                salpicadura(s_, grupo(), a.s);
            },
            [&](const Bocanada& h) {
                limpiarEfectosUnaVez();
                prepararHumo(s_, grupo(), h.h);
            },
            [&](const Efecto& f) {
                limpiarEfectosUnaVez();
                // An empty function is passed over, as calling it would throw; older effects have
                // been cleared by then all the same.
                if (f.crear) f.crear(*this, grupo());
            },
            [&](const Ambiente& a) {
                eng::PlayOptions o;
                o.channel = a.canal;
                o.loops = -1;
                s_.play(s_.loadSound(a.archivo), o);
            },
            [&](const Mecer& m) {
                if (Nodo* n = exigir(m.objeto)) mecer(n, m, true);
            },
            [&](const AlEntrar& a) { ejecutar(a.pasos); },
            [&](const UnaVez& u) {
                // The steps run with the flag still 0 and it is set after them, so a step that
                // tests it sees a first entry.
                if (!u.cuando(*this) || !estado().es(u.bandera, 0)) return;
                ejecutar(u.pasos);
                estado().fijar(u.bandera, 1);
            },
            [&](const Corte& c) {
                // Plays only between the two flags: solved is 1, animated still 0. The second is
                // set once the animation has been started, not when it ends, so leaving early does
                // not bring it back on the next entry.
                if (!estado().es(c.resuelto, 1) || !estado().es(c.animada, 0)) return;
                if (tiene("atras")) ejecutar(Ocultar{"atras"});
                ocultarhud();
                for (const auto& z : c.zonas) vivo(z, false);
                ejecutar(c.animacion);
                estado().fijar(c.animada, 1);
                // The wait is counted from here and not from the end of the animation, so `espera`
                // has to cover its length: with steps lasting 3000 ms, a value of 2000 would leave
                // in the middle of them.
                s_.after(c.espera, [this, destino = c.destino] { ejecutar(Ir{destino}); });
            },
            [&](const Dial& d) { crearDial(d); },
            [&](const Codigo& c) {
                if (c.f) c.f(*this);
            },
        },
        b);
}

// Each call makes one swing, and its completion calls again with the direction reversed. The first
// swing starts from the angle the object was drawn at, not from `desde`: drawn at 0 with desde -1
// and hasta 2, it goes 0 to 2, 2 to -1, -1 to 2 and so on. Only the node's first part turns.
void Escena::mecer(Nodo* n, const Mecer& m, bool ida) {
    if (n->partes.empty()) return;
    eng::TweenOptions o;
    o.time = m.ms;
    o.delay = ida ? m.pausaIda : m.pausaVuelta;
    o.onComplete = [this, n, m, ida] { mecer(n, m, !ida); };
    s_.to(n->partes.front().obj, {{eng::Prop::rotation, ida ? m.hasta : m.desde}}, o);
}

void Escena::crearDial(const Dial& def) {
    auto d = std::make_unique<DialVivo>();
    d->def = def;
    Imagen dial = def.dial, entrante = def.entrante, reflejado = def.reflejado;
    if (entrante.nombre.empty()) entrante.nombre = dial.nombre + ".entrante";
    if (reflejado.nombre.empty()) reflejado.nombre = dial.nombre + ".reflejado";
    const bool luz = def.luz(*this);
    // The light is read once and replaces whatever `mostrar` the two beams were given, so they
    // appear or stay hidden together.
    entrante.mostrar = reflejado.mostrar = Cond{[luz](const Escena&) { return luz; }};
    d->dial = &crearImagen(dial);
    crearImagen(entrante);
    d->reflejado = &crearImagen(reflejado);
    // The reflected beam turns about the middle of its left end, placed where the picture's x and y say.
    auto& rayo = *d->reflejado->partes.front().obj;
    rayo.setAnchor(0, 0.5f);
    rayo.setPosition(reflejado.x, reflejado.y);
    // The angle itself is not saved, only whether it matched `fijado`. A dial left anywhere else
    // therefore stands at 0 when the scene is built again.
    d->angulo = estado().es(def.bandera, 1) ? def.fijado : 0;
    dibujarDial(*d);
    // The record lives on the heap, so this pointer, which the tap handler keeps, survives the
    // move into diales_ and any later growth of that list.
    DialVivo* p = d.get();
    diales_.push_back(std::move(d));
    alTocar(dial.nombre, eng::onPhase(eng::Phase::ended, false, [this, p] { tocarDial(*p); }));
}

void Escena::dibujarDial(DialVivo& d) {
    // The dial's angle is added to its picture's own rotation, while the beam's comes from
    // `inicio` alone and is wrapped: inicio 300 with the dial at 90 gives 390 % 360 = 30.
    d.dial->partes.front().obj->rotation = d.def.dial.rotacion + static_cast<float>(d.angulo);
    d.reflejado->partes.front().obj->rotation = static_cast<float>((d.def.inicio + d.angulo) % 360);
}

void Escena::tocarDial(DialVivo& d) {
    // Read before anything changes, so the refusal and the flag update rest on the same answer. A
    // failed condition does not stop the dial from turning; it only leaves the flag as it was.
    const bool cumple = !d.def.condicion || (*d.def.condicion)(*this);
    if (!cumple && !d.def.rechazo.empty()) mostrarBanda(d.def.rechazo);
    sonar(d.def.sonido);
    // From 350 the next tap gives 0. Starting at 0, the dial can meet `fijado` only if that is a
    // multiple of 10 from 0 to 350.
    d.angulo = (d.angulo + 10) % 360;
    dibujarDial(d);
    // The flag follows the dial both ways: with fijado 120, the tap from 110 sets it to 1 and the
    // next one, to 130, puts it back to 0.
    if (cumple) estado().fijar(d.def.bandera, d.angulo == d.def.fijado ? 1 : 0);
    eng::log(std::to_string(d.angulo));
    eng::log(estado().texto(d.def.bandera));
}

}  // namespace selva::kit
