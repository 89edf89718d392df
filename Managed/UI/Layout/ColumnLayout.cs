namespace NuvraEngine.UI
{
    // Children stacked from top to bottom.
    public class ColumnLayout : LinearLayoutBase
    {
        public override void ComputeWidthInputs()
        {
            base.ComputeWidthInputs();
            MeasureAxis(0, true);
        }

        public override void ComputeHeightInputs() { MeasureAxis(1, true); }
        public override void ArrangeWidth() { ArrangeAxis(0, true); }
        public override void ArrangeHeight() { ArrangeAxis(1, true); }
    }
}
