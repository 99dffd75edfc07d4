#pragma once

#include <string_view>

// The raw text files of the table, built into the program from shell/textos/*.txt.
namespace selva::traducciones::textos {

std::string_view ingles();
std::string_view espanol();

}  // namespace selva::traducciones::textos
