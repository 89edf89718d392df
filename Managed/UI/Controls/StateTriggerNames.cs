// The animator triggers of a control's four visual states.
using System;

namespace NuvraEngine.UI
{
    [Serializable]
    public class StateTriggerNames
    {
        [SerializeField] private string normalTrigger = "Normal";
        [SerializeField] private string highlightedTrigger = "Highlighted";
        [SerializeField] private string pressedTrigger = "Pressed";
        [SerializeField] private string disabledTrigger = "Disabled";

        public string NormalTrigger { get { return normalTrigger; } set { normalTrigger = value; } }
        public string HighlightedTrigger { get { return highlightedTrigger; } set { highlightedTrigger = value; } }
        public string PressedTrigger { get { return pressedTrigger; } set { pressedTrigger = value; } }
        public string DisabledTrigger { get { return disabledTrigger; } set { disabledTrigger = value; } }
    }
}
