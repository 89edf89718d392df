namespace NuvraEngine.UI
{
    // Children side by side from left to right.
    public class RowLayout : LinearLayoutBase
    {
        public override void ComputeWidthInputs()
        {
            base.ComputeWidthInputs();
            MeasureAxis(0, false);
        }

        public override void ComputeHeightInputs() { MeasureAxis(1, false); }
        public override void ArrangeWidth() { ArrangeAxis(0, false); }
        public override void ArrangeHeight() { ArrangeAxis(1, false); }
    }
}
