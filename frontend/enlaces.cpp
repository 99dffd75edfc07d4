/*
 * Gathers store identifiers into one page description and hands it to the engine, and wires the
 * menu's link pictures to web addresses or to the rating page. The same helper works out the web
 * address for both the game pages and the rating page.
 */
#include "frontend/enlaces.h"

#include <string>

#include "engine/Platform.h"
#include "frontend/comun.h"

namespace selva::frente {

namespace {

// The store's page on the web, for the platforms without a store pop-up: the game's page in the Apple store, or
// else its Android listing when the game is listed there.
std::string paginaWeb(std::string_view idApple, std::string_view paquete, const auto& tiendas) {
    // An Apple id wins even when the game is also listed for Android.
    if (!idApple.empty()) return "https://apps.apple.com/app/id" + std::string(idApple);
    for (std::string_view t : tiendas)
        if (t == "google" && !paquete.empty())
            return "https://play.google.com/store/apps/details?id=" + std::string(paquete);
    // With no Apple id, and no "google" entry or no package, the address stays empty.
    return {};
}

}  // namespace

void abrirFicha(const FichaTienda& ficha) {
    eng::StorePage p;
    p.appleId = std::string(ficha.idApple);
    p.nookEan = std::string(ficha.eanNook);
    p.androidPackage = std::string(ficha.paqueteAndroid);
    for (std::string_view t : ficha.tiendasAndroid) p.androidStores.emplace_back(t);
    p.webUrl = paginaWeb(ficha.idApple, ficha.paqueteAndroid, ficha.tiendasAndroid);
    eng::openStorePage(p);
}

void valorarJuego() {
    eng::StorePage p;
    p.appleId = std::string(kIdAppleValorar);
    for (std::string_view t : kTiendasAndroidValorar) p.androidStores.emplace_back(t);
    // No package is passed, so the Google branch cannot match: the address is the Apple one or
    // empty.
    p.webUrl = paginaWeb(kIdAppleValorar, {}, kTiendasAndroidValorar);
    eng::openRatingPage(p);
}

void capaEnlaces(eng::Context& c, eng::Group& capa) {
    auto barra = c.image(capa, "Graficos/e000barra.png", 567, 19, 239.25f, 309.62f);
    barra->onTouch(eng::onEnded([] { eng::openUrl(std::string(kSitioWeb)); }));
    auto valorar = c.image(capa, "Graficos/e000rate.png", 86, 33, 90.75f, 276.12f);
    // valorarJuego takes no arguments, so it serves directly as the action.
    valorar->onTouch(eng::onEnded(valorarJuego));
    auto twitter = c.image(capa, "Graficos/e000twitter.png", 31, 32, 58.39f, 240.12f);
    twitter->onTouch(eng::onEnded([] { eng::openUrl(std::string(kTwitter)); }));
    auto facebook = c.image(capa, "Graficos/e000facebook.png", 31, 32, 23.12f, 240.12f);
    facebook->onTouch(eng::onEnded([] { eng::openUrl(std::string(kFacebook)); }));
}

}  // namespace selva::frente
