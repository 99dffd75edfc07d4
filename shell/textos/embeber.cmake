# Writes SALIDA, a C++ unit holding the bytes of INGLES and ESPANOL, so the game needs no text file at run time.
# Run as: cmake -DINGLES=en.txt -DESPANOL=es.txt -DSALIDA=out.cpp -P embeber.cmake

function(como_bytes archivo variable)
  file(READ "${archivo}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  set(${variable} "${bytes}" PARENT_SCOPE)
endfunction()

como_bytes("${INGLES}" bytes_en)
como_bytes("${ESPANOL}" bytes_es)

file(WRITE "${SALIDA}.tmp" "// Generated from shell/textos/*.txt at build time; edit those files instead.
#include \"shell/textos/embebidos.h\"

namespace selva::traducciones::textos {
namespace {
const char en[] = {${bytes_en} '\\0'};
const char es[] = {${bytes_es} '\\0'};
}  // namespace

std::string_view ingles() { return {en, sizeof en - 1}; }
std::string_view espanol() { return {es, sizeof es - 1}; }

}  // namespace selva::traducciones::textos
")
file(COPY_FILE "${SALIDA}.tmp" "${SALIDA}" ONLY_IF_DIFFERENT)
file(REMOVE "${SALIDA}.tmp")
