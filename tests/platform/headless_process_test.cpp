// The random generator, the command line, message boxes and the end.
#include <set>
#include <vector>

#include "platform/clock.h"
#include "platform/headless_fixture.h"
#include "platform/process.h"
#include "platform/random.h"

namespace platform {
namespace {

using namespace headless;

// Checks the process-wide services of the headless platform: random numbers, command line, message
// boxes and the end of the program. Draw collects successive values so that whole sequences can be
// compared, and a Reset in mid-test returns the generator to its starting point.
std::vector<float> Draw(int n) {
    std::vector<float> values;
    for (int i = 0; i < n; ++i) values.push_back(Rnd());
    return values;
}

TEST_F(HeadlessTest, RandomIsReproducibleAfterResetAndStaysBelowOne) {
    const std::vector<float> first = Draw(1000);
    Reset();
    EXPECT_EQ(Draw(1000), first);
    for (float r : first) {
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 1.0f);
    }
    // Leaves room for a few equal floats among 1000 but not for a short cycle.
    EXPECT_GT(std::set<float>(first.begin(), first.end()).size(), 990u);
}

TEST_F(HeadlessTest, TwoReseedsInTheSameMillisecondGiveDifferentSequences) {
    // The clock stands still from here, so a seed taken from the time alone would repeat the
    // sequence.
    SetClock(1234);
    Randomize();
    const std::vector<float> first = Draw(8);
    Randomize();
    EXPECT_NE(Draw(8), first);
    EXPECT_EQ(RandomizeCount(), 2);
}

TEST_F(HeadlessTest, ScriptedValuesComeFirst) {
    const std::vector<float> unscripted = Draw(2);
    Reset();
    ScriptRandom({0.5f, 0.0f});
    // Scripted values use up none of the generator's own: its first two follow unchanged.
    EXPECT_EQ(Draw(4), (std::vector<float>{0.5f, 0.0f, unscripted[0], unscripted[1]}));
}

TEST_F(HeadlessTest, StartUpJoinsTheArgumentsUnlessATestSetTheLine) {
    char program[] = "vpq", a[] = "any", b[] = "answer";
    char* argv[] = {program, a, b, nullptr};
    StartUp(3, argv);
    EXPECT_EQ(CommandLine(), "any answer");

    Reset();
    // An empty line still counts as set, so StartUp must not replace it with the arguments.
    SetCommandLine("");
    StartUp(3, argv);
    EXPECT_EQ(CommandLine(), "");
}

TEST_F(HeadlessTest, MessageBoxesAreLoggedAndTheEndIsAnExceptionOutsideStdException) {
    MessageBox("Error in SetWindowRgn");
    EXPECT_EQ(MessageBoxes(), (std::vector<std::string>{"Error in SetWindowRgn"}));
    try {
        EndProcess(3);
    } catch (const std::exception&) {
        FAIL() << "a tolerant step would swallow the end";
    } catch (const ProcessEnded& ended) {
        EXPECT_EQ(ended.code, 3);
    }
}

}  // namespace
}  // namespace platform
