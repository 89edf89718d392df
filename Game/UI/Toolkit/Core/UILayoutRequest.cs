// How size and scale animators ask the layout container at or above their
// object to lay out its children again.
using NuvraEngine;

public static class UILayoutRequest
{
    // Requests a reposition from the cached container, finding it first when
    // it is gone; false when there is none, so the caller stops asking.
    public static bool Send(GameObject go, ref Component container)
    {
        if (container == null)
        {
            container = UIToolkitUtil.FindUpwards<UITableLayout>(go);
            if (container == null) container = UIToolkitUtil.FindUpwards<UIChildLayout>(go);
            if (container == null) return false;
        }
        UITableLayout table = container as UITableLayout;
        if (table != null) table.RequestReposition(true);
        else ((UIChildLayout)container).RequestReposition(true);
        return true;
    }
}
