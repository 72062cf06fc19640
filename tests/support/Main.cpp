/*
 * Runs the tests with the log check installed beforehand.
 */
#include <gmock/gmock.h>

#include "support/TestLog.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Tarnvale::TestLog::Install();
    return RUN_ALL_TESTS();
}
