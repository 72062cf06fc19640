#include <csignal>
#include <cstdlib>
#include <iostream>

#include "apps/brindlemark-play/Program.h"

int main(int count, char** words) {
    using namespace Tarnvale::Play;
    // When the reader of the answers goes away, the game still quits properly.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const Options options = Options::Parse({words + 1, words + count});
        if (!options.wantsHelp) return RunProgram(options, std::cin, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
        std::cout << Options::Help();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "brindlemark-play: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
