// A carried item of the game's windows: the drag follows the finger in the
// window manager's UI scale.
using NuvraEngine;

public class WindowCarryItem : UICarryItem
{
    protected override void MoveCarried(Vector3 delta)
    {
        float scale = WindowManager.get_Instance().GetScaleFactor();
        if (scale > 0f) delta = new Vector3(delta.x / scale, delta.y / scale, delta.z);
        base.MoveCarried(delta);
    }
}
