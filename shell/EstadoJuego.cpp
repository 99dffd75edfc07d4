/*
 * Keeps the named values of a game in one map and converts between the two forms a value can take,
 * number and text. A write stores the form it is given, and a read converts on demand, so a test
 * against 1 succeeds for the number 1 and for the text "1" alike. The table of saved names fixes
 * the order of the save file and is also what the reset to defaults walks through. Names outside
 * that table can live in the same map and survive such a reset.
 */
#include "shell/EstadoJuego.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace selva {

namespace {

// The saved order, packed as the file writes it.
// clang-format off
constexpr std::array<std::string_view, kNumCampos> kCampos = {
    // 1-5: the scene to resume, the language, the music file and the two volumes
    "escena", "idioma", "pista", "vmusica", "vsonido",
    // 6-25: the inventory mirror
    "slot1", "slot2", "slot3", "slot4", "slot5", "slot6", "slot7", "slot8", "slot9", "slot10", "slot11", "slot12",
    "slot13", "slot14", "slot15", "slot16", "slot17", "slot18", "slot19", "slot20",
    // 26-216: objects taken or placed, mechanisms opened or solved, animations played
    "ramasc", "cuchillot", "animart", "orbeverdec", "sogat", "troncoc", "estelac", "pgresuelto", "panela",
    "ruedaanimada", "cartuchoc", "polvorac", "mechac", "rexplotada", "cofrea", "plavar", "carat", "puertata",
    "balsas", "puertama", "barrat", "manivelas", "manivelat", "iluminado", "mazot", "carritom", "quemar",
    "emblemapt", "escaleras", "pinzast", "cartuchot", "orbeazulc", "anclac", "rejal", "cofrega", "medallongt",
    "lanzac", "acidov", "hachat", "barrila", "polvorat", "escalerac", "puertaca", "flechat", "jarrat", "anclat",
    "emblemat", "escalerabc", "boteh", "cofreca", "lanzat", "maderoq", "maderot", "cascot", "rocap", "luciernagasc",
    "botellaa", "orbenaranjac", "remolinoa", "piedragc", "cofresa", "varat", "solc", "lunac", "animarsol",
    "animarluna", "pmabierta", "urnaq", "telescopioc", "escalerat", "mapac", "candelasr", "ppabierta", "troncotc",
    "totemrt", "piedralt", "frascot", "pgabierta", "gemaic", "gemadc", "ptianim", "ptdanim", "tuberiadr", "aguada",
    "tuberiair", "aguaia", "ldabierto", "liabierto", "glidert", "florest", "ganchoc", "gliderc", "pfabierta",
    "amarillop", "azulp", "rojop", "amarillot", "azult", "rojot", "telescopiot", "cizallat", "secuencia",
    "aencendido", "bencendido", "cencendido", "dencendido", "medallonrc", "fdapagado", "totemgt", "totemvt",
    "totemat", "tvcaido", "cabezac", "grifor", "totemac", "totemgc", "totemvc", "totemrc", "cobres", "cobret",
    "cobrec", "cobref", "medallonct", "mapast", "orbeazult", "bocaa", "picot", "llavept", "pinzat", "encendedort",
    "tilet", "herramientat", "tilec", "mechat", "raicest", "taladrot", "lapagada", "medallonpt", "cofreaa",
    "llavea1t", "llavea2t", "llavea3t", "llavea4t", "llavea5t", "lentesat", "pazulr", "dientesr", "orbenaranjat",
    "orbeverdet", "cdanimada", "mapaqt", "lunat", "gemait", "gemadt", "llavert", "astrosr", "cerrojora", "lentesrt",
    "paguar", "solt", "ganchot", "gemasr", "flautat", "relojt", "gearst", "gearsc", "llavedt", "aromt", "aroet",
    "aromc", "aroec", "rayola", "rayolb", "rayolc", "tsolr", "cant", "morast", "animarboca", "animarad", "animarai",
    "slider", "medalloncc", "medallonmc", "medallonc", "llavemt", "relojc", "kitt", "varac", "animars", "banimado",
    "flautac",
    // visited scenes, area 1
    "E101LLEGADAV", "E102TRONCOV", "E103GRADASV", "E104TORTUGAV", "E105SENDEROV", "E106TRONCOV", "E107ESTELAV",
    "E108CUEVAV", "E109ICUEVAV", "E109PUZZLEV", "E110HUBV", "E110PCOFREV", "E111GRUTAV", "E111ICOFREV", "E112AGUAV",
    "E113FONDOV", "E114PIEDRAV", "E114PUZZLEV", "E115RAICESV", "E116CARAV", "E118BALSAV", "E119TEMPLOSV",
    // visited scenes, area 2
    "E201HUBMINAV", "E202PUERTAV", "E203MINASV", "E204MINAIV", "E205MINADV", "E206ARBOLV", "E207CASCADAV",
    "E208CARRITOV", "E209BELEFANTEV", "E209ELEFANTEV", "E210GRUTAV", "E211IGRUTAV", "E212PUENTEV", "E213ALDEAV",
    "E214PIEDRAV", "E215CHOSAIV", "E216ICHOSAIV", "E217CHOSADV", "E218BAMBOOV", "E218PUERTAV", "E219ICHOSADV",
    "E220ICANASTAV", "E220PISTAV",
    // visited scenes, area 3
    "E301CAVERNAV", "E302BOTEV", "E302CHOSAV", "E302ICOFREV", "E303ICHOSAV", "E304CERROJOV", "E304ETEMPLOSV",
    "E305PUERTAIV", "E306ITEMPLOIV", "E307PUERTADV", "E308ITEMPLODV", "E309HUBAGUAV", "E310GRUTAV", "E311IGRUTAV",
    "E312FUENTEV", "E312PINTURAV", "E313PANTANOV", "E313PIEDRAV", "E314TIGREV", "E315PTIGREV", "E316REMOLINOV",
    "E317TSUMERGIDOV", "E318PUZZLEV", "E319ITEMPLOV", "E320ALTARV", "E321ICOFREV",
    // visited scenes, area 4
    "E401TEMPLOSV", "E402TDERECHAV", "E403PSOLV", "E404PLUNAV", "E405INTERIORIV", "E406INTERIORDV", "E407HUBTV",
    "E408PARBOLV", "E409CODIGOV", "E410GRADASV", "E411MIRADORV", "E411PISTAV", "E412PCENTROV", "E413HUB2V",
    "E414PATIOAV", "E414PUZZLEV", "E415IPATIOAV", "E416PATIOBV", "E417PPUERTAV", "E418ITEMPLOV", "E419CAMPANAIV",
    "E420CAMPANADV", "E421TOTEMV", "E422CAMARAV", "E422DIENTESV", "E422PISTAV", "E4232PIZQUIERDAV", "E424PATIOCV",
    "E425RUINASV", "E426CAMARAIV", "E427GEMASV",
    // visited scenes, area 5
    "E501ENTRADAV", "E502CORREDORV", "E503CERROJOV", "E504ESTATUAV", "E504PATIOAV", "E505PUERTASV", "E506ESFINGEV",
    "E507DERECHAV", "E508BOMBADV", "E509TUBERIADV", "E510IZQUIERDAV", "E511BOMBAIV", "E512TUBERIAIV", "E513CAMARADV",
    "E514LIBRODV", "E515CAMARAIV", "E517LIBRODAV", "E518COMBINACIONV", "E518LIBROIAV", "E519IZQUIERDAV",
    "E520INTERIORIV", "E521TEMPLOIV", "E522CAMARAIV", "E522ICOFREV", "E523DERECHAV", "E524INTERIORDV", "E524PUZZLEV",
    "E525TEMPLODV", "E526CAMARADV",
    // visited scenes, area 6
    "E601ENTRADAV", "E602MIRADORV", "E603HUBV", "E604PUENTEIV", "E605PUERTAV", "E605TEMPLOIV", "E606ITEMPLOV",
    "E607CATACUMBAV", "E607MORTEROV", "E608PUENTEDV", "E609CERROJOV", "E609TEMPLODV", "E610ITEMPLODV", "E611CROCAV",
    "E612TEMPLOCV", "E613ENTRADAV", "E614ITEMPLOV", "E615TEMPLOSV", "E616ITEMPLOAV", "E617ITEMPLOBV",
    "E618ITEMPLOCV", "E619ITEMPLODV", "E620MEDALLONESV", "E620PUERTAV",
    // 372-386: clues noted
    "pista01", "pista02", "pista03", "pista04", "pista05", "pista06", "pista07", "pista08", "pista09", "pista10",
    "pista11", "pista12", "pista13", "pista14", "pista15",
    // 387-392: objects and mechanisms added last
    "libretat", "templol", "desarmadort", "mallett", "tablaq", "piedrasq",
};
// clang-format on

}  // namespace

// The array's length comes from kNumCampos, so the table and the constant must change together: a
// name too many does not compile, but one too few leaves an empty name at the end. The views refer
// to string literals and stay valid for the whole run.
const std::array<std::string_view, kNumCampos>& camposGuardados() { return kCampos; }

// Names are compared whole, so "pista" is the music file while "pista01" falls through to numero,
// as do the visited flags and any name not known here.
TipoCampo tipoDe(std::string_view nombre) {
    if (nombre == "escena") return TipoCampo::escena;
    if (nombre == "idioma") return TipoCampo::idioma;
    if (nombre == "pista") return TipoCampo::pista;
    if (nombre == "vmusica" || nombre == "vsonido") return TipoCampo::volumen;
    if (nombre == "secuencia") return TipoCampo::secuencia;
    // At least one character must follow the prefix: "slot7" is a slot, the bare word "slot" is
    // not. What follows is not checked to be a number.
    if (nombre.size() > 4 && nombre.substr(0, 4) == "slot") return TipoCampo::slot;
    if (nombre == "aencendido" || nombre == "bencendido" || nombre == "cencendido" || nombre == "dencendido")
        return TipoCampo::antorcha;
    return TipoCampo::numero;
}

// The type returned here decides the form that is stored: the volumes, slots and flags start as
// numbers, the scene, language, music file and sequence as texts.
EstadoJuego::Valor valorPorDefecto(std::string_view nombre) {
    if (nombre == "escena") return std::string("EINTRO");
    if (nombre == "idioma") return std::string("en");
    if (nombre == "pista") return std::string("Audio/pista.mp3");
    if (nombre == "vmusica") return 0.6;
    if (nombre == "vsonido") return 0.9;
    if (nombre == "secuencia") return std::string();
    return 0.0;
}

// Works in two steps: every character must be one that a decimal number can contain, then the
// parser must accept the text as a whole. "12a" fails the first step; "1-2" passes it and fails
// the second.
double aNumero(std::string_view t) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    if (t.empty()) return nan;
    // from_chars also takes "inf" and "nan"; a saved value is only ever plain decimal.
    for (char c : t) {
        // The cast matters because isdigit is undefined for the negative values that a plain char
        // may hold for non-ASCII bytes.
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return nan;
    }
    double v = 0;
    // from_chars takes a range, so the view needs no terminating null, and it expects a point as
    // the decimal separator whatever the locale.
    auto [fin, err] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
    // Success alone is not enough, since the parser stops at the first character that does not
    // fit: "1.2.3" would give 1.2 with `fin` at the second point. A number out of range, such as
    // "1e999", is refused through `err`.
    if (err != std::errc() || fin != t.data() + t.size()) return nan;
    return v;
}

std::string formatoNumero(double v) {
    if (v == 0) return "0";  // also -0
    char buf[40];
    // Fourteen digits hide binary rounding, so 0.1 + 0.2 is written "0.3". Large values take an
    // exponent, 1e15 becoming "1e+15", which aNumero can read back. The longest results, like
    // "-1.2345678901234e-308" with 21 characters, fit the buffer.
    std::snprintf(buf, sizeof buf, "%.14g", v);
    return buf;
}

std::string comoTexto(const EstadoJuego::Valor& v) {
    if (const double* d = std::get_if<double>(&v)) return formatoNumero(*d);
    // The variant has two alternatives, so a value that is not a double is a string.
    return std::get<std::string>(v);
}

// The other reads all come through here. The pointer leads into the map itself: it stays good
// while other names are added or removed, shows later writes to this name, and dangles once the
// name is removed or the record emptied.
const EstadoJuego::Valor* EstadoJuego::valor(std::string_view nombre) const {
    auto it = valores_.find(nombre);
    return it == valores_.end() ? nullptr : &it->second;
}

bool EstadoJuego::tiene(std::string_view nombre) const { return valor(nombre) != nullptr; }

double EstadoJuego::numero(std::string_view nombre) const {
    const Valor* v = valor(nombre);
    // NaN rather than 0, so that a value never set is not mistaken for a flag that is set to 0.
    if (!v) return std::numeric_limits<double>::quiet_NaN();
    if (const double* d = std::get_if<double>(v)) return *d;
    return aNumero(std::get<std::string>(*v));
}

// NaN equals nothing, so a missing value needs no test of its own. For such a value !es(n, 1) is
// true but es(n, 0) is false; the two are not interchangeable.
bool EstadoJuego::es(std::string_view nombre, double v) const { return numero(nombre) == v; }

std::string EstadoJuego::texto(std::string_view nombre) const {
    const Valor* v = valor(nombre);
    // An empty result can mean a missing name or an empty text; tiene() tells them apart.
    return v ? comoTexto(*v) : std::string();
}

void EstadoJuego::fijar(std::string_view nombre, double v) {
    // The lookup comes first because emplace would leave an existing value unchanged. It also
    // spares building a key string when the name is already there. Assigning can change the stored
    // form: a loaded "1" overwritten with 0 becomes a number.
    auto it = valores_.find(nombre);
    if (it == valores_.end()) valores_.emplace(std::string(nombre), v);
    else it->second = v;
}

void EstadoJuego::fijar(std::string_view nombre, std::string v) {
    auto it = valores_.find(nombre);
    // `v` is moved in just one of the two branches, so the text is handed over without a copy.
    if (it == valores_.end()) valores_.emplace(std::string(nombre), std::move(v));
    else it->second = std::move(v);
}

void EstadoJuego::quitar(std::string_view nombre) {
    auto it = valores_.find(nombre);
    // Removing an absent name does nothing. A removed one reads as missing afterwards, not as its
    // default, until porDefecto or fijar writes it again.
    if (it != valores_.end()) valores_.erase(it);
}

void EstadoJuego::porDefecto() {
    for (std::string_view n : kCampos) {
        Valor d = valorPorDefecto(n);
        // The variant is unpacked because fijar has overloads for numbers and texts but none for a
        // Valor.
        if (const double* x = std::get_if<double>(&d)) fijar(n, *x);
        else fijar(n, std::get<std::string>(std::move(d)));
    }
}

void EstadoJuego::porDefectoSalvoIdioma() {
    // Copied before the reset, which overwrites the language: with "es" stored, the record briefly
    // holds "en" and then gets "es" back.
    std::string idioma = texto("idioma");
    // texto() cannot show whether the language was there at all. If it was missing, the default
    // from porDefecto stays instead of being replaced by an empty text.
    bool habia = tiene("idioma");
    porDefecto();
    if (habia) fijar("idioma", std::move(idioma));
}

EstadoJuego& estado() {
    // Created on the first call, so code that runs during static initialisation can already use
    // it.
    static EstadoJuego e;
    return e;
}

}  // namespace selva
