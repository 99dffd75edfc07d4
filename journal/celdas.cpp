/*
 * Holds which scene sits in which cell of each area's map, and derives from an area or cell number
 * the names and positions needed to draw it. Cells are numbered from 1, left to right and top to
 * bottom, six to a row over seven rows. The tables are fixed data, and the functions only read
 * them.
 */
#include "journal/celdas.h"

#include <array>
#include <cstdio>

namespace selva::diario {
namespace {

// Each area's table, as the map sheets were drawn. The first scene of each area sits in the bottom row.
constexpr Celda kArea1[] = {
    {1, "E109PUZZLE"},
    {3, "E118BALSA"},
    {5, "E119ETEMPLOS", "E119TEMPLOSV"},
    {7, "E109ICUEVA"},
    {8, "E108CUEVA"},
    {10, "E116CARA"},
    {14, "E107ESTELA"},
    {16, "E115RAICES"},
    {17, "E114PUZZLE"},
    {18, "E111ICOFRE"},
    {20, "E106CTRONCO", "E106TRONCOV"},
    {22, "E110HUB"},
    {23, "E114PIEDRA"},
    {24, "E110PCOFRE"},
    {27, "E105SENDERO"},
    {29, "E111GRUTA"},
    {30, "E112AGUA"},
    {32, "E104TORTUGA"},
    {33, "E103GRADAS"},
    {36, "E113FONDO"},
    {39, "E101LLEGADA"},
    {40, "E102TRONCO"},
};

// Numbers rise but may skip: cell 1 has no entry here, so look a cell up by its number, not by its
// place in the table.
constexpr Celda kArea2[] = {
    {2, "E220PISTA"},    {3, "E220ICANASTA"}, {7, "E216ICHOSAI"}, {9, "E219ICHOSAD"},   {10, "E209BELEFANTE"},
    {13, "E215CHOSAI"},  {14, "E214PIEDRA"},  {15, "E218PUERTA"}, {16, "E209ELEFANTE"}, {20, "E213ALDEA"},
    {21, "E217CHOSAD"},  {22, "E207CASCADA"}, {23, "E210GRUTA"},  {24, "E211IGRUTA"},   {26, "E212PUENTE"},
    {28, "E208CARRITO"}, {29, "E204MINAI"},   {33, "E206ARBOL"},  {35, "E203MINAS"},    {36, "E205MINAD"},
    {40, "E201HUBMINA"}, {41, "E202PUERTA"},
};

constexpr Celda kArea3[] = {
    {6, "E320ALTAR"},     {8, "E306ITEMPLOI"},  {10, "E308ITEMPLOD"}, {11, "E318PUZZLE"},     {12, "E319ITEMPLO"},
    {14, "E305PUERTAI"},  {16, "E307PUERTAD"},  {17, "E315PTIGRE"},   {18, "E317TSUMERGIDO"}, {23, "E314TIGRE"},
    {24, "E316REMOLINO"}, {27, "E304ETEMPLOS"}, {28, "E312PINTURA"},  {29, "E312FUENTE"},     {30, "E313PANTANO"},
    {31, "E304CERROJO"},  {32, "E303ICHOSA"},   {34, "E311IGRUTA"},   {35, "E310GRUTA"},      {36, "E313PIEDRA"},
    {37, "E302BOTE"},     {38, "E302CHOSA"},    {39, "E301CAVERNA"},  {41, "E309HUBAGUA"},
};

// Cell 38 spells out its flag because "E4232PIZQUIERDAV" is not the scene's name plus "V".
constexpr Celda kArea4[] = {
    {2, "E421TOTEM"},      {7, "E419CAMPANAI"},   {8, "E418ITEMPLO"},
    {9, "E420CAMPANAD"},   {13, "E422DIENTES"},   {14, "E417PPUERTA"},
    {15, "E414PUZZLE"},    {16, "E415IPATIOA"},   {17, "E411MIRADOR"},
    {19, "E422PISTA"},     {20, "E422CAMARA"},    {21, "E416PATIOB"},
    {22, "E414PATIOA"},    {23, "E410GRADAS"},    {25, "E425RUINAS"},
    {26, "E427GEMAS"},     {27, "E413HUB2"},      {28, "E409CODIGO"},
    {29, "E405INTERIORI"}, {30, "E406INTERIORD"}, {31, "E424PATIOC"},
    {32, "E426CAMARAI"},   {33, "E412PCENTRO"},   {34, "E408PARBOL"},
    {35, "E403PSOL"},      {36, "E404PLUNA"},     {38, "E423PIZQUIERDA", "E4232PIZQUIERDAV"},
    {39, "E407HUBT"},      {41, "E401TEMPLOS"},   {42, "E402TDERECHA"},
};

constexpr Celda kArea5[] = {
    {1, "E518LIBROIA"},  {2, "E518COMBINACION"}, {7, "E512TUBERIAI"},   {8, "E515CAMARAI"},   {9, "E506ESFINGE"},
    {10, "E513CAMARAD"}, {11, "E514LIBROD"},     {12, "E517LIBRODA"},   {13, "E511BOMBAI"},   {14, "E510IZQUIERDA"},
    {15, "E505PUERTAS"}, {16, "E507DERECHA"},    {17, "E508BOMBAD"},    {18, "E509TUBERIAD"}, {21, "E504PATIOA"},
    {22, "E504ESTATUA"}, {25, "E522CAMARAI"},    {26, "E520INTERIORI"}, {27, "E503CERROJO"},  {28, "E524INTERIORD"},
    {29, "E526CAMARAD"}, {31, "E521TEMPLOI"},    {32, "E519IZQUIERDA"}, {33, "E502CORREDOR"}, {34, "E523DERECHA"},
    {35, "E525TEMPLOD"}, {39, "E501ENTRADA"},
};

// Cell 39 yields the flag "E601ENTRADAV", the same one the world map in EMAPA.cpp tests before
// opening this area. Renaming a first scene means changing both places.
constexpr Celda kArea6[] = {
    {2, "E620MEDALLONES"}, {5, "E607MORTERO"},    {7, "E617ITEMPLOB"},  {8, "E620PUERTA"},   {9, "E618ITEMPLOC"},
    {10, "E606ITEMPLO"},   {11, "E607CATACUMBA"}, {13, "E616ITEMPLOA"}, {14, "E615TEMPLOS"}, {15, "E619ITEMPLOD"},
    {16, "E605TEMPLOI"},   {17, "E605PUERTA"},    {18, "E610ITEMPLOD"}, {20, "E614ITEMPLO"}, {22, "E604PUENTEI"},
    {24, "E609CERROJO"},   {25, "E613ENTRADA"},   {26, "E612TEMPLOC"},  {28, "E603HUB"},     {29, "E608PUENTED"},
    {30, "E609TEMPLOD"},   {32, "E611CROCA"},     {34, "E602MIRADOR"},  {39, "E601ENTRADA"},
};

// The position gives the area, so the order matters: index 0 is area 1. The spans point at the
// tables above without copying them.
const std::array<std::span<const Celda>, kAreas> kTablas = {kArea1, kArea2, kArea3, kArea4, kArea5, kArea6};

// Centre y of each row. Row 3 is drawn in two strips: its first two cells sit 5 units lower than
// the other four, which are one unit taller.
constexpr double kCentroFila[kFilas] = {50, 158, 256, 355, 444, 542, 641};

}  // namespace

// An area outside 1 to kAreas gives an empty span, so a loop over the result simply does nothing.
// The span views static data and stays valid for the whole run.
std::span<const Celda> celdasDelArea(int area) {
    if (area < 1 || area > kAreas) return {};
    return kTablas[static_cast<std::size_t>(area - 1)];
}

// An explicit flag wins; otherwise "V" is added to the scene's name. "E101LLEGADA" gives
// "E101LLEGADAV", while "E119ETEMPLOS" gives its own "E119TEMPLOSV".
std::string banderaVisitado(const Celda& celda) {
    if (!celda.visitado.empty()) return std::string(celda.visitado);
    return std::string(celda.escena) + "V";
}

// The cell is padded to two digits: area 1, cell 5 gives "Graficos/m105.jpg".
std::string imagenCelda(int area, int numero) {
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "Graficos/m%d%02d.jpg", area, numero);
    return nombre;
}

// Gives the cell's centre and size. The number must be from 1 to 42, since the row found from it
// indexes kCentroFila unchecked. Cell 20 is row 3, column 1, counted from 0: x 210, y 355, height
// 98.
Caja cajaCelda(int numero) {
    const int fila = (numero - 1) / kColumnas;
    const int columna = (numero - 1) % kColumnas;
    Caja caja{70.0 + 140.0 * columna, kCentroFila[fila], 140, 98};
    // The last four cells of row 3 belong to the other strip. Cell 23 keeps its x of 630 but gets
    // y 350 and height 99.
    if (numero >= 21 && numero <= 24) {
        caja.y = 350;
        caja.alto = 99;
    }
    return caja;
}

// Area 3 gives "EMAPA03", which must match the name its screen is declared under.
std::string pantallaMapa(int area) {
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, "EMAPA%02d", area);
    return nombre;
}

}  // namespace selva::diario
