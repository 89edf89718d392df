using System;
using NuvraEngine.Events;

namespace NuvraEngine.UI
{
    // Raised with a scroll area's normalized position.
    [Serializable]
    public class ScrollAreaEvent : NuvraEvent<Vector2>
    {
        public ScrollAreaEvent()
        {
        }
    }
}
