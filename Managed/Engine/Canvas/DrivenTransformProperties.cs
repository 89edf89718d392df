using System;

namespace NuvraEngine
{
    // Which of a rectangle's values another object drives. The engine keeps
    // no driven state, so a rectangle always reports None.
    [Flags]
    public enum DrivenTransformProperties
    {
        None = 0,
        AnchoredPositionX = 1 << 1,
        AnchoredPositionY = 1 << 2,
        AnchorMinX = 1 << 3,
        AnchorMinY = 1 << 4,
        AnchorMaxX = 1 << 5,
        AnchorMaxY = 1 << 6,
        SizeDeltaX = 1 << 7,
        SizeDeltaY = 1 << 8,
        PivotX = 1 << 9,
        PivotY = 1 << 10,
        All = ~0
    }
}
