// A screen the game has locked takes no player's tap: the road locks it
// between its last step and the mission's awards (its completion plays,
// then the awards come over it). The gallery's taps reach a control
// without the screen's touch, so its taps on the road wait for the lock
// to go as a player's finger would: a leave pressed under the lock left
// its question standing beneath the awards and the leave window that
// came after them.
using NuvraEngine;

public partial class WindowGalleryDriver
{
    private static bool ScreenLocked()
    {
        MaskWindow mask = MaskWindow.instance;
        return mask != null && mask.GetInstanceID() != 0 && mask.IsLocked;
    }
}
