// The answer of a message box or a dialog: 0 dismissed, 1 confirmed, 2 the
// alternative choice; dismissed is 1 when the close button closed it. A
// dialog about one thing also hands back that thing and the value chosen
// (the buy box: the goods and the count).
using System;

public class MessageHandle
{
    public int dismissed;
    public int resultCode;
    public object payload;
    public int value;
    // The box's own result callback, and what the box put into the
    // controller's slot while it was shown.
    public Action<MessageHandle> callback;
    public Action<object> slotEntry;
}
