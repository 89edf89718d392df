// The GUI input event's ownership of its command name across copies.
#include "Runtime/Core/Input/InputEvent.h"

#include <gtest/gtest.h>

#include <memory>

TEST(InputEvent, FreshRecordIsNothingWithAnEmptyName)
{
    InputEvent event;
    EXPECT_EQ(InputEvent::kIgnore, event.type);
    EXPECT_STREQ("", event.GetCommandName());
    EXPECT_EQ(0.0f, event.mousePosition.x);
    EXPECT_EQ(0, event.button);
}

TEST(InputEvent, CopiesOwnTheirNames)
{
    auto source = std::make_unique<InputEvent>();
    source->type = InputEvent::kMouseDrag;
    source->keyCode = 273;
    source->SetCommandName("Copy");
    InputEvent copy(*source);
    InputEvent assigned;
    assigned.SetCommandName("Paste");
    assigned = *source;
    source.reset();
    EXPECT_STREQ("Copy", copy.GetCommandName());
    EXPECT_STREQ("Copy", assigned.GetCommandName());
    EXPECT_EQ(InputEvent::kMouseDrag, assigned.type);
    EXPECT_EQ(273, assigned.keyCode);

    // A nameless record assigned over a named one leaves no name.
    assigned = InputEvent();
    EXPECT_EQ(nullptr, assigned.commandName);

    // Self-assignment keeps the name (run under a sanitizer it would show a
    // read of freed memory).
    InputEvent& alias = copy;
    copy = alias;
    EXPECT_STREQ("Copy", copy.GetCommandName());
}
