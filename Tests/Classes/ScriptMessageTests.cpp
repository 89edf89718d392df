// Messages from native code to named script objects, delivered once per frame
// by the player loop in arrival order.
#include "Tests/Classes/Support/ShellHarness.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include "Platform/iOS/ScriptMessageQueue.h"

#include <gtest/gtest.h>

#include <thread>

using ShellTestSupport::ShellHarness;

// Queues messages for named script objects and ticks the shell to see when and how they reach the
// recording engine. Queueing only stores a message; the engine's frame asks the shell to dispatch,
// which looks up the object and its method and either records a delivery or logs why there was
// none. The queue count tells whether a message was consumed, and the last test uses the queue and
// the depth check without a shell.
TEST(ScriptMessages, QueuedMessagesArriveInOrderInTheNextFrame)
{
    ShellHarness shell;
    shell.engine.objects["AndroidSDKManager"] = {"OnGetMessage"};
    ASSERT_TRUE(shell.start());
    QueueScriptSendMessage("AndroidSDKManager", "OnGetMessage", "{\"head\":1}");
    // Joining before the tick fixes the arrival order, so the message from the second thread must
    // come second.
    std::thread other([] { QueueScriptSendMessage("AndroidSDKManager", "OnGetMessage", ""); });
    other.join();
    EXPECT_TRUE(shell.engine.delivered.empty());
    shell.tick(1);
    ASSERT_EQ(shell.engine.delivered.size(), 2u);
    EXPECT_EQ(shell.engine.delivered[0].argument.text, "{\"head\":1}");
    EXPECT_EQ(shell.engine.delivered[0].argument.kind, 4);
    EXPECT_EQ(shell.engine.delivered[0].argument.intValue, -1);
    EXPECT_EQ(shell.engine.delivered[1].argument.text, "");
    EXPECT_EQ(GetQueuedScriptMessageCount(), 0);
    // A second frame with nothing queued shows that a delivered message is not sent again.
    shell.tick(1);
    EXPECT_EQ(shell.engine.delivered.size(), 2u);
}

TEST(ScriptMessages, MissingObjectOrReceiverPrintsAndDropsTheMessage)
{
    ShellHarness shell;
    shell.engine.objects["Hud"] = {"Show"};
    ASSERT_TRUE(shell.start());
    LogCapture log;
    QueueScriptSendMessage("Inactive", "Show", "x");
    QueueScriptSendMessage("Hud", "Hide", "x");
    // A null object name is reported as an empty one, hence the two spaces in the log text
    // expected below.
    QueueScriptSendMessage(nullptr, "Show", "x");
    shell.tick(1);
    EXPECT_TRUE(log.Contains("SendMessage: object Inactive not found!\n"));
    EXPECT_TRUE(log.Contains("SendMessage: object Hud does not have receiver for function Hide!\n"));
    EXPECT_TRUE(log.Contains("SendMessage: object  not found!\n"));
    EXPECT_TRUE(shell.engine.delivered.empty());
    EXPECT_EQ(GetQueuedScriptMessageCount(), 0);
}

TEST(ScriptMessages, MessageQueuedByAReceiverIsDeliveredInTheSameFrame)
{
    ShellHarness shell;
    shell.engine.objects["A"] = {"Ping"};
    shell.engine.objects["B"] = {"Pong"};
    shell.engine.onDeliver = [](const ShellTestSupport::RecordedMessage& m) {
        if (m.object == "A")
            QueueScriptSendMessage("B", "Pong", "back");
    };
    ASSERT_TRUE(shell.start());
    QueueScriptSendMessage("A", "Ping", "go");
    // Read just before the tick, so frames run during the start do not count.
    const int loops = shell.engine.loops;
    shell.tick(1);
    EXPECT_EQ(shell.engine.loops, loops + 1);
    ASSERT_EQ(shell.engine.delivered.size(), 2u);
    EXPECT_EQ(shell.engine.delivered[1].object, "B");
}

TEST(ScriptMessages, NullTextIsRefusedAndDeepArgumentsAreBeyondTheLimit)
{
    LogCapture log;
    QueueScriptSendMessage("A", "B", nullptr);
    EXPECT_EQ(GetQueuedScriptMessageCount(), 0);
    EXPECT_TRUE(log.Contains("must not be null"));

    ScriptMessageArgument leaf;
    leaf.kind = 2;
    ScriptMessageArgument nested = leaf;
    // Nine arrays around the leaf make ten levels, the deepest still accepted; one more array
    // makes eleven.
    for (int depth = 2; depth <= 10; ++depth)
    {
        ScriptMessageArgument array;
        array.kind = 5;
        array.elements.push_back(nested);
        nested = array;
    }
    EXPECT_TRUE(IsScriptArgumentWithinDepth(nested)); // ten levels
    ScriptMessageArgument deeper;
    deeper.kind = 5;
    deeper.elements.push_back(nested);
    EXPECT_FALSE(IsScriptArgumentWithinDepth(deeper));
}
