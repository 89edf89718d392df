// The gallery's page of pieces that no window of the game hosts: beside the
// controller, once the login window is up, it builds each such piece in the
// running player (from its prefab, or from the game's labels and icons where
// it has none), hands it a small fixture's data, keeps a picture of the
// screen with it (Documents/hostless/<Piece>.png) and a contact sheet of them
// all (Documents/hostless/contact-sheet.png), each picture headed by the
// piece's name, then ends the player. The windows that no game code opens,
// listed one a line in the file NUVRA_HOSTLESS_WINDOWS names ("Class |
// reason"), are opened from their prefabs and set up the same way. A piece
// that shows nothing beyond its heading, or logs an error while it is shown,
// is named in the summary.
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using NuvraEngine;

public partial class HostlessPiecesDriver : MonoBehaviour
{
    private const string Tag = "hostless: ";
    private const int TileWidth = 320, TileHeight = 480, Columns = 4;
    private const int WaitFrames = 600;

    private readonly List<string> errors = new List<string>();
    private bool listening;
    private GameObject root;
    private UITextLabel labelModel;
    private int layer;

    void Awake() { DontDestroyOnLoad(gameObject); }

    void Start()
    {
        Application.RegisterLogCallback(OnLog);
        StartCoroutine(Run());
    }

    private void OnLog(string message, string stack, LogType type)
    {
        if (listening && (type == LogType.Error || type == LogType.Exception || type == LogType.Assert))
            errors.Add(message);
    }

    private struct Piece
    {
        public string name;
        public Func<GameObject, IEnumerator> build;
    }

    private IEnumerator Run()
    {
        WindowManager windows = WindowManager.get_Instance();
        while (windows == null || windows.FindWindow<GameLoginWindow>() == null || !windows.FindWindow<GameLoginWindow>().IsOpen)
        {
            yield return null;
            windows = WindowManager.get_Instance();
        }
        GameLoginWindow login = windows.FindWindow<GameLoginWindow>();
        labelModel = login.GetComponentInChildren<UITextLabel>();
        root = login.transform.parent.gameObject;
        layer = labelModel.gameObject.layer;
        login.gameObject.SetActive(false);
        // A server clock of a real day (no login gave one), inside the
        // game's notices' schedules, so their spans read as the game shows
        // them.
        GameUtil.SetServerTime(1735689600000L, 0);

        List<Piece> pieces = Pieces();
        foreach (string[] row in WindowRows(Environment.GetEnvironmentVariable("NUVRA_HOSTLESS_WINDOWS")))
        {
            string name = row[0];
            pieces.Add(new Piece { name = name, build = page => OpenWindow(name) });
            Debug.Log(Tag + "window without an opener: " + name + " (" + row[1] + ")");
        }

        string folder = Path.Combine(Application.persistentDataPath, "hostless");
        Directory.CreateDirectory(folder);
        int rows = (pieces.Count + Columns - 1) / Columns;
        int sheetWidth = TileWidth * Columns, sheetHeight = TileHeight * Math.Max(1, rows);
        Color32[] sheet = new Color32[sheetWidth * sheetHeight];
        for (int i = 0; i < sheet.Length; i++) sheet[i] = new Color32(24, 24, 28, 255);
        int drawn = 0, empty = 0, erred = 0;
        for (int n = 0; n < pieces.Count; n++)
        {
            Piece piece = pieces[n];
            // The page with its heading alone, then with the piece: a piece
            // that changes none of the page's pixels showed nothing.
            GameObject page = MakePage(piece.name);
            yield return null;
            yield return null;
            yield return new WaitForEndOfFrame();
            Texture2D bare = ScreenShots.Shot();
            Color32[] headingOnly = bare.GetPixels32();
            NuvraEngine.Object.Destroy(bare);
            errors.Clear();
            listening = true;
            IEnumerator steps = null;
            try { steps = piece.build(page); }
            catch (Exception e) { errors.Add((e.InnerException ?? e).Message); }
            for (int f = 0; steps != null && f < WaitFrames; f++)
            {
                bool more;
                try { more = steps.MoveNext(); }
                catch (Exception e) { errors.Add((e.InnerException ?? e).Message); break; }
                if (!more) break;
                yield return steps.Current;
            }
            // Widgets made now join their panels at their first update and
            // draw at the next late update.
            for (int f = 0; f < WaitFrames && !AllInPanels(page); f++) yield return null;
            yield return null;
            yield return null;
            yield return new WaitForEndOfFrame();
            Texture2D shot = ScreenShots.Shot();
            bool same = ScreenShots.SamePixels(shot.GetPixels32(), headingOnly);
            File.WriteAllBytes(Path.Combine(folder, piece.name + ".png"), shot.EncodeToPNG());
            Place(sheet, sheetWidth, shot, n % Columns, rows - 1 - n / Columns);
            NuvraEngine.Object.Destroy(shot);
            listening = false;
            if (same) empty++;
            else drawn++;
            if (errors.Count > 0) erred++;
            Debug.Log(Tag + piece.name + (same ? " shows nothing" : " shown") + Reasons());
            Clear(page, windows, login);
            yield return null;
        }
        Texture2D contact = new Texture2D(sheetWidth, sheetHeight, TextureFormat.RGB24, false);
        contact.SetPixels32(sheet);
        contact.Apply();
        File.WriteAllBytes(Path.Combine(folder, "contact-sheet.png"), contact.EncodeToPNG());
        Debug.Log(Tag + pieces.Count + " pieces, " + drawn + " shown, " + empty + " show nothing, " + erred + " logged errors");
        Application.Quit();
    }

    // ---- the pieces and their fixtures ----

    private List<Piece> Pieces()
    {
        List<Piece> list = new List<Piece>();
        list.Add(new Piece { name = "NoticeTimeLabels", build = TimeLabels });
        list.Add(new Piece { name = "NoticeListContainer", build = NoticeList });
        list.Add(new Piece { name = "PresetMissionListView", build = PresetMissions });
        list.Add(new Piece { name = "MissionRowItem", build = MissionRow });
        list.Add(new Piece { name = "TextRowList", build = TextRows });
        list.Add(new Piece { name = "RecyclingListView", build = RecyclingList });
        list.Add(new Piece { name = "PrizeStripView", build = PrizeStrip });
        list.Add(new Piece { name = "PagedRowList", build = PagedRows });
        list.Add(new Piece { name = "SlotRingView", build = SlotRing });
        list.Add(new Piece { name = "HideMarkButton", build = MarkButtons });
        AddSharedControlPieces(list);
        AddPagedAndStagePieces(list);
        return list;
    }

    private IEnumerator TimeLabels(GameObject page)
    {
        NoticeTimeLabels labels = page.AddComponent<NoticeTimeLabels>();
        labels.nameLabel = Label(page, "", 0, 200, 560);
        labels.textLabel = Label(page, "", 0, 140, 560);
        labels.SetText("Free text of the notice");
        yield return null;
        labels.ShowNotice(NoticeManager.GetInstance().CreateNotice(318));
    }

    private IEnumerator NoticeList(GameObject page)
    {
        GameObject listObject = Child(page, "List", 0, 250);
        NoticeListContainer list = listObject.AddComponent<NoticeListContainer>();
        list.columns = 1;
        list.cellHeight = 110;
        list.cellWidth = 500;
        list.visibleRows = 4;
        GameObject prefab = Resources.Load("Activities/noticeItem") as GameObject;
        if (prefab == null) errors.Add("no notice entry prefab");
        // Each entry is the entry button of a notice row; the row's banner
        // item shows the notice its button was bound to.
        list.items = new List<GameObject>();
        List<NoticeBannerItem> looks = new List<NoticeBannerItem>();
        for (int i = 0; i < 3 && prefab != null; i++)
        {
            GameObject row = UIToolkitUtil.AddChild(listObject, prefab);
            row.transform.localPosition = new Vector3(0, -120 * i, 0);
            row.SetActive(true);
            NoticeBannerItem look = row.GetComponent<NoticeBannerItem>();
            looks.Add(look);
            list.items.Add(look == null || look.enterButton == null ? row : look.enterButton.gameObject);
        }
        NoticeManager notices = NoticeManager.GetInstance();
        list.SetEntries(new List<Notice> { notices.CreateNotice(318), notices.CreateNotice(315), notices.CreateNotice(317) });
        for (int i = 0; i < list.items.Count; i++) list.CreateItem(i);
        for (int i = 0; i < looks.Count; i++)
        {
            NoticeEntryButton button = list.items[i].GetComponent<NoticeEntryButton>();
            if (looks[i] == null || button == null || button.notice == null) errors.Add("notice row " + (i + 1) + " was not bound");
            else looks[i].Init(button.notice);
        }
        yield return null;
    }

    private IEnumerator PresetMissions(GameObject page)
    {
        GameObject listObject = Child(page, "List", 0, 250);
        PresetMissionListView list = listObject.AddComponent<PresetMissionListView>();
        list.columns = 1;
        list.cellHeight = 90;
        list.items = new List<GameObject>();
        for (int i = 0; i < 3; i++)
        {
            GameObject row = MissionRowObject(listObject, i);
            list.items.Add(row);
        }
        list.SetMissions(new[] { 1001, 1002, 1003 });
        for (int i = 0; i < 3; i++) list.CreateItem(i);
        yield return null;
    }

    private IEnumerator MissionRow(GameObject page)
    {
        GameObject row = MissionRowObject(Child(page, "Row", 0, 200), 0);
        row.GetComponent<MissionRowItem>().Set(MissionManager.GetInstance().CreateMission(1002));
        yield return null;
    }

    private GameObject MissionRowObject(GameObject parent, int i)
    {
        GameObject row = Child(parent, "Row" + i, 0, -100 * i);
        MissionRowItem item = row.AddComponent<MissionRowItem>();
        item.nameLabel = Label(row, "", -60, 0, 360);
        item.lockLabel = Label(row, "", 200, 0, 200);
        return row;
    }

    private IEnumerator TextRows(GameObject page)
    {
        GameObject template = Child(page, "Template", 0, 0);
        TextRow row = template.AddComponent<TextRow>();
        row.firstLabel = Label(template, "", -190, 0, 180);
        row.secondLabel = Label(template, "", -60, 0, 80);
        row.thirdLabel = Label(template, "", 100, 0, 240);
        row.fourthLabel = Label(template, "", 100, -30, 240);
        template.SetActive(false);
        GameObject listObject = Child(page, "List", 0, 250);
        TextRowList list = listObject.AddComponent<TextRowList>();
        list.rowPrefab = template;
        list.columns = 1;
        list.cellHeight = 60;
        list.cellWidth = 560;
        List<TextRowEntry> entries = new List<TextRowEntry>
        {
            new TextRowEntry { text = "Card strength", number = 20 },
            new TextRowEntry { text = "Money found", number = 35 },
            new TextRowEntry { text = "Stamina", number = 10 },
        };
        list.SetEntries(entries);
        list.cellHeight = 90;
        yield return null;
        yield return null;
    }

    private IEnumerator RecyclingList(GameObject page)
    {
        GameObject listObject = Child(page, "List", 0, 0);
        UIPanel panel = listObject.AddComponent<UIPanel>();
        panel.depth = 905;
        panel.clipMode = UIPanelClipMode.RegionOnly;
        panel.clipRegion = new Vector4(0f, 0f, 560f, 600f);
        UIDragScroller scroller = listObject.AddComponent<UIDragScroller>();
        scroller.scrollAxes = UIDragScroller.ScrollAxes.VerticalOnly;
        GameObject container = Child(listObject, "Container", 0, 0);
        RecyclingListView list = listObject.AddComponent<RecyclingListView>();
        list.container = container;
        list.spacing = 10;
        list.Prepare();
        HostlessPiecesDriver self = this;
        list.SetFactory(delegate(object value, GameObject reusable)
        {
            GameObject item = reusable ?? self.LabelObject(container, "Item", "", 0, 0, 520);
            item.GetComponent<UITextLabel>().text = (string)value;
            return item;
        });
        for (int i = 1; i <= 40; i++) list.AddLast("Entry " + i + " of a long list");
        list.Build();
        yield return null;
    }

    // Two strips, the first under its header and the second plain, each
    // icon with its prize's name under it but the card (the second icon of
    // the first), whose plate names it.
    private IEnumerator PrizeStrip(GameObject page)
    {
        PrizeStripView headed = Strip(page, "Headed", 160);
        headed.Init("The week's prizes", new List<PrizeSample>
        {
            PrizeSample.ConstructFromValues(1, 0, 500), PrizeSample.ConstructFromValues(PrizeSample.TypeCard, 101, 1),
            PrizeSample.ConstructFromValues(PrizeSample.TypeItem, 71001, 3),
        }, null, true);
        PrizeStripView plain = Strip(page, "Plain", -140);
        plain.Init("Next week", new List<PrizeSample> { PrizeSample.ConstructFromValues(PrizeSample.TypeItem, 71001, 1) }, null, false);
        yield return null;
        foreach (PrizeStripView strip in new[] { headed, plain })
            foreach (Transform icon in strip.grid.transform)
            {
                UITextLabel name = null;
                foreach (Transform part in icon) if (part.name.StartsWith("PrizeName")) name = part.GetComponent<UITextLabel>();
                // The card's plate carries its name; every other prize has
                // its name beside it, and none is named twice.
                bool card = strip == headed && icon.GetSiblingIndex() == 1;
                if (card && name != null && !string.IsNullOrEmpty(name.text)) errors.Add("the card of the strip " + strip.name + " is named twice");
                if (!card && (name == null || string.IsNullOrEmpty(name.text))) errors.Add("a prize of the strip " + strip.name + " stands without its name");
                // The name stands clear of the icon's frame, never across
                // its foot.
                GoodsIconButton button = icon.GetComponent<GoodsIconButton>();
                if (name != null && button != null && button.frameSprite != null)
                {
                    float nameTop = name.worldCorners[1].y, frameFoot = button.frameSprite.worldCorners[0].y;
                    if (nameTop > frameFoot + 0.0001f) errors.Add("the name " + name.text + " of the strip " + strip.name + " stands across its icon's frame");
                }
            }
    }

    private PrizeStripView Strip(GameObject page, string name, float y)
    {
        GameObject stripObject = Child(page, name, 0, y);
        PrizeStripView strip = stripObject.AddComponent<PrizeStripView>();
        strip.textLabel = Label(stripObject, "", 0, 0, 560);
        GameObject grid = Child(stripObject, "Grid", -200, 0);
        UIChildLayout layout = grid.AddComponent<UIChildLayout>();
        layout.cellWidth = 170;
        layout.cellHeight = 130;
        strip.grid = grid;
        strip.iconPrefab = GoodsIconPrefab();
        // The name hangs under its icon.
        GameObject nameTemplate = LabelObject(stripObject, "PrizeName", "", 0, 0, 140);
        UITextLabel nameLabel = nameTemplate.GetComponent<UITextLabel>();
        nameLabel.depth = 40;
        nameLabel.effect = UITextLabel.Effect.Outline;
        nameLabel.effectColor = Color.black;
        nameTemplate.SetActive(false);
        strip.nameLabelPrefab = nameTemplate;
        return strip;
    }

    private IEnumerator PagedRows(GameObject page)
    {
        GameObject listObject = Child(page, "List", 0, 250);
        FixtureRowList list = listObject.AddComponent<FixtureRowList>();
        List<string> values = new List<string>();
        for (int i = 1; i <= 25; i++) values.Add("Row " + i);
        GameObject template = LabelObject(page, "Template", "", 0, 0, 180);
        template.SetActive(false);
        list.make = delegate(int i)
        {
            GameObject row = UIToolkitUtil.AddChild(listObject, template);
            row.SetActive(true);
            row.transform.localPosition = new Vector3((i / 10) * 190 - 190, -40 * (i % 10), 0);
            row.GetComponent<UITextLabel>().text = values[i];
        };
        list.ShowFirstPage(values);
        while (list.owesUnlock) yield return null;
        list.ShowNextPage();
        while (list.loading) yield return null;
    }

    private IEnumerator SlotRing(GameObject page)
    {
        GameObject ringObject = Child(page, "Ring", 0, 0);
        for (int i = 0; i < 8; i++)
        {
            double a = Math.PI * 2 * i / 8;
            LabelObject(ringObject, "slot", "Slot", (float)(200 * Math.Sin(a)), (float)(200 * Math.Cos(a)), 160);
        }
        SlotRingView ring = ringObject.AddComponent<SlotRingView>();
        bool done = false;
        ring.onSlot = slot => slot.GetComponent<UITextLabel>().text = "Slot " + slot.name;
        ring.onFinished = () => done = true;
        ring.onSelected = slot => { if (slot != null) slot.GetComponent<UITextLabel>().text = "[ffd700]Chosen " + slot.name + "[-]"; };
        ring.Rearrange(2);
        while (!done) yield return null;
        yield return null;
    }

    // Two mark buttons: one keeps its mark, the other's mark is hidden by
    // its HideMark.
    private IEnumerator MarkButtons(GameObject page)
    {
        HideMarkButton kept = MarkButton(page, "With its mark", 150);
        HideMarkButton hidden = MarkButton(page, "Its mark hidden", 0);
        yield return null;
        hidden.HideMark();
        if (!kept.mark.activeSelf || hidden.mark.activeSelf) errors.Add("HideMark hid the wrong mark");
    }

    private HideMarkButton MarkButton(GameObject page, string text, float y)
    {
        GameObject made = LabelObject(page, "Button", text, -60, y, 300);
        made.AddComponent<BoxCollider>();
        HideMarkButton button = made.AddComponent<HideMarkButton>();
        button.mark = LabelObject(made, "Mark", "[ff4040]New[-]", 200, 0, 80);
        return button;
    }

    // A window of the list: opened from its prefab as the game would open
    // it, then set up by its fixture.
    private IEnumerator OpenWindow(string className)
    {
        Type type = typeof(WindowBase).Assembly.GetType(className);
        if (type == null)
        {
            errors.Add("no window class " + className);
            yield break;
        }
        WindowBase opened = null;
        Action<WindowBase> done = w => opened = w;
        Delegate callback = Delegate.CreateDelegate(typeof(Action<>).MakeGenericType(type), done.Target, done.Method);
        GameObject prefab = Resources.Load(WindowManager.PrefabFolder + char.ToLowerInvariant(className[0]) + className.Substring(1)) as GameObject;
        WindowBase shape = prefab == null ? null : prefab.GetComponent(type) as WindowBase;
        typeof(WindowManager).GetMethod("OpenWindowCore").MakeGenericMethod(type)
            .Invoke(WindowManager.get_Instance(), new object[] { callback, shape != null && shape.isPopup, false, false });
        for (int f = 0; f < WaitFrames && (opened == null || !opened.IsOpen); f++) yield return null;
        if (opened == null || !opened.IsOpen)
        {
            errors.Add(className + " did not open");
            yield break;
        }
        CountChooseWindow count = opened as CountChooseWindow;
        if (count != null) count.Init(new Goods(StaminaSupplyWindow.FullPotionGoods), 5, null);
        // A running activity's hour left to count down.
        NoticeCountdownWindow countdown = opened as NoticeCountdownWindow;
        if (countdown != null)
        {
            int now = GameUtil.GetServerTimeSeconds();
            countdown.activityTime = new[] { now - 60, now + 3600 };
            countdown.UpdateCountdown();
        }
        TimedNoticeWindow timed = opened as TimedNoticeWindow;
        if (timed != null) timed.Show("The mines open again at dawn.");
        yield return null;
    }

    // The windows without an opener, from their list: "Class | reason".
    private static List<string[]> WindowRows(string path)
    {
        List<string[]> rows = new List<string[]>();
        if (string.IsNullOrEmpty(path) || !File.Exists(path))
        {
            Debug.Log(Tag + "no list of windows without an opener at " + path);
            return rows;
        }
        foreach (string raw in File.ReadAllLines(path))
        {
            string line = raw.Trim();
            if (line == "" || line.StartsWith("#")) continue;
            int bar = line.IndexOf('|');
            string name = (bar < 0 ? line : line.Substring(0, bar)).Trim();
            string reason = bar < 0 ? "" : line.Substring(bar + 1).Trim();
            if (name != "") rows.Add(new[] { name, reason });
        }
        return rows;
    }

    // ---- the page ----

    private GameObject MakePage(string name)
    {
        GameObject page = new GameObject("Hostless" + name);
        page.layer = layer;
        page.transform.parent = root.transform;
        page.transform.localScale = Vector3.one;
        page.transform.localPosition = Vector3.zero;
        UIPanel panel = page.AddComponent<UIPanel>();
        panel.depth = 900;
        UITextLabel heading = Label(page, name, 0, 400, 300);
        heading.color = new Color(1f, 0.85f, 0.3f);
        // Large enough to read on the contact sheet's half-size tiles.
        heading.transform.localScale = new Vector3(2f, 2f, 1f);
        return page;
    }

    private void Clear(GameObject page, WindowManager windows, GameLoginWindow login)
    {
        NuvraEngine.Object.Destroy(page);
        bool alive = login != null && !login.isDestroyed;
        // A popup window stands outside the stack: it goes by itself.
        foreach (WindowBase popup in windows.popupWindows.ToArray())
            if (popup != null && !popup.isDestroyed && popup != login) popup.DestroyWindow();
        windows.DestroyWindowsExcept(alive ? new WindowBase[] { login } : new WindowBase[0]);
        // A piece's popups (a held icon's tips) go with it too.
        foreach (WindowBase w in windows.popupWindows.ToArray())
            if (w != null && w != login && !w.isDestroyed) w.DestroyWindow();
        if (alive) login.gameObject.SetActive(false);
    }

    private GameObject Child(GameObject parent, string name, float x, float y)
    {
        GameObject made = new GameObject(name);
        made.layer = layer;
        made.transform.parent = parent.transform;
        made.transform.localScale = Vector3.one;
        made.transform.localPosition = new Vector3(x, y, 0);
        return made;
    }

    private UITextLabel Label(GameObject parent, string text, float x, float y, float width)
    {
        return LabelObject(parent, "Label", text, x, y, width).GetComponent<UITextLabel>();
    }

    // A label like the game's own (a copy of the login window's first),
    // under the parent, with nothing of the copy's own below it.
    private GameObject LabelObject(GameObject parent, string name, string text, float x, float y, float width)
    {
        GameObject made = (GameObject)NuvraEngine.Object.Instantiate(labelModel.gameObject);
        made.name = name;
        made.layer = layer;
        made.SetActive(true);
        made.transform.parent = parent.transform;
        made.transform.localScale = Vector3.one;
        made.transform.localPosition = new Vector3(x, y, 0);
        for (int i = made.transform.childCount - 1; i >= 0; i--) NuvraEngine.Object.Destroy(made.transform.GetChild(i).gameObject);
        foreach (Component c in made.GetComponents(typeof(MonoBehaviour)))
            if (!(c is UIWidget)) NuvraEngine.Object.Destroy(c);
        UITextLabel label = made.GetComponent<UITextLabel>();
        label.color = Color.white;
        label.depth = 30;
        label.pivot = UIWidget.Pivot.Center;
        label.width = (int)width;
        label.height = 36;
        label.text = text;
        return made;
    }

    private GameObject GoodsIconPrefab() { return Resources.Load("Controls/goodsIcon") as GameObject; }

    private GoodsIconButton Icon(GameObject parent, float x, float y)
    {
        GameObject prefab = GoodsIconPrefab();
        if (prefab == null) return null;
        GameObject made = UIToolkitUtil.AddChild(parent, prefab);
        made.transform.localPosition = new Vector3(x, y, 0);
        made.transform.localScale = new Vector3(0.75f, 0.75f, 1f);
        made.SetActive(true);
        return made.GetComponent<GoodsIconButton>();
    }

    private static bool AllInPanels(GameObject page)
    {
        foreach (Component c in page.GetComponentsInChildren(typeof(UIWidget), false))
        {
            UIWidget widget = (UIWidget)c;
            if (widget.enabled && widget.gameObject.activeInHierarchy && widget.panel == null) return false;
        }
        return true;
    }

    private string Reasons()
    {
        if (errors.Count == 0) return "";
        return " (errors: " + string.Join(" | ", errors.ToArray()).Replace('\n', ' ') + ")";
    }

    // The picture shrunk into its tile of the sheet (a box average).
    private static void Place(Color32[] sheet, int sheetWidth, Texture2D shot, int column, int row)
    {
        Color32[] pixels = shot.GetPixels32();
        int w = shot.width, h = shot.height;
        for (int ty = 0; ty < TileHeight; ty++)
            for (int tx = 0; tx < TileWidth; tx++)
            {
                int x0 = tx * w / TileWidth, x1 = Math.Max(x0 + 1, (tx + 1) * w / TileWidth);
                int y0 = ty * h / TileHeight, y1 = Math.Max(y0 + 1, (ty + 1) * h / TileHeight);
                int r = 0, g = 0, b = 0, n = 0;
                for (int y = y0; y < y1 && y < h; y++)
                    for (int x = x0; x < x1 && x < w; x++)
                    {
                        Color32 p = pixels[y * w + x];
                        r += p.r; g += p.g; b += p.b; n++;
                    }
                if (n == 0) continue;
                sheet[(row * TileHeight + ty) * sheetWidth + column * TileWidth + tx] = new Color32((byte)(r / n), (byte)(g / n), (byte)(b / n), 255);
            }
    }
}

// The paged list with the fixture's rows: each row it makes is a label.
public class FixtureRowList : PagedRowList
{
    [NonSerialized] public Action<int> make;

    public override void CreateItem(int i) { if (make != null) make(i); }
}
