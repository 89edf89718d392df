// Runs the window scenarios in the running game on its own window prefabs:
// once the login window is open it stacks, hides and brings back a window,
// shows two boxes in quick succession and works the screen mask, checking
// each step frame by frame; a tab bar and a pager are worked on the login
// window. It logs one line per check and a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class WindowScenarioDriver : MonoBehaviour
{
    private int failures;
    private int checks;

    void Awake()
    {
        DontDestroyOnLoad(gameObject);
    }

    void Start()
    {
        StartCoroutine(Run());
    }

    private const string RolePrefabName = "Common/roleView";
    // A piece of the game's equipment table.
    private const int SellEquipSid = 2001;

    private void Check(bool ok, string what)
    {
        checks++;
        if (!ok) failures++;
        Debug.Log("windows: " + (ok ? "ok " : "FAILED ") + what);
    }

    // A wait for an event of the game, on the virtual clock: it ends on the
    // frame the condition holds, and gives up only once both the game's time
    // and the wall clock have passed the larger of `seconds` and a minute
    // (the frames run ahead of the real time in which bundles load and a
    // loaded machine works).
    private static IEnumerable UntilInPlace(Func<bool> c, float seconds)
    {
        float limit = Math.Max(seconds, 60f);
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        for (float t0 = Time.time; (Time.time - t0 < limit || wall.Elapsed.TotalSeconds < limit) && !c(); ) yield return null;
    }

    private int equipDetailClosed;

    private void OnEquipDetailClosed() { equipDetailClosed++; }

    private static bool TapChild(Component root, string path)
    {
        Transform t = root == null ? null : root.transform.Find(path);
        if (t == null) return false;
        t.gameObject.SendMessage(UICamera.ClickEvent);
        return true;
    }

    private static int CountActive(GameObject[] objects)
    {
        int n = 0;
        foreach (GameObject o in objects) if (o != null && o.activeSelf) n++;
        return n;
    }

    // A single-run toolkit animator still moving under the window.
    private static bool AnimatorRunning(WindowBase w)
    {
        foreach (UIPropertyAnimator a in w.GetComponentsInChildren<UIPropertyAnimator>())
            if (a.enabled && a.repeatMode == UIAnimatorRepeat.PlayOnce) return true;
        return false;
    }

    private static float ContentX(WindowBase w)
    {
        return w.contentObject == null ? float.NaN : w.contentObject.transform.localPosition.x;
    }

    private IEnumerator Run()
    {
        WindowManager windows = WindowManager.get_Instance();
        { Func<bool> c = () => windows.FindWindow<GameLoginWindow>() != null && windows.FindWindow<GameLoginWindow>().IsOpen; foreach (object step in UntilInPlace(c, 10.0f)) yield return step; Check(c(), "the login window opens from its prefab"); }
        GameLoginWindow login = windows.FindWindow<GameLoginWindow>();
        Check(login.contentObject != null && login.transform.parent == windows.windowRoot.transform, "it hangs under the window root with its content");
        Check(MaskWindow.instance != null, "the mask stands on the persistent children");

        // The toolkit's language table is built from the game's own texts.
        string lost = TextTableManager.GetInstance().GetText("net_connection_error");
        Check(UILanguageTable.Translate("net_retry") == "Retry" && UILanguageTable.Translate("net_connection_error") == lost
            && lost.IndexOf('\n') > 0, "the language table reads the game's texts, line breaks and all: " + UILanguageTable.Translate("net_retry"));

        // A label given an engine font takes the controller's UI font when it
        // is enabled, and a text with the key marker shows the key's text.
        GameObject fontLabel = new GameObject("EngineFontLabel");
        fontLabel.SetActive(false);
        fontLabel.layer = login.gameObject.layer;
        fontLabel.transform.parent = login.transform;
        UITextLabel engineLabel = fontLabel.AddComponent<UITextLabel>();
        Font builtin = Resources.GetBuiltinResource<Font>(GameController.BuiltinFontName);
        engineLabel.trueTypeFont = builtin;
        engineLabel.text = UITextLabel.localisedTextMarker + "net_retry";
        fontLabel.SetActive(true);
        yield return null;
        Font uiFont = GameController.instance.uiFont as Font;
        Check(uiFont != null && engineLabel.trueTypeFont == uiFont && uiFont.fontNames.Length == 2 && uiFont.fontNames[1] == "WenQuanYi Micro Hei"
            && engineLabel.text == "Retry", "a label on an engine font switches to the controller's UI font with its CJK face and shows its key's text: "
            + (engineLabel.trueTypeFont == null ? "none" : engineLabel.trueTypeFont.name) + ", \"" + engineLabel.text + "\"");
        Destroy(fontLabel);

        // The toolkit font over the UI font draws Latin and Chinese text.
        GameObject fontHolder = Resources.Load(GameController.FontResource + "-toolkit") as GameObject;
        UIFontAsset toolkitFont = fontHolder == null ? null : fontHolder.GetComponent<UIFontAsset>();
        Check(toolkitFont != null && toolkitFont.dynamicFont != null && toolkitFont.dynamicFont.fontNames.Length == 2
            && toolkitFont.dynamicFont.fontNames[1] == "WenQuanYi Micro Hei" && toolkitFont.material != null
            && toolkitFont.material.shader.name == "UIToolkit/Text", "the game's toolkit font stands over the UI font with its CJK face");
        if (toolkitFont != null)
        {
            GameObject cjkObject = new GameObject("ToolkitFontLabel");
            cjkObject.SetActive(false);
            cjkObject.layer = login.gameObject.layer;
            cjkObject.transform.parent = login.transform;
            UITextLabel cjk = cjkObject.AddComponent<UITextLabel>();
            cjk.bitmapFont = toolkitFont;
            cjk.overflowMode = UITextLabel.Overflow.GrowBoth;
            cjk.text = "Hello";
            cjkObject.SetActive(true);
            yield return null;
            float latinWidth = cjk.printedSize.x;
            cjk.text = "Hello \u4f60\u597d";
            yield return null;
            Check(latinWidth > 20f && cjk.printedSize.x > latinWidth + 16f && cjk.hasVertices,
                "a label on it measures and draws Latin and Chinese glyphs: " + latinWidth + " then " + cjk.printedSize.x + " wide");
            Destroy(cjkObject);
        }

        // A covering window hides the login window, which stays stacked.
        windows.OpenWindowHidePrevious<MailWindow>();
        int frames = 0;
        // The reply comes in real time: the wait ends on the window, bounded
        // by the wall clock only.
        for (System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
             windows.FindWindow<MailWindow>() == null && wall.Elapsed.TotalSeconds < 60; frames++) yield return null;
        MailWindow mail = windows.FindWindow<MailWindow>();
        // The windows' bundle is held, so the open may arrive at once.
        Check(mail != null, "the open arrives (" + frames + " frames after the request)");
        // A tap on a button of a window still sliding in is dropped: no lock,
        // no handler (the close would take the window away).
        ButtonBase early = null;
        if (mail != null)
            foreach (ButtonBase candidate in mail.GetComponentsInChildren<ButtonBase>())
                if (!(candidate is TabButton)) { early = candidate; break; }
        if (early != null && mail.GetState() == (int)WindowState.Opening)
        {
            early.OnClick();
            Check(!MaskWindow.instance.lockMask.activeSelf && !ButtonBase.clickBusy && windows.FindWindow<MailWindow>() == mail && mail.GetState() == (int)WindowState.Opening,
                "a tap on " + early.name + " while its window opens does nothing");
        }
        else Check(false, "the covering window has a button to tap while it opens");
        { Func<bool> c = () => mail.IsOpen; foreach (object step in UntilInPlace(c, 2.0f)) yield return step; Check(c(), "the covering window finishes its slide"); }
        Check(Math.Abs(ContentX(mail)) < 0.5f, "it rests at home: " + ContentX(mail));
        { Func<bool> c = () => !login.gameObject.activeSelf; foreach (object step in UntilInPlace(c, 1.0f)) yield return step; Check(c(), "the covered window is deactivated"); }
        Check(windows.FindWindow<GameLoginWindow>() == login && login.closedByAnimation, "and kept on the stack");
        Check(mail.titleBarTrigger != null && mail.titleLabel != null && mail.titleLabel.transform.parent.parent == mail.transform,
            "the covering window built the shared title bar under itself");
        { Func<bool> c = () => mail.titleLabel.alpha > 0.99f; foreach (object step in UntilInPlace(c, 1.0f)) yield return step; Check(c(), "its title faded in with the open: " + mail.titleLabel.alpha); }
        UITextLabel mailTitle = mail.titleLabel;
        // The mail's background picture loads beside the slide; the slide's
        // frame below is kept against its golden, so it waits for the picture.
        { Func<bool> c = () => BundleLoader.loadsPending == 0; foreach (object step in UntilInPlace(c, 10.0f)) yield return step; Check(c(), "the covering window's pictures have loaded"); }
        // The mailbox begins the frame after its slide: it shows its mail tab
        // and paints its buttons for the empty box. A close before then skips
        // the begin, and the frame would show the prefab's looks instead.
        { Func<bool> c = () => mail.mailTabActive && mail.tabBar != null && mail.tabBar.selectedTab == mail.tabBar.tabs[MailWindow.MailTab]; foreach (object step in UntilInPlace(c, 2.0f)) yield return step; Check(c(), "the covering window begins on its mail tab"); }
        { Func<bool> c = () => !AnimatorRunning(mail); foreach (object step in UntilInPlace(c, 2.0f)) yield return step; Check(c(), "its tints have settled"); }

        // Back: the closing window leaves to the right, the login window
        // comes back from the left.
        mail.CloseWindow();
        // Both move in the same frames: sample them while the slide runs.
        bool bothSliding = false, captured = false;
        float titleWhileClosing = 1f;
        for (float t0 = Time.time; Time.time - t0 < 0.5f && !captured && mail != null; )
        {
            bool sliding = login.gameObject.activeSelf && ContentX(login) < -1f && ContentX(mail) > 1f;
            if (sliding && !bothSliding)
            {
                bothSliding = true;
                titleWhileClosing = mailTitle.alpha;
            }
            if (sliding && ContentX(mail) >= 240f)
            {
                // The first frame with the closing window a third of the way
                // out, the revealed one waiting at its start for the slide's
                // delay, kept against its golden; the virtual clock makes it
                // the same frame of the slide on every run.
                captured = true;
                CaptureFrame("back-slide");
                Debug.Log("windows: the back slide's frame has the login window at " + ContentX(login) + " and the mail window at " + ContentX(mail));
            }
            yield return null;
        }
        Check(captured, "a frame of the slide shows both windows on their way");
        Check(titleWhileClosing < 0.99f, "the title fades out while its window closes: " + titleWhileClosing);
        Check(bothSliding, "the revealed window comes in from the left while the closing one leaves to the right");
        { Func<bool> c = () => login.IsOpen && mail == null; foreach (object step in UntilInPlace(c, 2.0f)) yield return step; Check(c(), "back navigation ends with the login window open and the other destroyed"); }

        FindLooks(login);
        Check(commonSheet != null && fontSource != null, "the login window draws with the common sheet and a font");
        if (commonSheet != null && fontSource != null)
        {
            yield return StartCoroutine(TabBarFrame(login));
            yield return StartCoroutine(ThreeColumnListFrame(login));
        }

        // A tab bar on the login window: a tap on a tab's toolkit button
        // selects it, paints the looks and takes no lock.
        GameObject barObject = new GameObject("Tabs");
        barObject.SetActive(false);
        barObject.transform.parent = login.transform;
        TabBar bar = barObject.AddComponent<TabBar>();
        bar.listener = login;
        bar.selectedSize = new Vector3(120.7f, 40f, 1f);
        bar.normalSize = new Vector3(100f, 30f, 1f);
        bar.tabs = new TabButton[3];
        for (int i = 0; i < 3; i++)
        {
            GameObject tab = new GameObject("tab" + i);
            tab.transform.parent = barObject.transform;
            tab.AddComponent<UIAtlasSprite>();
            tab.AddComponent<BoxCollider>();
            GameObject caption = new GameObject("Label");
            caption.transform.parent = tab.transform;
            caption.AddComponent<UITextLabel>();
            tab.AddComponent<UIPushButton>().tintTarget = caption;
            bar.tabs[i] = tab.AddComponent<TabButton>();
        }
        barObject.SetActive(true);
        yield return null;
        Check(bar.tabs[0].backgroundWidget.color.r < 0.71f, "a tab is painted unselected once its button is ready");
        bar.tabs[1].gameObject.SendMessage(UICamera.ClickEvent);
        Check(bar.GetSelectedIndex() == 1 && bar.tabs[1].isSelected && !bar.tabs[0].isSelected, "the tapped tab is selected");
        Check(!MaskWindow.instance.lockMask.activeSelf, "a tab's tap takes no lock");
        UIWidget on = bar.tabs[1].labelWidget, off = bar.tabs[2].labelWidget;
        Check(on != null && on.width == 120 && on.height == 40 && off.width == 100 && off.height == 30,
            "the selected caption takes the selected size, whole pixels: " + (on == null ? "none" : on.width + "x" + on.height));
        Check(bar.tabs[1].backgroundWidget.spriteName == bar.selectedSpriteName && bar.tabs[2].backgroundWidget.spriteName == bar.normalSpriteName
            && bar.tabs[1].backgroundWidget.color.r > 0.99f && bar.tabs[2].backgroundWidget.color.r < 0.71f,
            "the sprites and background colours follow the selection");
        bar.tabs[2].gameObject.SendMessage(UICamera.ClickEvent);
        Check(bar.GetSelectedIndex() == 2 && bar.tabs[1].labelWidget.width == 100, "a second tap moves the selection");
        Destroy(barObject);

        // A pager of five pages over three slots, swiped forwards, then
        // placed on the last page by code. Slots are named by their page in
        // the shared two-digit number form.
        GameObject strip = new GameObject("Strip");
        strip.SetActive(false);
        strip.transform.parent = login.transform;
        for (int i = 1; i <= 3; i++) new GameObject(GameUtil.FormatNumber(i)).transform.parent = strip.transform;
        ChildGridLayout pager = strip.AddComponent<ChildGridLayout>();
        List<string> filled = new List<string>(), changed = new List<string>();
        pager.fillCallback = o => filled.Add(o.name + "@" + o.transform.localPosition.x);
        pager.pageChangedCallback = o => changed.Add(o.name);
        pager.pageCount = 5;
        pager.spacing = 200;
        strip.SetActive(true);
        yield return null;
        pager.Setup();
        Check(filled.Count == 1, "the first slot is filled at once, the others follow frame by frame");
        yield return null;
        yield return null;
        Check(string.Join(",", filled.ToArray()) == "01@0,02@0,03@0", "the three slots are filled: " + string.Join(",", filled.ToArray()));
        pager.Reposition();
        filled.Clear();
        pager.OnCentered(strip.transform.Find("02").gameObject);
        Check(filled.Count == 0 && pager.currentPage == 1, "from page 0 to page 1 no slot moves");
        pager.OnCentered(strip.transform.Find("03").gameObject);
        Check(string.Join(",", filled.ToArray()) == "04@600" && strip.transform.Find("01") == null,
            "page 2 of five recycles the first page's slot to page 3: " + string.Join(",", filled.ToArray()));
        Check(string.Join(",", changed.ToArray()) == "02,03", "each page change is reported with its slot");
        pager.PlaceSlotsForPage(4);
        Func<string, float> slotX = n => strip.transform.Find(n) == null ? float.NaN : strip.transform.Find(n).localPosition.x;
        Check(slotX("03") == 400 && slotX("04") == 600 && slotX("05") == 800 && strip.transform.localPosition.x == -800,
            "the last page is shown with the two before it, the strip moved to it");
        pager.OnCentered(strip.transform.Find("04").gameObject);
        Check(pager.currentPage == 3 && slotX("03") == 400 && changed[changed.Count - 1] == "04",
            "the centring after a placement only records its page, after telling the owner");
        Destroy(strip);

        // A radio line: the item moves past the name and the count badge's
        // room, which a line without a count keeps empty, so that the items
        // of a list of lines stand in one column.
        GameObject line = new GameObject("RadioLine");
        line.transform.parent = login.transform;
        RadioLineView radio = line.AddComponent<RadioLineView>();
        Func<string, UITextLabel> labelAt = n =>
        {
            GameObject o = new GameObject(n);
            o.transform.parent = line.transform;
            return o.AddComponent<UITextLabel>();
        };
        radio.nameLabel = labelAt("Name");
        radio.nameLabel.width = 120;
        radio.itemLabel = labelAt("Item");
        radio.itemLabel.text = "kept";
        radio.countLabel = labelAt("Count");
        radio.countRoot = radio.countLabel.gameObject;
        GameObject badge = new GameObject("Badge");
        badge.transform.parent = line.transform;
        radio.countBadge = badge.AddComponent<UIAtlasSprite>();
        radio.ShowItemLine("Ann", 0, 7, 1);
        Check(!radio.countRoot.activeSelf && !badge.activeSelf && radio.itemLabel.transform.localPosition.x == 206 && radio.itemLabel.text == "kept",
            "no count: the badge hides, the item moves past the name and the badge's empty room, a plain item keeps its text");
        radio.itemLabel.transform.localPosition = Vector3.zero;
        radio.ShowItemLine("Ann", 2, 7, 1);
        Check(radio.countRoot.activeSelf && radio.countLabel.text == "x2" && radio.countBadge.spriteName == "radio_count_2"
            && radio.itemLabel.transform.localPosition.x == 206, "a count shows its badge, captioned as how many came, in that room: the item stands where it did without one");
        Destroy(line);

        // Two boxes, each answering its own callback.
        List<string> answers = new List<string>();
        MessageWindow.ShowConfirm("first", delegate(MessageHandle h) { answers.Add("first " + h.resultCode); });
        string longText = "second: a box whose text runs over several lines grows its frame to hold them all, line after line after line";
        MessageWindow.ShowConfirm(longText, delegate(MessageHandle h) { answers.Add("second " + h.resultCode); });
        { Func<bool> c = () => windows.popupWindows.Count == 2 && windows.popupWindows.TrueForAll(p => p.IsOpen); foreach (object step in UntilInPlace(c, 2.0f)) yield return step; Check(c(), "both boxes open as popups"); }
        MessageWindow first = (MessageWindow)windows.popupWindows[0];
        MessageWindow second = (MessageWindow)windows.popupWindows[1];
        Check(first.dismissButton.activeSelf && first.confirmButton.activeSelf && !first.singleButton.activeSelf, "the two-button layout");
        Check(first.dismissButton.transform.localPosition.y > first.confirmButton.transform.localPosition.y, "the message box's dismiss stands above its row, in the corner");
        Check(second.messageLabel.height > first.messageLabel.height && second.frame.height - first.frame.height == second.messageLabel.height - first.messageLabel.height,
            "the frame follows the measured height of the text: " + first.frame.height + " for one line, " + second.frame.height + " for " + second.messageLabel.height + " units of text");
        // The taps arrive as the event camera delivers them, on the buttons.
        first.confirmButton.SendMessage(UICamera.ClickEvent);
        Check(MaskWindow.instance.lockMask.activeSelf, "the tap takes the lock before the box answers");
        second.dismissButton.SendMessage(UICamera.ClickEvent);
        yield return null;
        Check(answers.Count == 0, "no answer before 0.1 s");
        { Func<bool> c = () => answers.Count == 2; foreach (object step in UntilInPlace(c, 1.0f)) yield return step; Check(c(), "both answers arrive"); }
        Check(string.Join(",", answers.ToArray()) == "first 1,second 0", "each to its own callback: " + string.Join(",", answers.ToArray()));
        Check(windows.popupWindows.Count == 0, "the boxes left the popup list");
        // The system box's two choices (a lost connection's retry and the
        // way back to the login) stand side by side in its row, the first
        // on the left; the message box's dismiss is its frame's corner.
        SystemMessageWindow.ShowConfirm("lost", null);
        { Func<bool> c = () => windows.popupWindows.Count == 1 && windows.popupWindows[0].IsOpen; foreach (object step in UntilInPlace(c, 2.0f)) yield return step; Check(c(), "the system box opens"); }
        SystemMessageWindow system = (SystemMessageWindow)windows.popupWindows[0];
        Vector3 retry = system.dismissButton.transform.localPosition, toLogin = system.confirmButton.transform.localPosition;
        Check(retry.y == toLogin.y && retry.x < toLogin.x, "the system box's choices share its row: the first at " + retry + ", the second at " + toLogin);
        system.confirmButton.SendMessage(UICamera.ClickEvent);
        { Func<bool> c = () => windows.popupWindows.Count == 0; foreach (object step in UntilInPlace(c, 1.0f)) yield return step; Check(c(), "the system box closes"); }

        // The mask's layers.
        MaskWindow.Lock();
        MaskWindow.Lock();
        Check(MaskWindow.instance.lockMask.activeSelf, "the lock shows its layer");
        MaskWindow.Unlock();
        Check(!MaskWindow.instance.lockMask.activeSelf, "one unlock undoes any number of locks");
        MaskWindow.ShowWaiting();
        Check(MaskWindow.instance.waitMask.activeSelf && !MaskWindow.instance.waitIcon.activeSelf, "the wait shows its layer, the icon waits");
        { Func<bool> c = () => MaskWindow.instance.waitIcon.activeSelf; foreach (object step in UntilInPlace(c, 1.0f)) yield return step; Check(c(), "before login the icon follows within a tenth of a second"); }
        MaskWindow.HideWaiting();
        Check(!MaskWindow.instance.waitMask.activeSelf && !MaskWindow.instance.waitIcon.activeSelf && !MaskWindow.instance.lockMask.activeSelf,
            "the reply leaves nothing of the mask shown");

        // The award entry cell from its prefab, on the login window.
        passObj cellPrefab = BehaviourBase.LoadPrefab(ListItemButton.PrefabName);
        Check(cellPrefab.prefab != null, "the award entry cell has its prefab");
        if (cellPrefab.prefab != null)
        {
            GameObject cellObject = (GameObject)NuvraEngine.Object.Instantiate(cellPrefab.prefab);
            cellObject.transform.parent = login.transform;
            ListItemButton cell = cellObject.GetComponent<ListItemButton>();
            try
            {
                cell.Setup(PrizeSample.ConstructFromValues(9, 0, 7), "ctx", login);
                Check(cell.countLabel.gameObject.activeSelf && cell.countLabel.text == "7" && !cell.icon.gameObject.activeSelf && !cell.frame.gameObject.activeSelf,
                    "a kind without a picture shows only its amount");
                Card card = CardManager.GetInstance().CreateCardBySid(101);
                cell.Refresh(PrizeSample.ConstructFromValues(PrizeSample.TypeCard, 101, 1));
                // The quality back stands in front of the picture as its
                // clear-centre frame, so that the picture shows through it.
                Check(CountActive(cell.stars) == card.GetStarCount() && cell.frame.spriteName == GoodsIconButton.OverPictureFrame(QualityManager.GetQualityBackSprite(card.GetQuality()))
                    && cell.frame.depth == cell.icon.depth + 1 && cell.icon.width == 192 && cell.frame.gameObject.activeSelf,
                    "a card shows its stars (" + CountActive(cell.stars) + " of " + card.GetStarCount() + ") and its quality's clear-centre frame in front of the picture: " + cell.frame.spriteName);
                Check(cell.frame.sheet != null && cell.frame.sheet.GetSprite(cell.frame.spriteName) != null, "the quality frame is a sprite of the sheet it is drawn from");
                Prop prop = PropManager.GetInstance().CreatePropBySid(71001);
                cell.Refresh(PrizeSample.ConstructFromValues(PrizeSample.TypeItem, 71001, 3));
                Check(CountActive(cell.stars) == 0 && cell.frame.spriteName == QualityManager.GetQualityFrameSprite(prop.GetQuality())
                    && cell.frame.depth == cell.icon.depth - 1 && cell.icon.width == 160 && cell.countLabel.text == "3",
                    "a prop after the card hides the stars and takes its quality frame behind the icon");
                cell.Refresh(null);
                Check(cell.prize.sid == 71001 && cell.frame.gameObject.activeSelf, "no entry keeps the last one and its widgets");
                cell.Clear();
                Check(!cell.icon.gameObject.activeSelf && !cell.frame.gameObject.activeSelf && !cell.countLabel.gameObject.activeSelf
                    && cell.context == null && cell.ownerWindow == null, "clearing hides the cell's widgets and lets go of its owner");
            }
            catch (Exception e)
            {
                Check(false, "the award entry cell: " + e);
            }
            // A prop's cell opens the prop's detail popup, whose tap closes it.
            Prop shownProp = PropManager.GetInstance().CreatePropBySid(71001);
            cell.Setup(PrizeSample.ConstructFromValues(PrizeSample.TypeItem, 71001, 3), null, null);
            cellObject.SendMessage(UICamera.ClickEvent);
            PropAttrWindow detail = null;
            foreach (object step in UntilInPlace(() => (detail = windows.FindPopup<PropAttrWindow>()) != null && detail.IsOpen && !detail.IsOpenPending(), 5f)) yield return step;
            Prop held = StorageManager.GetInstance().GetProp(71001);
            Check(detail != null && detail.IsOpen && detail.prop != null && detail.prop.sid == 71001
                && detail.nameLabel.text == QualityManager.GetQualityColorTag(shownProp.GetQuality()) + shownProp.GetName()
                && detail.countLabel.text == "Owned: " + (held == null ? "0" : held.count.ToString())
                && detail.descriptionLabel.text == shownProp.GetDescription()
                && detail.frame.spriteName == QualityManager.GetQualityFrameSprite(shownProp.GetQuality()),
                "the prop's cell opens its detail: " + (detail == null ? "no popup" : detail.nameLabel.text + " / " + detail.countLabel.text));
            Transform tapToClose = detail == null ? null : detail.transform.Find("Content/Tap");
            if (tapToClose != null) tapToClose.gameObject.SendMessage(UICamera.ClickEvent);
            foreach (object step in UntilInPlace(() => windows.FindPopup<PropAttrWindow>() == null, 5f)) yield return step;
            Check(tapToClose != null && windows.FindPopup<PropAttrWindow>() == null && !MaskWindow.instance.IsLocked, "a tap on the detail closes it and frees the screen");

            // An equipment's cell opens the equipment's detail over the login
            // window in the view-only mode; its close brings the login back
            // and runs the cell's callback.
            Equip shownEquip = EquipManager.CreateEquipBySid(SellEquipSid);
            equipDetailClosed = 0;
            cell.Setup(PrizeSample.ConstructFromValues(PrizeSample.TypeEquip, SellEquipSid, 1), (Action)OnEquipDetailClosed, null);
            cellObject.SendMessage(UICamera.ClickEvent);
            EquipAttrWindow equipDetail = null;
            foreach (object step in UntilInPlace(() => (equipDetail = windows.FindWindow<EquipAttrWindow>()) != null && equipDetail.IsOpen && !equipDetail.IsOpenPending(), 5f)) yield return step;
            AttrChange[] attrs = shownEquip.GetAttrChanges();
            Check(equipDetail != null && equipDetail.IsOpen && equipDetail.mode == EquipAttrWindow.ViewOnlyMode && equipDetail.shownGroup == -1
                && equipDetail.nameLabel.text == QualityManager.GetQualityColorTag(shownEquip.GetQuality()) + shownEquip.GetName()
                && equipDetail.levelLabel.text == "Lv." + shownEquip.level + "/" + shownEquip.GetMaxLevel()
                && equipDetail.attrValueLabels[0].text == attrs[0].value.ToString() && equipDetail.attrNameLabels[0].text == attrs[0].GetAttrLabel()
                && equipDetail.attrValueLabels[1].transform.parent.gameObject.activeSelf == (attrs.Length >= 2 && attrs[1] != null)
                && equipDetail.attrNameLabels[3].text == "Quality" && equipDetail.qualityFrame.spriteName == QualityManager.GetQualityFrameSprite(shownEquip.GetQuality())
                && (equipDetail.suitPanel.panels[0].activeSelf || equipDetail.suitPanel.panels[1].activeSelf),
                "the equipment's cell opens its detail, view only: " + (equipDetail == null ? "no window" : equipDetail.nameLabel.text + " / " + equipDetail.levelLabel.text
                + " / " + equipDetail.attrValueLabels[0].text + " " + equipDetail.attrNameLabels[0].text));
            bool closeTapped = TapChild(equipDetail, "Content/Close");
            foreach (object step in UntilInPlace(() => windows.FindWindow<EquipAttrWindow>() == null && login.IsOpen, 5f)) yield return step;
            Check(closeTapped && equipDetailClosed == 1 && windows.FindWindow<EquipAttrWindow>() == null && login.IsOpen && !MaskWindow.instance.IsLocked,
                "its close button closes it back to the login window, frees the screen and runs the cell's callback once: " + closeTapped + " " + equipDetailClosed + " "
                + (windows.FindWindow<EquipAttrWindow>() == null) + " " + login.IsOpen + " " + MaskWindow.instance.IsLocked);
            NuvraEngine.Object.Destroy(cellObject);
        }

        // The card portrait from its prefab, on the login window.
        passObj rolePrefab = BehaviourBase.LoadPrefab(RolePrefabName);
        Check(rolePrefab.prefab != null, "the card portrait has its prefab");
        if (rolePrefab.prefab != null)
        {
            GameObject roleObject = (GameObject)NuvraEngine.Object.Instantiate(rolePrefab.prefab);
            roleObject.transform.parent = login.transform;
            RoleView role = roleObject.GetComponent<RoleView>();
            List<RoleView> tapped = new List<RoleView>();
            // Card 105 of the game's table: five stars, card type 6.
            Card card = CardManager.GetInstance().CreateCardBySid(105);
            card.uid = "c105";
            card.level = 12;
            card.equipUids = new[] { "e1", "e2" };
            card.state = RoleView.StateMarkBits;
            role.Init(card, login, delegate(RoleView v) { tapped.Add(v); });
            // The class and the equipment worn are said in words on the
            // portrait's plates.
            UITextLabel classWord = CardTypeMark.WordOf(role.typeSprite);
            UITextLabel gearWord = role.equipMarks[0].transform.Find(CardTypeMark.WordName).GetComponent<UITextLabel>();
            string assassin = CardManager.GetInstance().GetCardTypeName(6);
            Check(CountActive(role.stars) == 5 && classWord != null && classWord.text == assassin && assassin != "" && role.typeSprite.gameObject.activeSelf
                && role.levelLabel.text == "Lv.12" && role.levelLabel.gameObject.activeSelf && role.nameLabel.text == card.GetName()
                && CountActive(role.equipMarks) == 1 && gearWord.text == "Gear 2" && role.stateMark.gameObject.activeSelf,
                "a card shows its five stars, its class in words, level, name, its two pieces of gear in words and the state mark: " + CountActive(role.stars) + " stars, "
                + (classWord == null ? "no class word" : classWord.text) + ", " + role.levelLabel.text + ", " + gearWord.text);
            ArmyManager.GetInstance().mainUidCache = new List<string> { "c105" };
            role.Refresh();
            Check(!role.inTeamMark.gameObject.activeSelf, "a card of the team carries no team mark while the mark is suppressed");
            role.suppressInTeamMark = false;
            role.Refresh();
            Check(role.inTeamMark.gameObject.activeSelf, "once its owner lets it, the mark shows");
            ArmyManager.GetInstance().mainUidCache = null;
            card.level = 0;
            role.SetCard(card);
            Check(!role.levelLabel.gameObject.activeSelf, "a card of level 0 shows no level");
            role.SetStars(9);
            int all = CountActive(role.stars);
            role.SetStars(0);
            Check(all == 6 && CountActive(role.stars) == 0, "more stars than the row shows all, none hides all");
            role.SetCard(null);
            role.InitWithSample(CardSampleManager.GetInstance().GetSample(102), login, delegate(RoleView v) { tapped.Add(v); });
            Check(role.nameLabel.text == CardSampleManager.GetInstance().GetSample(102).name && CountActive(role.stars) == 2 && classWord.text == CardManager.GetInstance().GetCardTypeName(3)
                && !role.inTeamMark.gameObject.activeSelf, "a sample shows its name, stars and type: " + role.nameLabel.text);
            // A tap runs the owner's callback and not the owner's handler,
            // which would have taken the lock.
            roleObject.SendMessage(UICamera.ClickEvent);
            Check(tapped.Count == 1 && tapped[0] == role && !MaskWindow.instance.lockMask.activeSelf, "a tap reaches the portrait's callback only");
            role.card = null;
            MaskWindow.Lock();
            role.ShowCardDetail();
            Check(!MaskWindow.instance.lockMask.activeSelf && windows.FindWindow<CardBookWindow>() == null, "the detail without a card only frees the lock");
            role.SetCard(card);
            role.detailMode = 4;
            role.ShowCardDetail();
            { Func<bool> c = () => windows.FindWindow<CardBookWindow>() != null && windows.FindWindow<CardBookWindow>().IsOpen; foreach (object step in UntilInPlace(c, 3.0f)) yield return step; }
            CardBookWindow book = windows.FindWindow<CardBookWindow>();
            Check(book != null && book.cardUid == "c105" && book.mode == 4 && !login.IsOpen, "the detail opens the card book on the card in its mode over the hidden owner");
            if (book != null) book.CloseWindow();
            { Func<bool> c = () => login.IsOpen; foreach (object step in UntilInPlace(c, 3.0f)) yield return step; Check(c(), "the book's close shows the owner again"); }
            MaskWindow.Unlock();
            NuvraEngine.Object.Destroy(roleObject);
        }

        // The card slot of the change screens: a card, then a sample.
        GameObject slot = new GameObject("RoleChange");
        slot.transform.parent = login.transform;
        RoleChangeView change = slot.AddComponent<RoleChangeView>();
        Func<string, GameObject> childAt = n =>
        {
            GameObject o = new GameObject(n);
            o.transform.parent = slot.transform;
            return o;
        };
        change.typeLabel = childAt("Type").AddComponent<UITextLabel>();
        change.levelLabel = childAt("Level").AddComponent<UITextLabel>();
        change.qualitySprite = childAt("Quality").AddComponent<UIAtlasSprite>();
        change.secondFrameSprite = childAt("Frame2").AddComponent<UIAtlasSprite>();
        change.secondFrameSprite.spriteName = "frame_gold";
        change.inTeamMark = childAt("InTeam").AddComponent<UIAtlasSprite>();
        List<object> slotTaps = new List<object>();
        Card slotCard = CardManager.GetInstance().CreateCardBySid(104);
        slotCard.level = 7;
        change.SetCard(slotCard, login, delegate(RoleChangeView v, object arg) { slotTaps.Add(arg); });
        Check(change.typeLabel.text == CardManager.GetInstance().GetCardTypeName(5) && change.typeLabel.text.Length > 0 && change.levelLabel.text == "Lv.7"
            && change.qualitySprite.spriteName == QualityManager.GetQualityCardSprite(4) && change.secondFrameSprite.spriteName == ""
            && !change.inTeamMark.gameObject.activeSelf, "the slot shows the card's type name, level and quality, and clears its second frame: "
            + change.typeLabel.text + ", " + change.levelLabel.text + ", " + change.qualitySprite.spriteName);
        change.card = null;
        change.SetSample(CardSampleManager.GetInstance().GetSample(103), login, delegate(RoleChangeView v, object arg) { slotTaps.Add(arg); });
        Check(change.levelLabel.text == TextTableManager.GetInstance().GetText(RoleChangeView.SampleLevelKey) && change.qualitySprite.spriteName == QualityManager.GetQualityCardSprite(3),
            "a sample shows the fixed level text and its quality: " + change.levelLabel.text);
        change.OnClick("arg");
        Check(slotTaps.Count == 1 && (string)slotTaps[0] == "arg", "a tap hands the argument to the owner's callback");
        Destroy(slot);

        // The sell lists on their window: the items come from the window's
        // templates under their overlays, and a tap chooses an item or lets
        // it go again, with its check mark.
        windows.OpenWindowHidePrevious<SellWindow>();
        { Func<bool> c = () => windows.FindWindow<SellWindow>() != null && windows.FindWindow<SellWindow>().IsOpen; foreach (object step in UntilInPlace(c, 3.0f)) yield return step; }
        SellWindow sell = windows.FindWindow<SellWindow>();
        Check(sell != null && sell.cardList != null && sell.equipList != null, "the sell window opens with its two lists");
        if (sell != null && sell.cardList != null && sell.equipList != null)
        {
            // Its begin shows the storage's cards on the card tab first.
            { Func<bool> c = () => sell.tabBar == null || sell.tabBar.selectedTab != null; foreach (object step in UntilInPlace(c, 3.0f)) yield return step; }
            Card sold1 = CardManager.GetInstance().CreateCardBySid(101);
            sold1.uid = "s1";
            Card sold2 = CardManager.GetInstance().CreateCardBySid(102);
            sold2.uid = "s2";
            sell.AddCard(sold2);
            sell.cardList.Reload(new List<Card> { sold1, sold2 });
            Equip equip = EquipManager.CreateEquip("e9", SellEquipSid, 0, 0, 0);
            sell.equipList.Reload(new List<Equip> { equip });
            { Func<bool> c = () => sell.cardList.items != null && sell.cardList.items.Count >= 2 && sell.cardList.items[1] != null
                && sell.equipList.items != null && sell.equipList.items.Count >= 1 && sell.equipList.items[0] != null; foreach (object step in UntilInPlace(c, 2.0f)) yield return step; }
            GameObject a = sell.cardList.items == null || sell.cardList.items.Count < 2 ? null : sell.cardList.items[0];
            GameObject b = a == null ? null : sell.cardList.items[1];
            Func<GameObject, bool> checkShown = o => o.transform.Find(SellContainerBase.CheckName) != null && o.transform.Find(SellContainerBase.CheckName).gameObject.activeSelf;
            Check(a != null && b != null && a.GetComponent<RoleView>().card == sold1 && a.transform.localScale.x == 0.7f
                && a.transform.Find(SellContainerBase.ShadeName).GetComponent<UIAtlasSprite>().depth == 499 && !checkShown(a) && checkShown(b),
                "the cards come as portraits at 0.7 under their overlays; the chosen one shows its check - "
                + (a == null ? "none" : (a.GetComponent<RoleView>().card == sold1) + " " + a.transform.localScale.x + " " + (a.transform.Find(SellContainerBase.ShadeName) != null) + " " + checkShown(a) + " " + checkShown(b)));
            if (a != null)
            {
                a.SendMessage(UICamera.ClickEvent);
                Check(sell.IsSelected(sold1) && checkShown(a) && !MaskWindow.instance.lockMask.activeSelf, "a tap chooses the card and shows its check, the lock free");
                a.SendMessage(UICamera.ClickEvent);
                Check(!sell.IsSelected(sold1) && !checkShown(a), "a sold2 tap lets it go");
            }
            GameObject e = sell.equipList.items == null || sell.equipList.items.Count < 1 ? null : sell.equipList.items[0];
            // An equipment cell keeps its check on and shows it by its alpha.
            Func<GameObject, bool> equipChecked = o => o.GetComponent<SellEquipSlot>() != null && o.GetComponent<SellEquipSlot>().selectedMark != null
                && o.GetComponent<SellEquipSlot>().selectedMark.alpha > 0.5f;
            checkShown = equipChecked;
            Check(e != null && e.GetComponent<GoodsIconButton>().equip != null && e.GetComponent<GoodsIconButton>().equip.sid == SellEquipSid && !checkShown(e),
                "the equipment comes as a goods icon of one piece: " + (e == null ? "none" : (e.GetComponent<GoodsIconButton>().equip == null ? "no equipment" : e.GetComponent<GoodsIconButton>().equip.sid.ToString()) + " " + checkShown(e)));
            if (e != null)
            {
                e.SendMessage(UICamera.ClickEvent);
                Check(sell.IsSelected(equip) && checkShown(e) && !MaskWindow.instance.lockMask.activeSelf, "a tap chooses the equipment, the lock free");
            }
            // Another tab lets go of everything chosen: a total of 0 and the
            // sell button off.
            sell.tabBar.SelectTab(sell.tabBar.tabs[1]);
            Check(sell.selection.Count == 0 && sell.mode == SellWindow.EquipMode && sell.sellButton.IsDisabled() && sell.coinsLabel.text.EndsWith(" + 0"),
                "switching tabs empties the selection: " + sell.selection.Count + " " + sell.coinsLabel.text + " " + sell.sellButton.IsDisabled());
            // A finger on the shut Sell: it says why and sells nothing.
            UICamera events = UICamera.FindCameraForLayer(sell.sellButton.gameObject.layer);
            UIWidget face = sell.sellButton.GetComponent<UIWidget>() ?? sell.sellButton.GetComponentInChildren<UIWidget>();
            Vector3 middle = events.ownCamera.WorldToScreenPoint((face.worldCorners[0] + face.worldCorners[2]) * 0.5f);
            GameObject under = UICamera.Raycast(new Vector3(middle.x, middle.y, 0f)) ? UICamera.pointerTarget : null;
            if (under != null) UICamera.Notify(under, UICamera.ClickEvent, null);
            MessageLineWindow said = windows.FindPopup<MessageLineWindow>();
            string shutLine = said == null || said.shownLines.Count == 0 ? "" : said.shownLines[said.shownLines.Count - 1].Key;
            Check(under == sell.sellButton.gameObject && shutLine == "Choose what to sell first." && !MaskWindow.instance.lockMask.activeSelf,
                "a tap on the shut sell says why: " + (under == null ? "nothing under the finger" : shutLine));
            sell.CloseWindow();
            { Func<bool> c = () => login.IsOpen; foreach (object step in UntilInPlace(c, 3.0f)) yield return step; }
        }

        // The team editor's places: a drop onto a free place exchanges the
        // cards and writes the army; one on its own slot and the main card
        // on the reserve snap back, the second with its line.
        Card main = CardManager.GetInstance().CreateCardBySid(1);
        main.uid = "m1";
        Card other = CardManager.GetInstance().CreateCardBySid(103);
        other.uid = "o1";
        StorageManager.GetInstance().cards.Hold(main);
        StorageManager.GetInstance().cards.Hold(other);
        ArmyManager.GetInstance().armies = new[] { new Army(1, 0, "", new[] { "m1", "o1", Army.EmptyPosition, Army.EmptyPosition, Army.EmptyPosition }, Army.EmptyRow(), 1) };
        windows.OpenWindowHidePrevious<TeamEditWindow>();
        // Open, shown (its begin fills the places) and its places dropped in.
        {
            Func<bool> c = () => windows.FindWindow<TeamEditWindow>() != null && windows.FindWindow<TeamEditWindow>().IsOpen
                && windows.FindWindow<TeamEditWindow>().entrancePlayed
                && Array.TrueForAll(windows.FindWindow<TeamEditWindow>().mainViews, v => v == null || MotionTween.CountTweens(v.gameObject) == 0)
                && Array.TrueForAll(windows.FindWindow<TeamEditWindow>().alternateViews, v => v == null || MotionTween.CountTweens(v.gameObject) == 0);
            foreach (object step in UntilInPlace(c, 3.0f)) yield return step;
        }
        TeamEditWindow team = windows.FindWindow<TeamEditWindow>();
        Check(team != null && team.mainViews.Length == 5 && team.alternateViews.Length == 5 && team.mainViews[0].card == main && team.mainViews[1].card == other
            && team.mainViews[2].card == null, "the team editor shows the army's cards in its places: "
            + (team == null ? "no window" : string.Join(",", Array.ConvertAll(team.mainViews, v => v == null ? "-" : v.card == null ? "empty" : v.card.uid))));
        if (team != null && team.mainViews.Length == 5)
        {
            TeamCardDragItem dragged = team.mainViews[1].GetComponent<TeamCardDragItem>();
            Vector3 home = dragged.transform.localPosition;
            dragged.transform.localPosition = home + new Vector3(90f, 0f, 0f);
            dragged.home = home;
            dragged.homeKept = true;
            dragged.Resolve(team.mainViews[3].gameObject);
            // The drop changes the working copy; the saved army waits for the close.
            Army army = ArmyManager.GetInstance().workingArmy;
            Check(dragged.lastOutcome == TeamDropOutcome.Exchange && team.mainViews[3].card == other && team.mainViews[1].card == null
                && army.mainUids[3] == "o1" && army.mainUids[1] == Army.EmptyPosition && team.recordedMoves == 1,
                "a card dropped on a free place moves there and the army follows: " + string.Join(",", army.mainUids));
            { Func<bool> c = () => Vector3.Distance(dragged.transform.localPosition, home) < 0.5f; foreach (object step in UntilInPlace(c, 1.0f)) yield return step; Check(c(), "and the place slides back home"); }
            Transform hpBar = team.mainViews[3].transform.Find(TeamCardDragItem.HitPointBarName);
            int full = CardManager.GetInstance().GetTotalAttr(other).GetHp();
            Check(hpBar != null && hpBar.localPosition.y == -111f && other.maxHp == full && other.currentHp == full && full > 0
                && hpBar.GetComponentInChildren<UITextLabel>().text == full + "/" + full && team.mainViews[1].transform.Find(TeamCardDragItem.HitPointBarName) == null,
                "the moved card's view gets its hit-point bar, full without an expedition record: " + (hpBar == null ? "no bar" : hpBar.GetComponentInChildren<UITextLabel>().text));
            ExpeditionManager.get_Instance().SetRecordValue("o1", 0);
            TeamCardDragItem.ShowHitPoints(team.mainViews[3]);
            Check(hpBar != null && other.currentHp == 0 && team.mainViews[3].transform.Find(TeamCardDragItem.HitPointBarName) == hpBar
                && hpBar.GetComponentInChildren<UITextLabel>().text == "0/" + full, "a card the expedition left without hit points shows 0 on the same bar");
            ExpeditionManager.get_Instance().cardStates.Clear();
            TeamCardDragItem back = team.mainViews[3].GetComponent<TeamCardDragItem>();
            back.Resolve(team.mainViews[3].gameObject);
            Check(back.lastOutcome == TeamDropOutcome.SnapBack && team.mainViews[3].card == other && team.recordedMoves == 1, "a drop on its own slot changes nothing");
            int lines = windows.popupWindows.FindAll(w => w is MessageLineWindow).Count;
            TeamCardDragItem leader = team.mainViews[0].GetComponent<TeamCardDragItem>();
            leader.Resolve(team.alternateViews[0].gameObject);
            { Func<bool> c = () => windows.popupWindows.FindAll(w => w is MessageLineWindow).Count > lines || windows.FindPopup<MessageLineWindow>() != null; foreach (object step in UntilInPlace(c, 2.0f)) yield return step; }
            Check(leader.lastOutcome == TeamDropOutcome.MainCardToReserve && team.mainViews[0].card == main && team.alternateViews[0].card == null
                && windows.FindPopup<MessageLineWindow>() != null, "the main card is refused on the reserve with its line");
            {
                // The line slides up from below into its row, and 1.5 s after
                // its first frame it goes and takes its window with it.
                MessageLineWindow lineWindow = windows.FindPopup<MessageLineWindow>();
                MessageLineItem floating = lineWindow == null ? null : lineWindow.GetComponentInChildren<MessageLineItem>();
                float seen = Time.time;
                bool below = floating != null && floating.transform.localPosition.y < floating.targetY, arrived = false, pictured = false;
                Func<bool> gone = delegate
                {
                    if (floating != null && Mathf.Abs(floating.transform.localPosition.y - floating.targetY) < 1e-3f) arrived = true;
                    if (floating != null && floating.icon != null && floating.icon.mainTexture != null) pictured = true;
                    return floating == null && (lineWindow == null || !lineWindow.IsOpen);
                };
                foreach (object step in UntilInPlace(gone, 5.0f)) yield return step;
                Check(below && arrived && floating == null && (lineWindow == null || !lineWindow.IsOpen)
                      && windows.FindPopup<MessageLineWindow>() == null && Time.time - seen >= MessageLineItem.Life - 0.2f,
                    "the line slides up into its row, then goes with its window after its time (" + below + " " + arrived + " " + (Time.time - seen) + " s)");
                Check(pictured, "the line shows its icon's picture beside its text");
            }
            leader.Resolve(null);
            Check(leader.lastOutcome == TeamDropOutcome.SnapBack && !MaskWindow.instance.lockMask.activeSelf, "a drop beside every place snaps back; the lock is free");
            team.CloseWindow();
            { Func<bool> c = () => login.IsOpen; foreach (object step in UntilInPlace(c, 3.0f)) yield return step; }
        }

        // Beast card entries over a pager of twelve pages: a tap places the
        // owner's pages on the entry's page; without the owner's pager the
        // carousel it sits in does; the lock is free after each.
        GameObject beasts = new GameObject("Beasts");
        beasts.SetActive(false);
        beasts.transform.parent = login.transform;
        for (int i = 1; i <= 3; i++) new GameObject(GameUtil.FormatNumber(i)).transform.parent = beasts.transform;
        ChildGridLayout beastPager = beasts.AddComponent<ChildGridLayout>();
        beastPager.pageCount = 12;
        beastPager.spacing = 200;
        beasts.SetActive(true);
        yield return null;
        beastPager.Setup();
        GameObject entryObject = new GameObject("03");
        entryObject.transform.parent = beasts.transform.GetChild(2);
        BeastCardView entry = entryObject.AddComponent<BeastCardView>();
        entry.backSprite = new GameObject("Back").AddComponent<UIAtlasSprite>();
        entry.backSprite.transform.parent = entryObject.transform;
        entry.pageCarousel = beastPager;
        Card beastCard = CardManager.GetInstance().CreateCardBySid(103);
        entry.Init(beastCard);
        Check(entry.carousel == beastPager && entry.backSprite.spriteName == QualityManager.GetQualityBackSprite(beastCard.GetQuality()),
            "an entry finds its carousel and shows its card's quality back: " + entry.backSprite.spriteName);
        MaskWindow.Lock();
        entryObject.SendMessage(UICamera.ClickEvent);
        Check(beastPager.currentPage == 2 && !MaskWindow.instance.lockMask.activeSelf, "a tap on entry 3 places the pages on page 2, the lock free: " + beastPager.currentPage);
        entry.pageCarousel = null;
        entryObject.name = "10";
        MaskWindow.Lock();
        entryObject.SendMessage(UICamera.ClickEvent);
        Check(beastPager.currentPage == 9 && !MaskWindow.instance.lockMask.activeSelf, "without the owner's pages its carousel places page 9");
        Destroy(beasts);

        Debug.Log("windows: " + checks + " checks, " + failures + " failed");
        Application.Quit();
    }
}
