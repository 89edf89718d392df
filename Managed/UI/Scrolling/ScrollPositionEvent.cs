using System;
using NuvraEngine.Events;

namespace NuvraEngine.UI
{
    // Raised with a scroll position bar's new (stepped) position.
    [Serializable]
    public class ScrollPositionEvent : NuvraEvent<float>
    {
        public ScrollPositionEvent()
        {
        }
    }
}
