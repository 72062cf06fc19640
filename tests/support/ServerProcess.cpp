/*
 * Runs the server as a child process and learns its address from the first line it prints. The
 * constructor blocks until that line or the end of output.
 */
#include "support/ServerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <stdexcept>

#include "engine/base/FileDescriptor.h"
#include "engine/host/Host.h"

namespace Tarnvale {

ServerProcess::ServerProcess(const std::string& databaseFile, std::vector<std::string> words) {
    words.insert(words.begin(),
                 {Host::AssetDirectory() + "/../bin/brindlemark-server", "--port", "0", "--db", databaseFile});
    // A program built for another processor starts only through the emulator that runs the tests.
    const std::string emulator = TEST_EMULATOR;
    if (!emulator.empty()) words.insert(words.begin(), emulator);
    // Taken only after the last insertion, which could move the strings.
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (process = fork()) < 0) throw std::runtime_error("Cannot start the server");
    if (process == 0) {
        // A test that crashes must not leave it behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The duplicate does not inherit close-on-exec, so it alone survives into the server.
        dup2(ends[1], STDOUT_FILENO);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    // While this end stayed open, a server that failed to start would leave the read below waiting
    // forever.
    close(ends[1]);

    const FileDescriptor output(ends[0]);
    std::string line;
    for (char c; read(output.Number(), &c, 1) == 1 && c != '\n';) line += c;
    // Takes the last word; without a space, npos + 1 wraps to 0 and keeps the whole line.
    address = line.substr(line.rfind(' ') + 1);
}

ServerProcess::~ServerProcess() {
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}

}  // namespace Tarnvale
