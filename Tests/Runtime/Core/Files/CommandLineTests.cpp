// Command-line flags and values.
#include "Runtime/Core/Files/CommandLine.h"

#include <gtest/gtest.h>

// Installs argument lists with SetCommandLine and queries the flags, values and session kind
// derived from them. Each call replaces the list before it, so later checks see only the newest
// arguments.
TEST(CommandLine, FlagsIgnoreCaseAndDeriveSessionKind)
{
    const char* plain[] = { "player", "-window" };
    SetCommandLine(2, plain);
    EXPECT_TRUE(IsInteractiveSession());
    EXPECT_FALSE(HasCommandLineFlag("batchmode"));

    const char* batch[] = { "player", "-BatchMode" };
    SetCommandLine(2, batch);
    EXPECT_TRUE(HasCommandLineFlag("batchmode"));
    EXPECT_TRUE(IsBatchmode());
    EXPECT_FALSE(IsAutomated());
    EXPECT_FALSE(IsInteractiveSession());

    const char* automated[] = { "player", "batchmode", "-automated" };
    SetCommandLine(3, automated);
    EXPECT_FALSE(IsBatchmode()); // no leading "-"
    // Either flag alone ends the interactive session; here it is the automated one, without batch
    // mode.
    EXPECT_TRUE(IsAutomated());
    EXPECT_FALSE(IsInteractiveSession());
}

TEST(CommandLine, ValuesRunToTheNextFlag)
{
    const char* arguments[] = { "player", "-x", "a", "b", "-y", "c", "-X", "d" };
    SetCommandLine(8, arguments);
    // Values stop at "-y", and the later "-X" does not add its "d" to them.
    EXPECT_EQ(GetCommandLineValues("x"), (std::vector<std::string> { "a", "b" }));
    EXPECT_EQ(GetFirstCommandLineValue("y"), "c");
    EXPECT_EQ(GetFirstCommandLineValue("z"), "");
    EXPECT_TRUE(GetCommandLineValues("missing").empty());
}
