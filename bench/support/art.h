#pragma once
// Art for the benchmarks: a picture of the right size for every picture the game shows, and its "@2" form, written
// into a folder the game then reads as its asset root.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bench {

enum class Art {
    generated,  // gradients and soft edges: blending and sampling do real work, the files compress as real art does
    noise,      // every pixel random: the files do not compress, the worst case for decoding
};

// SELVA_BENCH_ART=noise picks the noise; anything else, or nothing, the generated art.
Art artFromEnvironment();
const char* artName(Art a);

struct PictureSize {
    int w = 0, h = 0;
};

// Goes to each of `screens` without art, in a process of its own (the engine remembers for the process which
// pictures are missing), notes every picture shown and its size, adds `extra`, and writes each picture and its "@2"
// form into `folder`. Returns the number of picture files written, or -1 when it failed.
int writeArt(const std::filesystem::path& folder, Art kind, const std::vector<std::string>& screens,
             const std::map<std::string, PictureSize>& extra = {});

}  // namespace bench
