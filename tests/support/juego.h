// The real game started headless in a data folder of its own, as the game's unit tests drive it: touches, frames,
// screen changes and script lines, and what the audio record and the console show afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"

namespace selva::prueba {

class JuegoSinVentana : public ::testing::Test {
protected:
    std::filesystem::path dir;  // the data folder: fresh for every test, removed after it
    std::unique_ptr<eng::App> app;

    void SetUp() override;
    void TearDown() override;

    // Starts the game headless in `dir`, with the shell's script commands; an empty lang is the system's.
    [[nodiscard]] bool iniciar(const std::string& lang = "");

    void esperar(double ms) { app->advance(ms); }
    // One touch phase at (x, y), then one frame.
    void fase(eng::Phase p, float x, float y);
    // A touch that begins at (x, y) and ends there, a frame after each phase.
    void tocar(float x, float y);
    void tocar(float x, float y, int veces);
    // Into screen id by the manager's default change, 600 ms on, where the change is over.
    void ir(const char* id);
    // Runs script lines; true when every expectation held, else the test fails here with the lines. The run ends
    // with the exit notice, as a script does.
    bool guion(const std::string& texto);
    // Entries of the audio record so far: a mark for vecesSonado.
    static std::size_t ahora();

    // Whether a console line printed since the last look contains s.
    static bool consolaTiene(const std::string& s);
    // How many times a sound began since `desde` entries of the audio record.
    static int vecesSonado(const std::string& archivo, std::size_t desde = 0);
};

// A whole file as bytes ("" when there is none), and a file written with exactly these bytes.
std::string leerArchivo(const std::filesystem::path& p);
void escribirArchivo(const std::filesystem::path& p, const std::string& bytes);

}  // namespace selva::prueba
