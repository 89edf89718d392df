// Numbering of the built-in messages, conflicting definitions, and the
// forwarder merge and support matrix of the message handler.
#include <gtest/gtest.h>

#include "Runtime/Core/Objects/MessageHandler.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <string>
#include <vector>

namespace MessageHandlerTests
{
// Filled by the log callback, which is a plain function and so needs storage it can reach without
// an argument.
std::vector<std::string>& Errors()
{
    static std::vector<std::string> s_Errors;
    return s_Errors;
}

void CaptureErrors(const char* message, const char*, int logType)
{
    // Other log types are dropped, so tests can compare the number of entries exactly.
    if (logType == kLogTypeError)
        Errors().push_back(message);
}

// Captures errors for the length of a scope. The list is emptied on entry and not on exit, and the
// callback is removed at the end so that later tests do not write to it.
struct ScopedErrorCapture
{
    ScopedErrorCapture() { Errors().clear(); SetLogCallback(CaptureErrors, true); }
    ~ScopedErrorCapture() { SetLogCallback(nullptr, false); }
};

// Collects the handler calls in the order they happen, so a test can tell which handler ran and
// also that none did.
std::vector<std::string>& Calls()
{
    static std::vector<std::string> s_Calls;
    return s_Calls;
}

// The handlers use neither the receiver nor the data, which is why the tests can send messages to
// a null object.
void BaseHandler(void*, int, MessageData&) { Calls().push_back("base"); }
void OwnHandler(void*, int, MessageData&) { Calls().push_back("own"); }
void GenericHandler(void*, int index, MessageData&) { Calls().push_back("generic:" + std::to_string(index)); }
// The class agrees to every message, so a message refused for it was refused by the handler's own
// tables.
bool AlwaysHandles(void*, int, MessageData&) { return true; }

struct NumberingCase
{
    const char* name;
    int index;
};

// The body below runs once per case, each time with a fresh handler numbering the same global
// identifiers.
class MessageNumbering : public ::testing::TestWithParam<NumberingCase> {};

TEST_P(MessageNumbering, GivesEachMessageItsIndexByName)
{
    MessageHandler handler;
    handler.Initialize();
    EXPECT_EQ(handler.GetMessageCount(), 59);
    const NumberingCase& c = GetParam();
    EXPECT_EQ(handler.MessageNameToIndex(c.name), c.index);
    const MessageIdentifier* identifier = FindMessageIdentifier(c.name);
    ASSERT_NE(identifier, nullptr);
    // Initialize also writes the number into the identifier. Code that holds an identifier can
    // then use its messageID directly, without a search by name.
    EXPECT_EQ(identifier->messageID, c.index);
    // A message with -1 is known by name but has no number, so there is no entry to read its name
    // from.
    if (c.index >= 0)
    {
        EXPECT_STREQ(handler.GetMessageName(c.index), c.name);
    }
}

// Numbers 0 and 58 are the two ends of the 59 messages, and the numbers of these cases follow the
// alphabetical order of the names. The name of each case becomes part of the test name, which
// Google Test requires to be unique.
INSTANTIATE_TEST_SUITE_P(Builtin, MessageNumbering,
    ::testing::Values(NumberingCase { "ForceRecreateCollider", 0 }, NumberingCase { "OnAnimatorIK", 1 },
        NumberingCase { "OnCollisionEnter2D", 12 }, NumberingCase { "OnTransformChanged", 46 },
        NumberingCase { "OnWillRenderObject", 55 }, NumberingCase { "ShiftLightmapIndex", 58 },
        NumberingCase { "OnDestroyedComponent", -1 }),
    [](const ::testing::TestParamInfo<NumberingCase>& info) { return std::string(info.param.name); });

TEST(MessageHandler, ConflictingDefinitionsKeepTheFirst)
{
    ScopedErrorCapture capture;
    // An identifier enters the global list when it is constructed, so both have to exist before
    // Initialize goes through that list. This one disagrees in the parameter, the next in the
    // options.
    MessageIdentifier otherParameter("OnLevelWasLoaded", MessageIdentifier::kSendToScripts, kMessageParameterNone);
    MessageIdentifier otherOptions("OnLayersChanged", MessageIdentifier::kSendToScripts, kMessageParameterNone);
    MessageHandler handler;
    handler.Initialize();

    // An assertion, since the lines below read both entries by index.
    ASSERT_EQ(Errors().size(), 2u);
    EXPECT_EQ(Errors()[1], "There are conflicting options of the message: OnLayersChanged");
    EXPECT_EQ(Errors()[0], "There are conflicting definitions of the message: OnLevelWasLoaded. The parameter of one "
                           "message has to be the same across all definitions of that message.");
    const int index = handler.MessageNameToIndex("OnLevelWasLoaded");
    EXPECT_EQ(handler.GetMessageParameterClassID(index), kMessageParameterInt);
    // The later definition shares the number all the same.
    EXPECT_EQ(otherParameter.messageID, index);
    // Repeated definitions take no number of their own, so the count stays the same as without
    // them.
    EXPECT_EQ(handler.GetMessageCount(), 59);
}

TEST(MessageHandler, IdentifierLeavesTheListWhenDestroyed)
{
    // The built-in messages are in the list already, so sizes are compared with this starting
    // value.
    const size_t before = GetMessageIdentifierList().size();
    {
        MessageIdentifier temporary("TemporaryMessage", 0);
        EXPECT_EQ(GetMessageIdentifierList().size(), before + 1);
        // A copy is not entered into the list. It is destroyed before the original, and that must
        // not remove an entry either.
        MessageIdentifier copy(temporary);
        EXPECT_EQ(GetMessageIdentifierList().size(), before + 1);
    }
    EXPECT_EQ(GetMessageIdentifierList().size(), before);
}

class MessageTables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Calls().clear();
        // Numbers come first: the registrations below use the messageID that Initialize gives each
        // identifier.
        handler.Initialize();
        // Class 1 has its own OnTransformChanged; 2 is its base with
        // OnLayersChanged; 3 derives from 2 and registers nothing; 4 has
        // only a generic handler (as the script component class).
        forwarders.resize(5);
        // The last argument is the handler's parameter type. It has to match that of the message:
        // 0 here for no parameter, an int for OnTransformChanged.
        forwarders[2].RegisterMessageCallback(kOnLayersChanged.messageID, BaseHandler, 0);
        forwarders[2].RegisterMessageCallback(kOnTransformChanged.messageID, BaseHandler, kMessageParameterInt);
        forwarders[1].RegisterMessageCallback(kOnTransformChanged.messageID, OwnHandler, kMessageParameterInt);
        forwarders[4].RegisterAllMessagesHandler(GenericHandler, AlwaysHandles);
        // Merging only fills gaps. Class 1 keeps its own OnTransformChanged and gains
        // OnLayersChanged, while class 3 takes over both from its base.
        forwarders[1].AddBaseMessages(forwarders[2]);
        forwarders[3].AddBaseMessages(forwarders[2]);
    }

    MessageHandler handler;
    MessageForwarders forwarders;
};

TEST_F(MessageTables, ClassInheritsBaseHandlersItLacks)
{
    handler.InitializeClass(forwarders);
    EXPECT_TRUE(handler.HasSupport(3, kOnTransformChanged.messageID));
    EXPECT_TRUE(handler.HasSupport(1, kOnLayersChanged.messageID));
    // Class 0 has an entry in the table but no handlers and no base.
    EXPECT_FALSE(handler.HasSupport(0, kOnTransformChanged.messageID));

    MessageData data;
    handler.HandleMessage(nullptr, 1, kOnTransformChanged.messageID, data);
    handler.HandleMessage(nullptr, 3, kOnTransformChanged.messageID, data);
    // Class 1 answers with its own handler, class 3 with the one it inherited.
    EXPECT_EQ(Calls(), (std::vector<std::string> { "own", "base" }));
}

TEST_F(MessageTables, GenericHandlerTakesOnlyMessagesSentToScripts)
{
    handler.InitializeClass(forwarders);
    EXPECT_TRUE(handler.HasSupport(4, kOnTriggerEnter.messageID));
    // OnTransformChanged is not sent to scripts, so the generic handler does not receive it, even
    // though its own check would accept it.
    EXPECT_FALSE(handler.HasSupport(4, kOnTransformChanged.messageID));
    EXPECT_TRUE(handler.WillHandleMessage(nullptr, 4, kOnTriggerEnter.messageID));
    MessageData data;
    handler.HandleMessage(nullptr, 4, kOnTriggerEnter.messageID, data);
    // One function serves many messages, so it is given the number of the message to tell them
    // apart.
    EXPECT_EQ(Calls(), (std::vector<std::string> { "generic:" + std::to_string(kOnTriggerEnter.messageID) }));
}

TEST_F(MessageTables, HandlerWithAnotherParameterTypeIsReportedAndNeverCalled)
{
    ScopedErrorCapture capture;
    // This replaces the handler class 3 took from its base, with a float parameter where the
    // message has none.
    forwarders[3].RegisterMessageCallback(kOnLayersChanged.messageID, OwnHandler, kMessageParameterFloat);
    handler.InitializeClass(forwarders);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "The message: OnLayersChanged in the class with classID: 3 uses a parameter type that is "
                           "different from the message's parameter type: 100002 != 0.");
    // The mismatch costs class 3 the message altogether. It does not fall back to the handler of
    // class 2, which would have fitted.
    EXPECT_FALSE(handler.HasSupport(3, kOnLayersChanged.messageID));
    MessageData data;
    handler.HandleMessage(nullptr, 3, kOnLayersChanged.messageID, data);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(MessageTables, ClassIdsOutsideTheTableAreNotSupported)
{
    handler.InitializeClass(forwarders);
    // The table has five classes, 0 to 4, so -1 and 5 are the nearest ids outside it and the
    // others lie far beyond.
    for (int classID : { -1, 5, 4095, 1 << 20 })
        EXPECT_FALSE(handler.HasSupport(classID, kOnTransformChanged.messageID)) << classID;
    // The valid message numbers end at 58. The value -1 is what an unnumbered message has, so it
    // can reach this call in normal use.
    EXPECT_FALSE(handler.HasSupport(1, 59));
    EXPECT_FALSE(handler.HasSupport(1, -1));
}
}
