using System;
using NuvraEngine.Events;

namespace NuvraEngine.UI
{
    // Raised with the toggle's new state.
    [Serializable]
    public class ToggleValueEvent : NuvraEvent<bool>
    {
        public ToggleValueEvent()
        {
        }
    }
}
