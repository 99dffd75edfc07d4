#pragma once
// Mirrored rooms: a room drawn with the picture of its twin room flipped left to right about the picture's own
// centre. Its own objects keep the places they are drawn at; nothing is derived from the twin.
//
//   ESCENA(E510IZQUIERDA) {
//       return {.sinFondo = true, .bloques = {fondoReflejado("Graficos/E507SDERECHA.jpg"), ...}};
//   }

#include <string>
#include <utility>

#include "areas/kit/bloques.h"

namespace selva::kit {

// The background, 568 x 384 centred and named "fondo" like the kit's own, mirrored. The scene declares it first,
// with `sinFondo`, so that it lies at the bottom.
inline Imagen fondoReflejado(std::string archivo) {
    return {.nombre = "fondo", .archivo = std::move(archivo), .w = 568, .h = 384, .x = 240, .y = 160, .escalaX = -1};
}

}  // namespace selva::kit
