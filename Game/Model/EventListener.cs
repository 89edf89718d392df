// One registration on the event bus: an event id, a name and the callback
// that raising that pair calls with the id.
using System;

public class EventListener
{
    public readonly int eventId;
    public readonly string name;
    public readonly Action<int> callback;

    public EventListener(int eventId, string name, Action<int> callback)
    {
        this.eventId = eventId;
        this.name = name;
        this.callback = callback;
    }

    public bool Matches(int id, string eventName)
    {
        return eventId == id && string.Equals(name, eventName, StringComparison.Ordinal);
    }
}
