// How a window's content comes on screen and leaves it; prefabs store the
// number.
public enum WindowAnimationKind
{
    None = 0,
    Fade = 1,
    DropIn = 2,
    PopIn = 3,
    DropInSmall = 4,
    LeftInRightOut = 5,
    RightInLeftOut = 6,
    LeftInCut = 7,
    RightInCut = 8,
    LeftInLeftOut = 9,
    RightInRightOut = 10,
}
