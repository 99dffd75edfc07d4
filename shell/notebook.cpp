#include "shell/notebook.h"

namespace selva {

std::shared_ptr<const eng::SpriteSheet> hojaNotebook() {
    static const auto hoja = [] {
        auto h = std::make_shared<eng::SpriteSheet>();
        h->file = "notebook.png";
        h->sheetWidth = 512;
        h->sheetHeight = 128;
        // The whole frames are 89 x 54 with no offset, so that is the untrimmed size the trimmed ones sit in.
        h->frameWidth = 89;
        h->frameHeight = 54;
        h->frames = {
            // x, y, width, height in the sheet; offset inside the untrimmed frame
            {366, 2, 87, 38, 1, 16},   // 1
            {275, 2, 89, 54, 0, 0},    // 2
            {366, 42, 84, 44, 2, 10},  // 3
            {184, 58, 89, 54, 0, 0},   // 4
            {184, 2, 89, 54, 0, 0},    // 5
            {93, 58, 89, 54, 0, 0},    // 6
            {93, 2, 89, 54, 0, 0},     // 7
            {2, 58, 89, 54, 0, 0},     // 8
            {2, 2, 89, 54, 0, 0},      // 9
            {275, 58, 89, 54, 0, 0},   // 10
        };
        return h;
    }();
    return hoja;
}

std::vector<eng::SpriteSequence> secuenciasNotebook() {
    return {
        {"abrir", {1, 2, 3, 4}, 400, 1},
        {"dibujar", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 4, 3, 2, 1}, 1500, 1},
    };
}

}  // namespace selva
