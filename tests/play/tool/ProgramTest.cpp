/*
 * Tests the play program from outside, as a process run by bash in a temporary directory, and once
 * from inside through RunProgram with string streams. The shell scripts leave their output in
 * files of that directory, which the tests read back afterwards. Success or failure is judged by
 * the exit code, or by the returned bool.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>

#include "apps/brindlemark-play/Program.h"
#include "engine/assets/Json.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "support/TempDirectory.h"
#include "support/TestLog.h"

namespace Tarnvale::Play {
namespace {

using testing::HasSubstr;

class PlayProgramTest : public testing::Test {
protected:
    // Runs a shell script in the directory, with the program as $play, and answers its exit code.
    int Shell(const std::string& script) {
        // The script changes to its own directory first, so relative names in it mean files that
        // the test can read through "directory".
        directory.Write("test.sh", "cd \"$(dirname \"$0\")\"; play=$1\n" + script);
        const std::string program = Host::AssetDirectory() + "/../bin/brindlemark-play";
        // std::system returns a wait status, from which WEXITSTATUS takes the exit code of bash,
        // that is, of the script's last command.
        const int status = std::system(("bash '" + directory.PathOf("test.sh") + "' '" + program + "'").c_str());
        return WEXITSTATUS(status);
    }

    TempDirectory directory;
};

TEST_F(PlayProgramTest, AnswersEachLineOfAPipeBeforeTheNextAndGoesOnAfterAFailure) {
    // Opening a named pipe blocks until its other end is opened, so the program runs in the
    // background and both sides open "commands" before "answers". Each answer is read before the
    // next command is written, for at most 120 seconds. Closing descriptor 3 ends the input, and
    // "wait" passes on the program's exit code.
    const int exitCode = Shell(R"(
        mkfifo commands answers
        "$play" <commands >answers & exec 3>commands 4<answers
        echo dance >&3; read -r -t 120 answer <&4; echo "$answer" >first
        echo screen >&3; read -r -t 120 answer <&4; echo "$answer" >second
        exec 3>&-; wait $!)");

    EXPECT_EQ(Json::Parse(directory.Read("first"))["ok"], false);
    EXPECT_TRUE(Json::Parse(directory.Read("second"))["items"].IsArray());
    // One failed line is enough for exit code 1, although the line after it succeeded.
    EXPECT_EQ(exitCode, 1);
}

TEST_F(PlayProgramTest, TwoRunsShowTheSameUserIdButShareNoSecret) {
    directory.Write("script", "enter\nopen SettingsMenu\nwait 1\nscreen\nsave\n");
    // Each run has its own data directory, and "|| exit" ends the loop with the code of the first
    // run that fails.
    ASSERT_EQ(Shell(R"(for run in 1 2; do "$play" --data-dir data$run script >answers$run 2>log || exit; done)"), 0);

    EXPECT_THAT(directory.Read("answers1"), testing::ContainsRegex("UID:[0-9a-f]{16}"));
    // The answers agree to the byte, while the user and account files compared below must differ.
    EXPECT_EQ(directory.Read("answers1"), directory.Read("answers2"));
    EXPECT_NE(directory.Read("data1/user.json"), directory.Read("data2/user.json"));
    EXPECT_NE(directory.Read("data1/account.json"), directory.Read("data2/account.json"));
}

TEST_F(PlayProgramTest, AnErrorInTheLogFailsTheRunEvenInTheQuitAtTheEndOfInput) {
    const auto runLogging = [](Log::Level level) {
        Options options;
        // The message is logged only on quit, after the single input line has been carried out, so
        // the result has to take in the log of the quit as well.
        options.setup.startGame = [level] {
            Engine& engine = Engine::Current();
            engine.OnQuit().Subscribe(engine.UntilEnded(), [level] { Log::Write(level, "last words"); });
        };
        std::istringstream input("wait 1\n");
        std::ostringstream output;
        return RunProgram(options, input, output);
    };
    EXPECT_TRUE(runLogging(Log::Level::Warning));
    EXPECT_FALSE(runLogging(Log::Level::Error));
    EXPECT_TRUE(TestLog::TakeError("last words"));
}

TEST_F(PlayProgramTest, ABadCommandLineGivesOneLineAndFails) {
    const std::pair<std::string, const char*> cases[] = {
        {"--fast", "Unknown option --fast"},
        {"--seed -1", "--seed needs"},
        {"--now tomorrow", "--now needs"},
        {"--data-dir", "--data-dir needs"},
        {"missing.play", "Cannot read missing.play"},
        {".", "Cannot read ."},
        {"--demo nowhere", "the demonstrations are analytics, remote-config, rate-us, backend, cloud, sandbox"},
        {"--demo", "--demo needs"},
    };
    for (const auto& [arguments, error] : cases) {
        // The input is empty, so the exit code 1 comes from the arguments alone.
        EXPECT_EQ(Shell("\"$play\" " + arguments + " </dev/null 2>errors"), 1) << arguments;
        EXPECT_THAT(directory.Read("errors"), HasSubstr(error));
    }
}

}  // namespace
}  // namespace Tarnvale::Play
