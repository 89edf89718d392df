using System;
using NuvraEngine.Events;

namespace NuvraEngine.UI
{
    [Serializable]
    public class PushButtonClickEvent : NuvraEvent
    {
    }
}
