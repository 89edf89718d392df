// Layout components of the scenarios: an element with fixed answers, and a
// group and a self-sizer that log each pass they take part in.
using System.Collections.Generic;
using NuvraEngine.UI;

namespace NuvraEngine.UI.PlayerFixture
{
    public class FixedLayoutElement : MonoBehaviour, ILayoutElement
    {
        public static readonly List<string> passes = new List<string>();
        public float minimumWidth = -1f, desiredWidth = -1f, stretchWidth = -1f;
        public int precedence;

        public void ComputeWidthInputs() { passes.Add("w-measure " + name); }
        public void ComputeHeightInputs() { passes.Add("h-measure " + name); }
        public float MinimumWidth { get { return minimumWidth; } }
        public float DesiredWidth { get { return desiredWidth; } }
        public float StretchWidth { get { return stretchWidth; } }
        public float MinimumHeight { get { return -1f; } }
        public float DesiredHeight { get { return -1f; } }
        public float StretchHeight { get { return -1f; } }
        public int LayoutPrecedence { get { return precedence; } }
    }

    public class RecordingGroup : MonoBehaviour, ILayoutElement, ILayoutArrangerGroup
    {
        public void ComputeWidthInputs() { FixedLayoutElement.passes.Add("w-measure " + name); }
        public void ComputeHeightInputs() { FixedLayoutElement.passes.Add("h-measure " + name); }
        public float MinimumWidth { get { return -1f; } }
        public float DesiredWidth { get { return -1f; } }
        public float StretchWidth { get { return -1f; } }
        public float MinimumHeight { get { return -1f; } }
        public float DesiredHeight { get { return -1f; } }
        public float StretchHeight { get { return -1f; } }
        public int LayoutPrecedence { get { return 0; } }
        public void ArrangeWidth() { FixedLayoutElement.passes.Add("w-arrange " + name); }
        public void ArrangeHeight() { FixedLayoutElement.passes.Add("h-arrange " + name); }
    }

    public class RecordingSizer : MonoBehaviour, ILayoutSelfSizer
    {
        public void ArrangeWidth() { FixedLayoutElement.passes.Add("w-size " + name); }
        public void ArrangeHeight() { FixedLayoutElement.passes.Add("h-size " + name); }
    }
}
