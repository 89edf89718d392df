namespace NuvraEngine
{
    // What a layout would record about the rectangles it drives. Nothing is
    // recorded: the engine keeps no driven state.
    public struct DrivenRectTransformTracker
    {
        public void TrackDriven(Object driver, RectTransform rectTransform, DrivenTransformProperties drivenProperties)
        {
        }

        public void ClearTracked()
        {
        }
    }
}
