using System;
using NuvraEngine.Events;

namespace NuvraEngine.UI
{
    // Raised with a slider's new value.
    [Serializable]
    public class SliderValueEvent : NuvraEvent<float>
    {
        public SliderValueEvent()
        {
        }
    }
}
