namespace NuvraEngine.UI
{
    // One child's sizes along one axis, as a layout group reads them.
    public struct LayoutChildSize
    {
        public float Minimum;
        public float Desired;
        public float Stretch;

        public LayoutChildSize(float minimum, float desired, float stretch)
        {
            Minimum = minimum;
            Desired = desired;
            Stretch = stretch;
        }
    }
}
