// A child layout whose cells take the size of each child's widget (or the
// default cell), with gaps between cells and between lines.
using System.Collections.Generic;
using NuvraEngine;

public class SizedChildLayout : UIChildLayout
{
    public int lineArrangement;
    public int perLine;
    public float defaultWidth = 100f;
    public float defaultHeight = 100f;
    public bool animate;
    public float horizontalGap;
    public float verticalGap;

    // The target of every child from its cell size. In the horizontal
    // arrangement a new line starts one cell height (of the line's last
    // child) and one vertical gap below the previous one.
    public static Vector2[] Place(Vector2[] sizes, int vertical, int limit, float hGap, float vGap)
    {
        Vector2[] at = new Vector2[sizes.Length];
        float x = 0f, y = 0f;
        int i = 0;
        for (int k = 0; k < sizes.Length; k++)
        {
            if (i > 0) x += hGap;
            if (vertical == 1) y += vGap;
            at[k] = new Vector2(x, -y);
            if (vertical == 1) y += sizes[k].y;
            else x += sizes[k].x;
            i++;
            if ((limit > 0 && i >= limit) || vertical == 1)
            {
                i = 0;
                x = 0f;
                if (vertical != 1) y += sizes[k].y + vGap;
            }
        }
        return at;
    }

    protected override void ResetPosition(List<Transform> list)
    {
        repositionRequested = false;
        Vector2[] sizes = new Vector2[list.Count];
        for (int k = 0; k < list.Count; k++)
        {
            UIWidget w = list[k].GetComponent<UIWidget>();
            sizes[k] = w != null ? new Vector2(w.width, w.height) : new Vector2(defaultWidth, defaultHeight);
        }
        Vector2[] at = Place(sizes, lineArrangement, perLine, horizontalGap, verticalGap);
        for (int k = 0; k < list.Count; k++)
        {
            Transform t = list[k];
            Vector3 target = new Vector3(at[k].x, at[k].y, t.localPosition.z);
            if (animate && Application.isPlaying)
            {
                UISpringToTarget sp = UISpringToTarget.Begin(t.gameObject, target, 15f);
                sp.updateScroller = true;
            }
            else
            {
                t.localPosition = target;
            }
        }
    }
}
