// Lays the children of a horizontal strip in one row, or pages through any
// number of pages with three slot objects: when the strip is centred on a
// new page, the slot that fell two pages behind moves to the far side and
// is handed to the owner to show the next page. A slot's name is its page
// number, counted from 1; the name is the only link between the two.
using System;
using System.Collections;
using NuvraEngine;

public class ChildGridLayout : BehaviourBase
{
    [NonSerialized] public UICenterOnItem centre;
    public Action<GameObject> fillCallback;
    [NonSerialized] public object reservedA;
    public Action<GameObject> pageChangedCallback;
    [NonSerialized] public object reservedB;
    [NonSerialized] public UIPanel clipPanel;
    public int currentPage;
    public int pageCount;
    public int spacing;
    public int startPage;
    // The slots were placed by code: the next centring only records its page.
    public bool skipNextCentring;
    // Every page has an object of its own: a centring only reports the page
    // and nothing is recycled.
    public bool keepsEveryPage;

    private static string PageName(int page) { return GameUtil.FormatNumber(page + 1); }

    protected virtual void Start()
    {
        centre = GetComponent<UICenterOnItem>();
        clipPanel = GetComponent<UIPanel>();
        if (centre != null) centre.onCentered += delegate { OnCentered(centre.centredChild); };
    }

    public GameObject GetCenteredObject() { return centre == null ? null : centre.centredChild; }

    public void Reposition()
    {
        for (int c = 0; c < transform.childCount; c++)
        {
            Transform child = transform.GetChild(c);
            child.gameObject.SetActive(true);
            child.name = PageName(c);
            SetX(child, c * spacing);
        }
    }

    public void HideNamedChild(string name)
    {
        Transform child = transform.Find(name);
        if (child == null) return;
        child.localPosition = Vector3.zero;
        child.gameObject.SetActive(false);
    }

    public void Setup()
    {
        for (int page = 2; page >= pageCount && page >= 0; page--) HideNamedChild(PageName(page));
        JumpToFirst();
        if (startPage != 0) PlaceSlotsForPage(startPage);
        else StartCoroutine(FillSlots());
    }

    public void PlaceSlotsForPage(int p)
    {
        skipNextCentring = true;
        int first = pageCount < 3 || p == 0 ? 0 : p == pageCount - 1 ? p - 2 : p - 1;
        // Slot 0 holds the page before p (or the first page), and so on; in
        // the middle slot 1 holds p itself.
        int[] pages = pageCount >= 3 && p != 0 && p != pageCount - 1
            ? new[] { p - 1, p, p + 1 } : new[] { first, first + 1, first + 2 };
        for (int i = 0; i < 3 && i < transform.childCount; i++)
        {
            Transform slot = transform.GetChild(i);
            slot.name = PageName(pages[i]);
            SetX(slot, spacing * pages[i]);
            slot.gameObject.SetActive(pageCount > i);
        }
        JumpToPage(transform.Find(PageName(p)), p);
        currentPage = p;
        StartCoroutine(FillSlots());
    }

    public void JumpToPage(Transform slot, int page)
    {
        SetX(transform, -spacing * page);
        if (clipPanel != null) clipPanel.clipOffset = new Vector2(spacing * page, clipPanel.clipOffset.y);
        if (centre != null) centre.CenterOn(slot);
    }

    public void JumpToFirst()
    {
        SetX(transform, 0);
        if (clipPanel != null) clipPanel.clipOffset = new Vector2(0f, clipPanel.clipOffset.y);
        if (centre != null) centre.CenterOn(transform.Find(PageName(0)));
    }

    public void OnCentered(GameObject obj)
    {
        if (obj == null) return;
        int page = GameUtil.ParseInt(obj.name) - 1;
        if (pageChangedCallback != null && page != currentPage) pageChangedCallback(obj);
        if (keepsEveryPage)
        {
            currentPage = page;
            return;
        }
        if (skipNextCentring)
        {
            skipNextCentring = false;
            currentPage = page;
            return;
        }
        if (page > currentPage)
        {
            if (page > 1)
            {
                if (page > pageCount - 2) DebugLog(Name + ": page " + page + " is the last, nothing to bring forward");
                else ShiftForward(page);
            }
        }
        else if (page < currentPage && page < pageCount - 2)
        {
            if (page < 1) DebugLog(Name + ": page " + page + " is the first, nothing to bring back");
            else ShiftBack(page);
        }
        currentPage = page;
    }

    // The slot two pages behind p goes to the page after p.
    public void ShiftForward(int p) { Recycle(p - 2, p + 1, 3 * spacing); }

    // The slot two pages ahead of p goes to the page before p.
    public void ShiftBack(int p) { Recycle(p + 2, p - 1, -3 * spacing); }

    private void Recycle(int fromPage, int toPage, int dx)
    {
        Transform slot = transform.Find(PageName(fromPage));
        if (slot == null)
        {
            EngineLog.LogError(Name + ": no slot \"" + PageName(fromPage) + "\" to recycle");
            return;
        }
        slot.name = PageName(toPage);
        Vector3 at = slot.localPosition;
        slot.localPosition = new Vector3(at.x + dx, at.y, at.z);
        if (fillCallback != null) fillCallback(slot.gameObject);
    }

    private IEnumerator FillSlots()
    {
        for (int i = 0; i < transform.childCount; i++)
        {
            GameObject child = transform.GetChild(i).gameObject;
            if (!child.activeSelf) continue;
            if (fillCallback != null) fillCallback(child);
            yield return null;
        }
    }

    private string Name { get { return gameObject.name; } }

    private static void SetX(Transform t, float x)
    {
        Vector3 at = t.localPosition;
        t.localPosition = new Vector3(x, at.y, at.z);
    }
}
