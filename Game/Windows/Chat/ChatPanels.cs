// The chat's fold-out panels (share menus, recent contacts): a panel shown
// grows from a line to its height in a tenth of a second; one hidden shrinks
// back as fast and stays active a little longer, so the shrink is seen,
// unless it is shown again meanwhile. Either way the screen is freed.
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public static class ChatPanels
{
    public const float ScaleSeconds = 0.1f;
    public const float HideSeconds = 0.32f;
    public static readonly Vector3 Folded = new Vector3(1f, 0f, 1f);

    // Panels shrinking before they go.
    public static readonly HashSet<GameObject> hiding = new HashSet<GameObject>();

    public static bool IsShown(GameObject panel) { return panel != null && panel.activeSelf && !hiding.Contains(panel); }

    // runner runs the delayed hide; a runner with no object of its own
    // (nothing to run a coroutine on) leaves it to EndHiding.
    public static void Toggle(GameObject panel, bool show, MonoBehaviour runner)
    {
        if (panel != null)
        {
            if (show)
            {
                hiding.Remove(panel);
                panel.SetActive(true);
                Scale(panel, Folded, Vector3.one);
            }
            else if (panel.activeSelf && !hiding.Contains(panel))
            {
                Scale(panel, Vector3.one, Folded);
                hiding.Add(panel);
                if (runner != null && runner.GetInstanceID() != 0 && runner.gameObject.activeInHierarchy) runner.StartCoroutine(HideLater(panel));
            }
        }
        MaskWindow.Unlock();
    }

    private static void Scale(GameObject panel, Vector3 from, Vector3 to)
    {
        if (panel.GetInstanceID() == 0) return;
        UIScaleAnimator a = UIScaleAnimator.Begin(panel, ScaleSeconds, to);
        a.from = from;
        a.to = to;
        a.SetValueToStart();
    }

    private static IEnumerator HideLater(GameObject panel)
    {
        yield return new WaitForSeconds(HideSeconds);
        EndHiding(panel);
    }

    // The shrunk panel goes, unless it was shown again meanwhile.
    public static void EndHiding(GameObject panel)
    {
        if (!hiding.Remove(panel) || panel == null) return;
        panel.SetActive(false);
    }
}
