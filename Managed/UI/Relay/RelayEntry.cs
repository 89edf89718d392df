using System;

namespace NuvraEngine.EventSystems
{
    // One kind of event and the callbacks it runs.
    [Serializable]
    public class RelayEntry
    {
        public RelayEventKind kind = RelayEventKind.PointerClick;
        public RelayCallbackEvent callback = new RelayCallbackEvent();
    }
}
