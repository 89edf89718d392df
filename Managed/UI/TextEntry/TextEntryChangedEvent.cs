using System;
using NuvraEngine.Events;

namespace NuvraEngine.UI
{
    // Raised with the field's text after every change.
    [Serializable]
    public class TextEntryChangedEvent : NuvraEvent<string>
    {
        public TextEntryChangedEvent()
        {
        }
    }
}
