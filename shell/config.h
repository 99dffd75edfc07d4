#pragma once
// The app's fixed settings: fonts, audio channels, store and link settings.
// The player's own settings (volumes, language) live in the state record instead.

#include <array>
#include <string_view>

namespace selva {

// Font family names, found through fontconfig (free substitutes are installed by the set-up command).
inline constexpr std::string_view fuente = "Mayflower Antique";      // scene messages, story pages, options
inline constexpr std::string_view fcarta = "Toms Handwriting";       // notes and the letter of the story
inline constexpr std::string_view fgill = "Gill Sans MT Condensed";  // main menu, item names, bubbles, hints

// Audio channels. The music has its own; scenes' ambient loops take fixed channels of theirs; every
// other sound takes any free channel.
inline constexpr int kCanalMusica = 20;
inline constexpr std::array<int, 7> kCanalesAmbiente = {15, 16, 17, 18, 21, 22, 23};
inline constexpr std::string_view kMusica = "Audio/pista.mp3";

// The content area and frame rate the engine runs the game at.
inline constexpr int kAnchoContenido = 480;
inline constexpr int kAltoContenido = 320;
inline constexpr int kFotogramasPorSegundo = 30;
inline constexpr double kEscalaSufijo2 = 1.6;  // "@2" pictures from this many device pixels per unit

// A game's page in the stores (neutral placeholders until the real listings exist).
struct FichaTienda {
    std::string_view idApple;
    std::string_view eanNook;
    std::string_view paqueteAndroid;
    std::array<std::string_view, 4> tiendasAndroid;
};

// This app's rating page.
inline constexpr std::string_view kIdAppleValorar = "000000000";
inline constexpr std::array<std::string_view, 3> kTiendasAndroidValorar = {"amazon", "nook", "google"};

// The two other games of the more-games screen.
inline constexpr std::array<FichaTienda, 2> kOtrosJuegos = {{
    {"000000001", "0000000000001", "com.example.juego1", {"samsung", "amazon", "google", "nook"}},
    {"000000002", "0000000000002", "com.example.juego2", {"samsung", "amazon", "google", "nook"}},
}};

// The maker's pages, opened in the system's browser.
inline constexpr std::string_view kSitioWeb = "https://www.example.com/";
inline constexpr std::string_view kTwitter = "https://twitter.com/example";
inline constexpr std::string_view kFacebook = "https://www.facebook.com/example";

}  // namespace selva
