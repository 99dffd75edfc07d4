// The game's own script commands take numbers through the same checks as the engine's: one out of range makes
// the line invalid (status 2), never a conversion that overflows.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/support/juego.h"

namespace selva {
namespace {

using GuionNumeros = prueba::JuegoSinVentana;

TEST_F(GuionNumeros, OutOfRangeNumbersInTheGamesCommandsMakeTheLineInvalid) {
    ASSERT_TRUE(iniciar("en"));
    for (const char* linea :
         {"select 1e20", "select -1e20", "expect-selected 1e20", "expect-inventory 1 1e300", "expect-save 1e19 x"}) {
        SCOPED_TRACE(linea);
        EXPECT_EQ(app->script().runText(std::string(linea) + "\n", *app), 2);
    }
}

}  // namespace
}  // namespace selva
