#pragma once
// The saved game: reading it at start, writing it, the reset to a new game, and the steps that belong
// to a game rather than to a screen.

#include <functional>
#include <string>
#include <string_view>

namespace selva {

class EstadoJuego;

// Fills the record from "datos.txt" in the documents folder, or, when there is none, with the defaults and the
// device's language. Whatever the file lacks or cannot use comes from a whole backup "datos.txt.bak", read by the same
// rules; a file with no usable value, or none at all, gives way to that backup. A file that cannot be read (or is no
// regular file) is moved aside whole, under a name that says so. The temporary files of a write that never finished
// are removed first. Writes nothing.
void cargarestado();

// Writes the record to "datos.txt", keeping the save it replaces as "datos.txt.bak" unless that one holds fewer
// usable values than the backup (both through a temporary file flushed to the disk, so each file stays whole when a
// write fails or the power goes; the game then goes on with the record in memory and the console says so). A save
// that cannot be read just now is not written over: the next save tries again.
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
