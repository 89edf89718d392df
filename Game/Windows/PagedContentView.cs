// The base of the paged views: one page of data shown at a time, the pages
// counted and shown by the page dots. Subclasses fill the three hooks.
using System;
using NuvraEngine;

public class PagedContentView : MonoBehaviour
{
    public PageDots pageDots;
    public int pageCount;
    [NonSerialized] public int pagesShown;

    public virtual void OnPagesBuilt() { }
    public virtual void OnPageLeft() { }
    public virtual void ShowPage(object data) { }

    // Builds the dots for the pages, then shows the first.
    public void SetPages(object[] pages, int current)
    {
        pageCount = pages == null ? 0 : pages.Length;
        if (pageDots != null) pageDots.Build(pageCount);
        OnPagesBuilt();
        if (pageCount == 0) return;
        current = Math.Max(0, Math.Min(current, pageCount - 1));
        if (pageDots != null) pageDots.SetIndex(current);
        ShowPage(pages[current]);
    }
}
