// The base of the horizontally paged views: a clipped panel that shows one
// page at a time. However many pages there are, three page objects carry
// them: the one that falls behind is renamed, moved to the far side of the
// page shown and refilled. A page object's number lives only in its name
// (PageName, read back with ParseInt). A page is one item, or in the
// multi-item mode one item per child of the page object. Subclasses fill
// items (FillItem), prepare item objects (SetupItem) and hear of the page
// shown (OnPageShown).
using System;
using NuvraEngine;

public class PagedItemView : BehaviourBase
{
    public const string TwoDigitPrefix = "00";
    public const string OneDigitPrefix = "0";
    // No page's name: ParseInt reads it as 0.
    public const string SparePageName = "spare";
    public const float HiddenLift = 3000f;
    public static readonly Vector3 HiddenScale = new Vector3(0.001f, 0.001f, 0.001f);

    public UICenterOnItem centring;
    [NonSerialized] public GameObject[] pages;
    [NonSerialized] public GameObject currentPage;
    public PageIndicator indicator;
    // The dots of the pages, one a page, the shown page's highlighted; its
    // window hands them over, from where they stand outside the clip.
    [NonSerialized] public PageDots dots;
    public WindowBase ownerWindow;
    [NonSerialized] public UIPanel panel;
    [NonSerialized] public int itemCount = -1;
    [NonSerialized] public int pageCount = -1;
    public bool oneItemPerPage = true;
    public int itemsPerPage = 1;
    public int pageWidth = 600;
    [NonSerialized] public bool initialised;
    public int currentPageNumber;
    [NonSerialized] public bool itemsPrepared;
    [NonSerialized] public Vector3 homePosition;
    [NonSerialized] private bool[] hidden = new bool[3];

    // ---- hooks ----

    public virtual void OnPageShown(GameObject page, int pageNumber) { FillPage(currentPage, pageNumber); }
    public virtual void FillItem(int itemIndex, GameObject page, int childIndex) { }
    public virtual void SetupItem(GameObject item) { }

    // ---- rules ----

    // Three characters for pages 1 to 999, the prefixes reading as leading
    // zeros; "" for any other number.
    public static string PageName(int n)
    {
        if (n >= 1 && n <= 9) return TwoDigitPrefix + n;
        if (n >= 10 && n <= 99) return OneDigitPrefix + n;
        if (n >= 100 && n <= 999) return n.ToString(System.Globalization.CultureInfo.InvariantCulture);
        return "";
    }

    public static int PageNumber(GameObject page) { return page == null ? 0 : GameUtil.ParseInt(page.name); }

    // -1 while the count is not given, else pages of the items, an
    // items-per-page of 0 counting as 1.
    public static int PageCountOf(int items, int perPage, bool oneItem)
    {
        if (items < 0) return -1;
        if (items == 0) return 0;
        int per = oneItem ? 1 : Math.Max(1, perPage);
        return (int)Math.Ceiling(items / (float)per);
    }

    // The item indexes a page's children show: (n - 1) x per page + child,
    // below the item count unless it is not given.
    public static int ItemIndexOf(int pageNumber, int perPage, int child) { return (pageNumber - 1) * perPage + child; }

    public static bool FillsIndex(int index, int items) { return index >= 0 && (items == -1 || index < items); }

    // The page numbers the three objects hold to show page p of the count,
    // and which of them is shown; null when the jump does nothing.
    public static int[] JumpNumbers(int p, int count, out int shown)
    {
        shown = 0;
        if (p > count || count == 1 || (count == 2 && p == 1) || p < 1) return null;
        if (count == 2) { shown = 1; return new[] { 1, 2, 0 }; }
        if (p == count) { shown = 2; return new[] { p - 2, p - 1, p }; }
        if (p == 1) { shown = 0; return new[] { 1, 2, 3 }; }
        shown = 1;
        return new[] { p - 1, p, p + 1 };
    }

    // ---- set-up ----

    // A view its window lays out before the engine starts it is prepared
    // then, before it moves, so that its home is where the prefab put it.
    [NonSerialized] private bool prepared;

    public void Start() { if (!prepared) Prepare(); }

    public void Prepare()
    {
        prepared = true;
        panel = GetComponent<UIPanel>();
        if (panel != null) panel.cullDuringScroll = false;
        homePosition = transform.localPosition;
    }

    public void SetItemCount(int count)
    {
        itemCount = count;
        pageCount = PageCountOf(count, itemsPerPage, oneItemPerPage);
        if (initialised) BuildDots();
        if (!initialised || indicator == null) return;
        if (pageCount != indicator.pageCount) indicator.Init(pageCount);
        if (currentPage != null && pageCount != 0) indicator.SetCurrent(PageNumber(currentPage));
    }

    public void FillPage(GameObject page, int n)
    {
        if (page == null) return;
        if (oneItemPerPage)
        {
            FillItem(n - 1, page, 0);
            return;
        }
        Transform t = page.transform;
        for (int i = 0; i < t.childCount; i++)
        {
            int index = ItemIndexOf(n, itemsPerPage, i);
            if (FillsIndex(index, itemCount)) FillItem(index, page, i);
        }
    }

    private void SetupAllItems()
    {
        if (oneItemPerPage)
        {
            for (int i = 0; i < transform.childCount; i++) SetupItem(transform.GetChild(i).gameObject);
            return;
        }
        if (itemsPrepared) return;
        for (int i = 0; i < transform.childCount; i++)
        {
            Transform page = transform.GetChild(i);
            for (int k = 0; k < page.childCount; k++) SetupItem(page.GetChild(k).gameObject);
        }
        itemsPrepared = true;
    }

    // The prefab's pages by their names, else its first three children
    // named as pages 1 to 3; a page object the prefab lacks stays none.
    private void FindPages()
    {
        pages = new GameObject[3];
        Transform a = transform.Find(PageName(1)), b = transform.Find(PageName(2)), c = transform.Find(PageName(3));
        if (a != null && b != null && c != null)
        {
            pages[0] = a.gameObject;
            pages[1] = b.gameObject;
            pages[2] = c.gameObject;
            return;
        }
        for (int i = 0; i < 3 && i < transform.childCount; i++)
        {
            pages[i] = transform.GetChild(i).gameObject;
            pages[i].name = PageName(i + 1);
        }
    }

    public void Init(int count)
    {
        if (initialised) return;
        if (!prepared) Prepare();
        SetItemCount(count);
        FindPages();
        hidden = new bool[3];
        if (count != -1)
        {
            HideSpare(2, pageCount < 3, true, true);
            HideSpare(1, pageCount < 2, true, true);
            if (pageCount < 1 && pages[0] != null && pages[0].transform.localScale != Vector3.zero)
            {
                hidden[0] = true;
                pages[0].name = SparePageName;
            }
        }
        LayOut(true);
    }

    // Lifts a page that has no page to show out of view.
    private void HideSpare(int i, bool spare, bool testScale, bool rename)
    {
        GameObject page = pages[i];
        if (!spare || page == null || pages[0] == null) return;
        if (testScale && page.transform.localScale == Vector3.zero) return;
        page.transform.localPosition = pages[0].transform.localPosition + new Vector3(0, HiddenLift, 0);
        if (rename) page.name = SparePageName;
        hidden[i] = true;
    }

    private void LayOut(bool first)
    {
        for (int i = 0; i < 3; i++) if (pages[i] != null) pages[i].transform.localScale = hidden[i] ? HiddenScale : Vector3.one;
        if (first) SetupAllItems();
        PlaceAndFill(1, 2);
        PlaceAndFill(2, 3);
        if (indicator != null) indicator.Init(pageCount);
        BuildDots();
        // Until a page is turned to, the first page object, where it
        // stands, is the one shown: one page, or the first of two, moves no
        // page, and the arrows and the turns count from it.
        if (currentPage == null && pages[0] != null && !hidden[0]) currentPage = pages[0];
        initialised = true;
        if (centring != null) centring.SnapToNearest();
        if (currentPage != null) ShowDot(PageNumber(currentPage));
        if (currentPageNumber == 1) FillPage(pages[0], 1);
        if (first && panel != null) panel.depth = panel.depth + 1;
    }

    private void PlaceAndFill(int i, int number)
    {
        if (pages[i] == null || hidden[i] || pages[0] == null) return;
        Vector3 origin = pages[0].transform.localPosition;
        Vector3 before = pages[i - 1] == null ? origin : pages[i - 1].transform.localPosition;
        pages[i].transform.localPosition = new Vector3(before.x + pageWidth, origin.y, origin.z);
        FillPage(pages[i], number);
    }

    public void Reset(int count)
    {
        MoveView(new Vector3(pageWidth * currentPageNumber, 0, 0));
        currentPageNumber = 1;
        SetItemCount(count);
        FindPages();
        hidden = new bool[3];
        if (count != -1)
        {
            HideSpare(2, pageCount < 3, false, false);
            HideSpare(1, pageCount < 2, false, false);
            if (pageCount < 1 && pages[0] != null) hidden[0] = true;
        }
        LayOut(false);
    }

    private void MoveView(Vector3 offset)
    {
        UIDragScroller scroller = GetComponent<UIDragScroller>();
        if (scroller != null) scroller.MoveBy(offset);
    }

    // ---- moving ----

    public void ShowPage(int p)
    {
        int shown;
        int[] numbers = JumpNumbers(p, pageCount, out shown);
        if (numbers == null || pages == null) return;
        UISpringMover glide = panel == null ? null : panel.GetComponent<UISpringMover>();
        if (glide != null) Destroy(glide);
        Vector3 origin = pages[0] == null ? Vector3.zero : pages[0].transform.localPosition;
        // Two pages sit at 0 and one width; three or more at their number's
        // multiple of the width, the view moved under the one shown.
        for (int i = 0; i < 3; i++)
        {
            if (pages[i] == null) continue;
            pages[i].name = numbers[i] == 0 ? SparePageName : PageName(numbers[i]);
            if (numbers[i] == 0) continue;
            float x = (pageCount == 2 ? i : numbers[i]) * (float)pageWidth;
            pages[i].transform.localPosition = new Vector3(x, origin.y, origin.z);
        }
        for (int i = 2; i >= 0; i--) if (numbers[i] != 0) FillPage(pages[i], numbers[i]);
        currentPage = pages[shown];
        RefreshCurrentPage();
        float shift = pageCount == 2 ? pageWidth : p * (float)pageWidth;
        transform.localPosition = new Vector3(homePosition.x - shift, transform.localPosition.y, transform.localPosition.z);
        if (panel != null) panel.clipOffset = new Vector2(shift, panel.clipOffset.y);
        currentPageNumber = p;
        if (indicator != null) indicator.SetCurrent(PageNumber(currentPage));
        ShowDot(PageNumber(currentPage));
        // The centring learns the page shown, so the first drag steps from it.
        if (centring != null && currentPage != null) centring.CenterOn(currentPage.transform);
    }

    public bool NextPage()
    {
        int n = PageNumber(currentPage);
        if (pageCount < 0 || n >= pageCount) return false;
        MoveView(new Vector3(-pageWidth, 0, 0));
        GameObject next = PageNamed(PageName(n + 1));
        if (next != null) OnPageCentred(next);
        return true;
    }

    public bool PreviousPage()
    {
        int n = PageNumber(currentPage);
        if (n <= 1) return false;
        MoveView(new Vector3(pageWidth, 0, 0));
        GameObject previous = PageNamed(PageName(n - 1));
        if (previous != null) OnPageCentred(previous);
        return true;
    }

    private GameObject PageNamed(string name)
    {
        if (pages == null || name == "") return null;
        foreach (GameObject p in pages) if (p != null && p.name == name) return p;
        return null;
    }

    private GameObject ChildNamed(string name)
    {
        if (name == "") return null;
        Transform t = transform.Find(name);
        return t == null ? null : t.gameObject;
    }

    public void OnPageCentred(GameObject page)
    {
        if (page == null || page == currentPage) return;
        int to = PageNumber(page);
        int direction = to > currentPageNumber ? 1 : to < currentPageNumber ? -1 : 0;
        currentPage = page;
        RefreshCurrentPage();
        currentPageNumber = to;
        if (indicator != null) indicator.SetCurrent(currentPageNumber);
        ShowDot(currentPageNumber);
        int n = currentPageNumber;
        Vector3 at = page.transform.localPosition;
        if (direction > 0)
        {
            if ((pageCount != -1 && n > pageCount - 1) || n <= 2) return;
            GameObject behind = ChildNamed(PageName(n - 2));
            if (behind == null) return;
            behind.transform.localPosition = new Vector3(at.x + pageWidth, at.y, at.z);
            behind.name = PageName(n + 1);
            FillPage(behind, n + 1);
        }
        else if (direction < 0)
        {
            if (n <= 1) return;
            GameObject ahead = ChildNamed(PageName(n + 2));
            if (ahead == null) return;
            ahead.transform.localPosition = new Vector3(at.x - pageWidth, at.y, at.z);
            ahead.name = PageName(n - 1);
            FillPage(ahead, n - 1);
        }
    }

    // A dot a page, built again when the count of pages changes.
    private void BuildDots()
    {
        int count = Math.Max(0, pageCount);
        if (dots == null || (dots.dotCount == count && dots.dots.Length == count)) return;
        dots.currentIndex = -1;
        dots.Build(count);
        if (currentPage != null) ShowDot(PageNumber(currentPage));
    }

    private void ShowDot(int pageNumber)
    {
        if (dots != null && pageNumber >= 1) dots.SetIndex(pageNumber - 1);
    }

    // ---- refreshing ----

    public void RefreshPages(int count)
    {
        SetItemCount(count);
        int least = 999999;
        if (pages != null) foreach (GameObject p in pages) if (p != null && PageNumber(p) > 0) least = Math.Min(least, PageNumber(p));
        for (int k = least; k < least + 3; k++)
        {
            GameObject page = ChildNamed(PageName(k));
            if (page != null) FillPage(page, k);
        }
    }

    // Refills from the page that holds the item; pages past the count go.
    // Only page objects that still exist are used: a page destroyed here
    // leaves its slot empty for later calls.
    public void RefreshFromItem(GameObject item)
    {
        if (item == null || pages == null) return;
        GameObject owner = null;
        foreach (GameObject p in pages) if (p != null && item.transform.IsChildOf(p.transform)) owner = p;
        if (owner == null) return;
        int n = PageNumber(owner);
        for (int k = n; k < n + 3; k++)
        {
            GameObject page = ChildNamed(PageName(k));
            if (page == null) continue;
            if (k > pageCount)
            {
                bool firstPage = pages[0] != null && page.name == pages[0].name;
                for (int i = 0; i < pages.Length; i++) if (pages[i] == page) pages[i] = null;
                DestroyImmediate(page);
                if (k == n) { if (!firstPage) MoveView(new Vector3(pageWidth, 0, 0)); }
                else MoveView(new Vector3(1, 0, 0));
            }
            else FillPage(page, k);
        }
    }

    public void RefreshCurrentPage()
    {
        if (currentPage != null) OnPageShown(currentPage, PageNumber(currentPage));
    }

    public void HidePanel() { if (panel != null) panel.alpha = 0f; }
    public void ShowPanel() { if (panel != null) panel.alpha = 1f; }

    // The slots of a page after its last entry, hidden: a page of `perPage`
    // slots reused for the last entries never keeps an earlier page's. The
    // first slot to hide is the one after the entry, wherever it sits.
    public static int FirstHiddenSlot(int lastIndex, int perPage) { return lastIndex % perPage + 1; }

    public static void HideSlotsAfter(GameObject page, int lastIndex, int perPage)
    {
        if (page == null) return;
        for (int i = Math.Max(0, FirstHiddenSlot(lastIndex, perPage)); i < page.transform.childCount; i++)
            page.transform.GetChild(i).gameObject.SetActive(false);
    }
}
