namespace NuvraEngine.UI
{
    // A component that reports how large its rect wants to be. A value below
    // 0 means no opinion on that quantity.
    public interface ILayoutElement
    {
        void ComputeWidthInputs();

        void ComputeHeightInputs();

        float MinimumWidth { get; }

        float DesiredWidth { get; }

        float StretchWidth { get; }

        float MinimumHeight { get; }

        float DesiredHeight { get; }

        float StretchHeight { get; }

        int LayoutPrecedence { get; }
    }
}
