/*
 * Bakes one sound: reads the score and its instruments, mixes them down and writes a WAV file, or
 * reports the error and exits with a failure code.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <exception>

#include "bake/sound/mixdown.h"
#include "bake/sound/score.h"
#include "bake/sound/wav.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: plinkett-bake-sound INSTRUMENTS.toml SOUND.toml OUTPUT.wav\n");
        return EXIT_FAILURE;
    }
    const char *instruments = argv[1], *sound = argv[2], *output = argv[3];
    try {
        // The mix is complete before WriteWav is called, so a sound that fails a check does not
        // touch the output.
        bake::WriteWav(output, bake::MixDown(bake::ReadScore(sound, instruments)));
    } catch (const std::exception& error) {
        fmt::print(stderr, "cannot bake {}: {}\n", sound, error.what());
        return EXIT_FAILURE;
    }
}
