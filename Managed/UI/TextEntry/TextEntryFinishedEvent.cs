using System;
using NuvraEngine.Events;

namespace NuvraEngine.UI
{
    // Raised with the field's text when editing ends.
    [Serializable]
    public class TextEntryFinishedEvent : NuvraEvent<string>
    {
        public TextEntryFinishedEvent()
        {
        }
    }
}
