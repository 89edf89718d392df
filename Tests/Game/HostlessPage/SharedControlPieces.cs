// The shared controls of the windows' toolkit that no window names as its
// own: a paged view's stepper, the arrows beside a scroll view, a layout of
// cells of their children's sizes, a holder of two numbers, a row of steps,
// a titled row of prize cells and the drag that turns a model. Each is
// built over the login screen from the game's own labels, sprites and
// prefabs, driven as a player or its window would drive it (a message, a
// press, a drag), and checked there.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class HostlessPiecesDriver
{
    private UIAtlasSprite spriteModel;

    private void AddSharedControlPieces(List<Piece> list)
    {
        list.Add(new Piece { name = "PageStepper", build = Stepper });
        list.Add(new Piece { name = "ScrollHintArrows", build = HintArrows });
        list.Add(new Piece { name = "SizedChildLayout", build = SizedLayout });
        list.Add(new Piece { name = "TwoValueHolder", build = ValueHolder });
        list.Add(new Piece { name = "StepIndicator", build = Steps });
        list.Add(new Piece { name = "ItemButtonRow", build = ButtonRow });
    }

    // A clipped, scrolling panel under the page.
    private UIDragScroller ClipPanel(GameObject page, string name, float y, float width, float height, UIDragScroller.ScrollAxes axes)
    {
        GameObject made = Child(page, name, 0, y);
        UIPanel panel = made.AddComponent<UIPanel>();
        panel.depth = 905;
        panel.clipMode = UIPanelClipMode.RegionOnly;
        panel.clipRegion = new Vector4(0f, 0f, width, height);
        UIDragScroller scroller = made.AddComponent<UIDragScroller>();
        scroller.scrollAxes = axes;
        return scroller;
    }

    // A sprite like the game's own (a copy of the login window's first),
    // on the common sheet.
    private UIAtlasSprite Sprite(GameObject parent, string name, string sprite, float x, float y, int width, int height)
    {
        if (spriteModel == null)
            foreach (Component c in root.GetComponentsInChildren(typeof(UIAtlasSprite), true))
                if (((UIAtlasSprite)c).sheet != null) { spriteModel = (UIAtlasSprite)c; break; }
        if (spriteModel == null)
        {
            errors.Add("no sprite of the game to copy");
            return null;
        }
        GameObject made = (GameObject)NuvraEngine.Object.Instantiate(spriteModel.gameObject);
        made.name = name;
        made.layer = layer;
        made.SetActive(true);
        made.transform.parent = parent.transform;
        made.transform.localScale = Vector3.one;
        made.transform.localPosition = new Vector3(x, y, 0);
        made.transform.localRotation = Quaternion.identity;
        for (int i = made.transform.childCount - 1; i >= 0; i--) NuvraEngine.Object.Destroy(made.transform.GetChild(i).gameObject);
        foreach (Component c in made.GetComponents(typeof(MonoBehaviour)))
            if (!(c is UIWidget)) NuvraEngine.Object.Destroy(c);
        UIAtlasSprite s = made.GetComponent<UIAtlasSprite>();
        s.spriteName = sprite;
        s.color = Color.white;
        s.depth = 20;
        s.pivot = UIWidget.Pivot.Center;
        s.width = width;
        s.height = height;
        if (sprite != "" && !s.isValid) errors.Add("no sprite " + sprite + " on the copied sprite's sheet");
        return s;
    }

    private IEnumerator Until(Func<bool> done)
    {
        for (int f = 0; f < WaitFrames && !done(); f++) yield return null;
    }

    // Three pages under a clip, stepped by the message a page button sends:
    // forwards from the last page wraps to the first.
    private IEnumerator Stepper(GameObject page)
    {
        UIDragScroller scroller = ClipPanel(page, "Pages", 100, 300, 200, UIDragScroller.ScrollAxes.HorizontalOnly);
        GameObject pages = Child(scroller.gameObject, "Strip", 0, 0);
        for (int i = 0; i < 3; i++) LabelObject(pages, "Page" + (i + 1), "Page " + (i + 1) + " of 3", 320 * i, 0, 280);
        UICenterOnItem centre = pages.AddComponent<UICenterOnItem>();
        centre.scrollView = scroller;
        PageStepper stepper = pages.AddComponent<PageStepper>();
        stepper.centre = centre;
        GameObject next = LabelObject(page, "Next", "Next page >", 0, -120, 240);
        next.AddComponent<BoxCollider>();
        UIMessageSender sender = next.AddComponent<UIMessageSender>();
        sender.target = pages;
        sender.methodName = "Step";
        yield return null;
        // Three steps from the first page: the second, the third, the first.
        string[] seen = new string[3];
        for (int s = 0; s < 3; s++)
        {
            next.SendMessage("OnClick", SendMessageOptions.DontRequireReceiver);
            yield return StartCoroutine(Until(() => stepper.ready));
            seen[s] = centre.centredChild == null ? "none" : centre.centredChild.name;
        }
        if (seen[0] != "Page2" || seen[1] != "Page3" || seen[2] != "Page1")
            errors.Add("the stepper centred " + string.Join(", ", seen) + ", not Page2, Page3, Page1");
        // Backwards from the first page wraps to the last.
        stepper.backwards = true;
        pages.SendMessage("Step");
        yield return StartCoroutine(Until(() => stepper.ready));
        if (centre.centredChild == null || centre.centredChild.name != "Page3")
            errors.Add("a step back from the first page centred " + (centre.centredChild == null ? "none" : centre.centredChild.name));
    }

    // A strip of eight labels wider than its clip: at its start only the
    // forward arrow shows; moved to its end, only the back arrow.
    private IEnumerator HintArrows(GameObject page)
    {
        UIDragScroller scroller = ClipPanel(page, "Strip", 100, 560, 80, UIDragScroller.ScrollAxes.HorizontalOnly);
        for (int i = 0; i < 8; i++) LabelObject(scroller.gameObject, "Entry" + i, "Entry " + (i + 1), -180 + 250 * i, 0, 200);
        ScrollHintArrows arrows = page.AddComponent<ScrollHintArrows>();
        arrows.scroller = scroller;
        arrows.panel = scroller.panel;
        arrows.backArrow = LabelObject(page, "Back", "< more", -200, 20, 120);
        arrows.forwardArrow = LabelObject(page, "Forward", "more >", 200, 20, 120);
        // The first poll comes at once (its timer starts past the interval).
        yield return StartCoroutine(Until(() => !arrows.backArrow.activeSelf));
        if (arrows.backArrow.activeSelf || !arrows.forwardArrow.activeSelf) errors.Add("at its start the strip does not show the forward arrow alone");
        scroller.MoveBy(new Vector3(-1400, 0, 0));
        yield return StartCoroutine(Until(() => arrows.backArrow.activeSelf));
        if (!arrows.backArrow.activeSelf || arrows.forwardArrow.activeSelf)
            errors.Add("at its end (clip offset " + scroller.panel.clipOffset.x + ", content " + scroller.bounds.center.x + " +- " +
                scroller.bounds.extents.x + ") the strip does not show the back arrow alone");
        LabelObject(page, "Caption", "The strip moved to its end", 0, -40, 400);
    }

    // Five cells of their sprites' sizes, three a line: the fourth starts
    // the second line at x 0, one cell height (and the line gap) down.
    private IEnumerator SizedLayout(GameObject page)
    {
        GameObject grid = Child(page, "Grid", -220, 200);
        int[] widths = { 120, 80, 160, 100, 140 };
        // Each cell's corner at its place, so the gaps show.
        for (int i = 0; i < widths.Length; i++)
        {
            UIAtlasSprite cell = Sprite(grid, "Cell" + (i + 1), "frame_gold", 0, 0, widths[i], 90);
            if (cell != null) cell.pivot = UIWidget.Pivot.TopLeft;
        }
        SizedChildLayout layout = grid.AddComponent<SizedChildLayout>();
        layout.perLine = 3;
        layout.horizontalGap = 10;
        layout.verticalGap = 20;
        layout.Reposition();
        yield return null;
        foreach (Transform cell in grid.transform) LabelObject(cell.gameObject, "Size", cell.name, cell.GetComponent<UIWidget>().width / 2, -45, 100);
        Vector3 second = grid.transform.GetChild(1).localPosition, fourth = grid.transform.GetChild(3).localPosition;
        if (second.x != 130 || second.y != 0) errors.Add("the second cell stands at " + second + ", not (130, 0)");
        if (fourth.x != 0 || fourth.y != -110) errors.Add("the fourth cell stands at " + fourth + ", not (0, -110)");
    }

    // Two numbers kept on an object and read back through its accessors.
    private IEnumerator ValueHolder(GameObject page)
    {
        GameObject made = LabelObject(page, "Holder", "", 0, 100, 560);
        TwoValueHolder holder = made.AddComponent<TwoValueHolder>();
        holder.SetFirst(3);
        holder.SetSecond(7);
        made.GetComponent<UITextLabel>().text = "First value " + holder.GetFirst() + ", second value " + holder.GetSecond();
        if (holder.GetFirst() != 3 || holder.GetSecond() != 7) errors.Add("the holder gave back " + holder.GetFirst() + " and " + holder.GetSecond());
        yield return null;
    }

    // Rows of four steps at levels 0, 1 and 4: the reached steps are the
    // row's last ones.
    private IEnumerator Steps(GameObject page)
    {
        int[] levels = { 0, 1, 4 };
        for (int r = 0; r < levels.Length; r++)
        {
            GameObject row = Child(page, "Level" + levels[r], 0, 200 - 120 * r);
            LabelObject(row, "Caption", "Level " + levels[r], -200, 0, 140);
            StepIndicator steps = row.AddComponent<StepIndicator>();
            steps.sprites = new UIAtlasSprite[4];
            for (int i = 0; i < 4; i++) steps.sprites[i] = Sprite(row, "Step" + i, "", -60 + 60 * i, 0, 48, 48);
            steps.SetLevel(levels[r]);
            int reached = 0;
            foreach (UIAtlasSprite s in steps.sprites) if (s.spriteName == StepIndicator.ReachedSprite) reached++;
            if (reached != levels[r]) errors.Add("level " + levels[r] + " shows " + reached + " steps reached");
        }
        yield return null;
    }

    // A titled row of four prize cells given two prizes: two cells show them,
    // the other two are cleared.
    private IEnumerator ButtonRow(GameObject page)
    {
        GameObject prefab = Resources.Load("Common/listItemButton") as GameObject;
        if (prefab == null) errors.Add("no prize cell prefab");
        GameObject rowObject = Child(page, "Row", 0, 150);
        ItemButtonRow row = rowObject.AddComponent<ItemButtonRow>();
        row.titleLabel = Label(rowObject, "", 0, 130, 560);
        row.buttons = new ListItemButton[4];
        for (int i = 0; i < 4 && prefab != null; i++)
        {
            GameObject cell = UIToolkitUtil.AddChild(rowObject, prefab);
            cell.transform.localPosition = new Vector3(-210 + 140 * i, 0, 0);
            cell.transform.localScale = new Vector3(0.75f, 0.75f, 1f);
            row.buttons[i] = cell.GetComponent<ListItemButton>();
        }
        ItemButtonRowData data = new ItemButtonRowData { title = "The first week's prizes" };
        data.items.Add(PrizeSample.ConstructFromValues(1, 0, 500));
        data.items.Add(PrizeSample.ConstructFromValues(PrizeSample.TypeItem, 71001, 3));
        row.Init(data, null);
        yield return null;
        for (int i = 0; i < 4 && prefab != null; i++)
        {
            ListItemButton b = row.buttons[i];
            bool shows = b != null && b.gameObject.activeSelf && b.icon != null && b.icon.gameObject.activeSelf;
            if (shows != (i < 2)) errors.Add("prize cell " + (i + 1) + (shows ? " shows a prize it was not given" : " does not show its prize"));
            if (i >= 2 && b != null && b.stars != null)
                foreach (GameObject star in b.stars)
                    if (star != null && star.activeSelf) { errors.Add("cleared prize cell " + (i + 1) + " shows stars"); break; }
        }
    }
}
