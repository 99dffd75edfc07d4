#pragma once
// The saved game: reading it at start, writing it, the reset to a new game, and the steps that belong
// to a game rather than to a screen.

#include <functional>
#include <string>
#include <string_view>

namespace selva {

class EstadoJuego;

// Fills the record from "datos.txt" in the documents folder and its backup "datos.txt.bak", value by value: the
// save's where it can use it, else the backup's (whole or cut, read by the same rules), else the default (the
// device's language for `idioma`); the console says how many came from each. With neither file, a new game in the
// device's language. A file that cannot be read (or is no regular file) is moved aside whole, under a name that says
// so; one that is busy is waited for a moment, then left unread and never written over unseen. The old temporary
// files of writes that never finished are removed first, and an unusable documents folder is named. Writes nothing.
void cargarestado();

// Writes the record to "datos.txt", keeping the save it replaces as "datos.txt.bak" when it holds every value the
// backup holds (both through a temporary file flushed to the disk, so each file stays whole when a write fails or the
// power goes; the game then goes on with the record in memory and the console says so). A file is replaced only by a
// game that holds what it held: one that start-up could not read, or that holds a value for which the game has only
// a default of its start, is moved aside whole first. A save that cannot be read just now is not written over: the
// next save tries again.
void salvar();

// Writes the save file whenever the app is suspended or about to exit.
void instalarGuardadoAlSalir();

// Resets every saved value but the language to a new game, empties the inventory, cancels the pending
// game steps, and writes the file. The volumes are not applied to the audio.
void reiniciarjuego();

// Runs paso after ms even if the screen that asked for it was left meanwhile; a reset cancels it first.
// For the delayed steps that change the record (a clue noted some seconds after a touch). The app may never come
// back from a suspend, so the file written then already holds what the step gives: `registro` does to a copy of the
// record what paso will do to the record. The running game is left as it is, and the step happens at its own time
// after a resume. An exit carries it out at once, before the record is written.
void pasoDeJuego(int ms, std::function<void()> paso, std::function<void(EstadoJuego&)> registro = {});

// The language the game takes from a device's language code: "es" exactly gives "es", anything else "en".
std::string idiomaDeDispositivo(std::string_view codigo);

}  // namespace selva
