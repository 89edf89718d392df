// The answer of one message box: 0 dismissed, 1 confirmed, 2 the
// alternative choice; dismissed is 1 when the dismiss button closed it.
using System;

public class MessageHandle
{
    public int dismissed;
    public int resultCode;
    // The box's own result callback, and what the box put into the
    // controller's slot while it was shown.
    public Action<MessageHandle> callback;
    public Action<object> slotEntry;
}
