using System;
using NuvraEngine.Events;

namespace NuvraEngine.EventSystems
{
    // The persistent callbacks of one relay entry, given the event's data.
    [Serializable]
    public class RelayCallbackEvent : NuvraEvent<BaseEventData>
    {
        public RelayCallbackEvent()
        {
        }
    }
}
