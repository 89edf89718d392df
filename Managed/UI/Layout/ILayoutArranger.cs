namespace NuvraEngine.UI
{
    // A component that sets sizes or positions along one axis at a time.
    public interface ILayoutArranger
    {
        void ArrangeWidth();

        void ArrangeHeight();
    }
}
