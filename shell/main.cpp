/*
 * Registers the script commands before the engine runs; run's result becomes the exit code.
 */
#include "engine/App.h"
#include "shell/arranque.h"

int main(int argc, char** argv) {
    eng::App app(selva::ajustesApp());
    selva::registrarComandos(app.script());
    return app.run(argc, argv, selva::arrancar);
}
