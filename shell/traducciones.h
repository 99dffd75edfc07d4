#pragma once

#include <string>
#include <string_view>

// The text table: every text the game shows, in English and Spanish, looked up by a fixed key.
// The texts themselves are data (shell/textos/en.txt and es.txt), built into the program.
namespace selva::traducciones {

// The text of `clave` in the current language (the state value `idioma`).
std::string texto(std::string_view clave);

// The text of `clave` in `idioma`: "es" is Spanish, any other code English. A key the language
// lacks gives the key itself, and the console says so once per language and key.
std::string texto(std::string_view idioma, std::string_view clave);

// Whether the language has a text under `clave`.
bool tiene(std::string_view idioma, std::string_view clave);

}  // namespace selva::traducciones
