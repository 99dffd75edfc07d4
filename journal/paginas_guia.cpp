/*
 * Holds the fixed layout of the guide, one constant array per page, gathered into a table of spans
 * that dibujosDePagina indexes by page number. The spans point at static arrays, so a caller can
 * keep one without copying the drawings. The same page number yields the identifier of its screen
 * through pantallaGuia.
 */
#include "journal/paginas_guia.h"

#include <array>
#include <cstdio>

namespace selva::diario {
namespace {

constexpr Dibujo kPagina1[] = {
    {"pista01", "Graficos/pista1.jpg", 350, 227, 241.5, 160.12},
};
constexpr Dibujo kPagina2[] = {
    {"pista02", "Graficos/pista2.jpg", 132, 132, 153.37, 85.62},
    {"pista03", "Graficos/pista3.jpg", 137, 137, 340.12, 168.12},
    {"pista04", "Graficos/pista4.jpg", 145, 145, 155.62, 239.37},
};
constexpr Dibujo kPagina3[] = {
    {"pista05", "Graficos/pista5.jpg", 302, 235, 249, 167.87},
};
constexpr Dibujo kPagina4[] = {
    {"pista06", "Graficos/pista6.jpg", 241, 125, 158.87, 82.25},
    {"pista07", "Graficos/pista7.jpg", 132, 153, 171.12, 228.12},
    {"pista08", "Graficos/pista8.jpg", 153, 254, 360, 167.87},
};
constexpr Dibujo kPagina5[] = {
    {"pista09", "Graficos/pista9.jpg", 342, 237, 243.12, 164.12},
};
constexpr Dibujo kPagina6[] = {
    {"pista10", "Graficos/pista10.jpg", 122, 122, 133.25, 89.8},
    {"pista11", "Graficos/pista11.jpg", 122, 122, 355, 107},
    {"pista12", "Graficos/pista12.jpg", 122, 122, 247.5, 241.5},
};
constexpr Dibujo kPagina7[] = {
    {"pista13", "Graficos/pista13.jpg", 363, 192, 242, 166},
};
constexpr Dibujo kPagina8[] = {
    {"pista14", "Graficos/pista14.jpg", 298, 70, 221.87, 115.5},
    {"pista15", "Graficos/pista15.jpg", 293, 70, 263.37, 206},
};

// Entry i is page i + 1, so the order here is the page order. Spans let pages differ in length,
// from one drawing to three.
const std::array<std::span<const Dibujo>, kPaginasGuia> kPaginas = {kPagina1, kPagina2, kPagina3, kPagina4,
                                                                    kPagina5, kPagina6, kPagina7, kPagina8};

}  // namespace

std::span<const Dibujo> dibujosDePagina(int pagina) {
    // Tested before the subtraction and the cast: page 0 would otherwise become index -1, a huge
    // std::size_t.
    if (pagina < 1 || pagina > kPaginasGuia) return {};
    return kPaginas[static_cast<std::size_t>(pagina - 1)];
}

std::string pantallaGuia(int pagina) {
    char nombre[16];
    // The number is padded to two digits, so page 3 gives "EGUIA03".
    std::snprintf(nombre, sizeof nombre, "EGUIA%02d", pagina);
    return nombre;
}

}  // namespace selva::diario
