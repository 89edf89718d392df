// What the probe reads of the rows, controls and effects a player meets in
// the windows and battles: each line is said once, so a road reads what was
// drawn, not how often.
using System;
using System.Collections.Generic;
using NuvraEngine;

public partial class RoadProbe
{
    private readonly HashSet<string> piecesSaid = new HashSet<string>();

    private void SayPiece(string line)
    {
        if (piecesSaid.Add(line)) Debug.Log("probe: " + line);
    }

    private void WatchPlayedPieces()
    {
        ladderNewsAwaited = false;
        WindowManager windows = WindowManager.get_Instance();
        if (windows == null) return;
        List<WindowBase> open = windows.StackedWindows();
        open.AddRange(windows.popupWindows);
        foreach (WindowBase w in open)
        {
            if (w == null || !w.IsOpen) continue;
            if (BundleLoader.loadsPending == 0) WatchStarSoulIcons(w);
            WatchExchangeCounts(w);
            if (w is StarSoulWindow) WatchStarSoulRows(w);
            if (w is CardAttrLevelInfo) WatchSurmountResult();
            BulletinListWindow board = w as BulletinListWindow;
            if (board != null) WatchBulletinBoard(board);
            FubenAwardWindow award = w as FubenAwardWindow;
            if (award != null) WatchGainCounts(award);
            if (award != null) WatchSpecialBattleAward(award);
            LuckyDrawListWindow draws = w as LuckyDrawListWindow;
            if (draws != null) WatchDrawColumn(draws);
            LearningSkillWindow learning = w as LearningSkillWindow;
            if (learning != null) WatchLearnHint(learning);
            LaddersWindow ladders = w as LaddersWindow;
            if (ladders != null) WatchLadderNews(ladders);
            MainMenuWindow menu = w as MainMenuWindow;
            if (menu != null) WatchMenuEntries(menu);
            MissionWindow missions = w as MissionWindow;
            if (missions != null) WatchStoryMap(missions.storyMap);
            WatchDropFlourishes(w);
            WatchTwoPictureButtons(w);
            WatchSceneEffects(w);
        }
        // The background stands apart from the windows' stack.
        BackGroundWindow back = windows.backgroundWindow;
        if (back != null && !back.isDestroyed) WatchBattleBanners(back);
        WatchCastTrims();
        WatchSceneCameras();
        WatchAttributeChanges();
        WatchBattleCards();
    }

    // Each card on a battle's board once its picture is on it: "battle card
    // side <side> <name> shows <texture>", the texture the figure's material
    // draws.
    private void WatchBattleCards()
    {
        if (galleryRunning || BattleSceneController.get_Instance() == null) return;
        foreach (BattleCardActor actor in NuvraEngine.Object.FindObjectsOfType<BattleCardActor>())
        {
            if (actor.unit == null || actor.unit.card == null) continue;
            BattleQuadModel model = actor.GetComponentInChildren<BattleQuadModel>();
            MeshRenderer r = model == null ? null : model.GetComponent<MeshRenderer>();
            Texture shown = r == null || r.material == null ? null : r.material.mainTexture;
            if (shown == null || model.color != Color.white) continue;
            SayPiece("battle card side " + actor.unit.sideId + " " + actor.unit.card.GetName() + " shows " + shown.name);
        }
    }

    // Each attribute change over a battle's card, once it has hopped to its
    // highest: "attribute change "<value>" over <card> top <y> of <height>
    // inside <True|False>", the value's upper edge in screen pixels.
    private readonly Dictionary<int, float> changeTops = new Dictionary<int, float>();
    private readonly HashSet<int> changesSaid = new HashSet<int>();

    private void WatchAttributeChanges()
    {
        // Every object of the scene looked through each frame, as the
        // auditions' figures are: not while the gallery runs.
        if (galleryRunning) return;
        WindowManager windows = WindowManager.get_Instance();
        Camera camera = windows == null ? null : windows.uiCamera;
        if (camera == null) return;
        foreach (AttributeChangeLabel label in NuvraEngine.Object.FindObjectsOfType<AttributeChangeLabel>())
        {
            if (label.valueLabel == null || !label.gameObject.activeInHierarchy) continue;
            int id = label.GetInstanceID();
            if (changesSaid.Contains(id)) continue;
            Transform t = label.valueLabel.transform;
            float top = camera.WorldToScreenPoint(t.TransformPoint(new Vector3(0, label.valueLabel.height * 0.5f, 0))).y;
            float before;
            bool seen = changeTops.TryGetValue(id, out before);
            if (!seen || top > before)
            {
                changeTops[id] = top;
                continue;
            }
            // Falling again: the hop's top was the last frame's.
            changesSaid.Add(id);
            BattleCardActor actor = label.owner as BattleCardActor;
            string card = actor == null || actor.unit == null ? "-" : actor.name;
            Debug.Log("probe: attribute change \"" + label.valueLabel.text + "\" over " + card + " top " + ((int)before).ToString()
                      + " of " + Screen.height + " inside " + (before <= Screen.height));
        }
    }

    // The scenes' cameras keep the field of view they start with: "camera
    // <name> keeps field of view <degrees>", once each has started.
    private void WatchSceneCameras()
    {
        if (MissionSceneController.instance == null && BattleSceneController.get_Instance() == null) return;
        foreach (string name in new[] { "MissionCamera", "BattleCamera" })
        {
            GameObject o = GameObject.Find(name);
            CameraFovTarget fov = o == null ? null : o.GetComponent<CameraFovTarget>();
            if (fov == null || fov.targetCamera == null) continue;
            SayPiece("camera " + name + " keeps field of view " + fov.savedFieldOfView.ToString("0.#"));
        }
    }

    // A cast's cut-in with its band's edges in the caster's quality: "cast
    // trim quality <q> colour <r> <g> <b>" (the top edge's colour).
    private void WatchCastTrims()
    {
        EffectManager effects = EffectManager.GetInstance();
        if (effects == null) return;
        foreach (Component c in effects.effects)
        {
            BouncePopEffect pop = c as BouncePopEffect;
            if (pop != null)
            {
                UITextLabel text = pop.GetComponentInChildren<UITextLabel>();
                SayPiece("pop \"" + (text == null ? "" : text.text) + "\" over a card clear of the button " + ClearOfChannelButton(text));
                continue;
            }
            SkillCutIn cut = c as SkillCutIn;
            if (cut == null || cut.trim == null || cut.trim.widgets == null || cut.trim.widgets.Length == 0 || cut.trim.widgets[0] == null) continue;
            Color k = cut.trim.widgets[0].color;
            SayPiece("cast trim colour " + k.r.ToString("0.##") + " " + k.g.ToString("0.##") + " " + k.b.ToString("0.##"));
        }
    }

    // Whether a label's words stand clear of the channel's button where it
    // starts, this frame.
    private static bool ClearOfChannelButton(UITextLabel label)
    {
        Camera camera = WindowManager.get_Instance().uiCamera;
        if (label == null || camera == null || string.IsNullOrEmpty(label.text)) return true;
        Rect words = ChannelButtonClearance.WordsOnScreen(camera, label);
        return !words.Overlaps(ChannelButtonClearance.ButtonOnScreen(Screen.width, Screen.height));
    }

    // A button drawn with two pictures, once both have come: "two-picture
    // button <name> <first> over <second> in <window>".
    private void WatchTwoPictureButtons(WindowBase w)
    {
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(TwoPictureButton), false))
        {
            TwoPictureButton b = (TwoPictureButton)c;
            Texture first = b.firstPicture == null ? null : b.firstPicture.mainTexture;
            Texture second = b.secondPicture == null ? null : b.secondPicture.mainTexture;
            if (first == null || second == null) continue;
            SayPiece("two-picture button " + b.name + " " + second.name + " over " + first.name + " in " + w.GetType().Name);
        }
    }

    // A window's drop flourishes: "drop <sprite> pops up in <window>" once
    // its object shows and has moved up, the mark "drop.up.<window>" once
    // that window has settled too, and "drop gone from <window>" once none
    // is left where one was seen.
    private readonly HashSet<string> dropsSeen = new HashSet<string>();

    private void WatchDropFlourishes(WindowBase w)
    {
        string window = w.GetType().Name;
        Component[] drops = w.gameObject.GetComponentsInChildren(typeof(FloatingDrop), true);
        if (drops.Length == 0)
        {
            if (dropsSeen.Remove(window)) SayPiece("drop gone from " + window);
            return;
        }
        foreach (Component c in drops)
        {
            FloatingDrop drop = (FloatingDrop)c;
            if (drop.target == null || !drop.target.activeInHierarchy || drop.transform.localPosition.y <= 140f) continue;
            UIAtlasSprite sprite = drop.target.GetComponent<UIAtlasSprite>();
            SayPiece("drop " + (sprite == null ? drop.target.name : sprite.spriteName) + " pops up in " + window);
            dropsSeen.Add(window);
        }
        // A road that taps on once the drop has popped up waits for the
        // window's first settling too.
        if (dropsSeen.Contains(window) && marks.Contains(window + ".settled.1")) Mark("drop.up." + window);
    }

    // The menu's chat entry as drawn: "menu chat badge shown|hidden,
    // animation on|off".
    private void WatchMenuEntries(MainMenuWindow menu)
    {
        BadgeButton chat = menu.chatButton;
        if (chat != null && chat.badgeObject != null && chat.countEffect != null)
            SayPiece("menu chat badge " + (chat.badgeObject.activeSelf ? "shown" : "hidden") + ", animation " + (chat.countEffect.enabled ? "on" : "off"));
    }

    // The ladder's ticker: each announcement once it runs inside the strip
    // along the window's top, "ladder news "<text>" in strip", and the mark
    // "ladder.news.shown" with the first. Until then an announcement the
    // ladder holds waits for the ticker's next tick.
    private bool ladderNewsAwaited;

    private void WatchLadderNews(LaddersWindow ladders)
    {
        NewsTicker ticker = ladders.GetComponentInChildren<NewsTicker>();
        ladderNewsAwaited = ticker != null && !marks.Contains("ladder.news.shown") && LadderManager.GetInstance().GetFirstNews() != null;
        if (ticker == null) return;
        UIPanel strip = ticker.GetComponent<UIPanel>();
        foreach (UITextLabel item in ticker.active)
        {
            if (item == null || !item.gameObject.activeInHierarchy || strip == null) continue;
            float[] b = Box(item);
            Vector3[] clip = strip.worldCorners;
            if (b[2] < clip[0].x || b[0] > clip[2].x) continue;
            SayPiece("ladder news \"" + item.text + "\" in strip");
            Mark("ladder.news.shown");
        }
    }

    // Each amount the award window counts up over the board, once its first
    // stage has counted (all of it for a player whom nothing adds to):
    // "gain count <anchor> <count> | <rate>". The award sequence's golden is
    // the window at rest after them: its amounts counted, and the flash each
    // counted amount gets and the counts over the board, which pass, gone.
    private bool awardCounted, awardKept, awardFlashSeen;

    private void WatchGainCounts(FubenAwardWindow award)
    {
        int flashes = 0;
        foreach (GameObject parent in new[] { award.gainEffectParentA, award.gainEffectParentB, award.gainEffectParentC })
            if (parent != null)
                foreach (Component c in parent.GetComponentsInChildren(typeof(EffectCtrl), true))
                    if (!((EffectCtrl)c).IsReleased) flashes++;
        if (flashes > 0) awardFlashSeen = true;
        int counting = 0, counted = 0;
        foreach (Component c in award.gameObject.GetComponentsInChildren(typeof(GainCountLabel), false))
        {
            GainCountLabel label = (GainCountLabel)c;
            counting++;
            if (label.stage < 1) continue;
            counted++;
            SayPiece("gain count " + label.transform.parent.name + " " + (label.countLabel == null ? "" : label.countLabel.text) + " | "
                     + (label.rateLabel == null ? "" : label.rateLabel.text));
        }
        if (counting > 0 && counted == counting && !awardCounted)
        {
            awardCounted = true;
            Mark("gains.counted");
        }
        if (awardCounted && awardFlashSeen && flashes == 0 && counting == 0 && award.IsAtRest() && !awardKept)
        {
            awardKept = true;
            Mark("gains.settled");
            if (goldens) Keep("battle-award");
        }
    }

    // A special battle's result, kept once its extra row shows its own
    // icons and the row has stood two frames; its gains and rows are said.
    private int specialSwappedFrame = -1;

    private void WatchSpecialBattleAward(FubenAwardWindow award)
    {
        if (!BattleSceneController.IsSpecialBattle() || !award.extraSwapped) return;
        if (specialSwappedFrame < 0)
        {
            specialSwappedFrame = frame;
            Mark("special.award.swapped");
            SayPiece("special battle award: gains " + award.gainAAlt + "/" + award.gainBAlt + ", award row " + award.awardIcons.Count
                     + ", extra row " + IconNames(award.extraIcons));
        }
        if (frame - specialSwappedFrame == 2 && goldens) Keep("special-battle-award");
    }

    private static string IconNames(List<GameObject> icons)
    {
        List<string> names = new List<string>();
        foreach (GameObject icon in icons)
        {
            GoodsIconButton b = icon == null ? null : icon.GetComponent<GoodsIconButton>();
            names.Add(b == null || b.prop == null ? "?" : b.prop.GetName() + " x" + b.prop.count);
        }
        return string.Join(", ", names.ToArray());
    }

    // The rectangle a widget covers on the screen's plane: min x, min y,
    // max x, max y of its world corners.
    private static float[] Box(UIWidget w)
    {
        Vector3[] c = w.worldCorners;
        float[] b = { float.MaxValue, float.MaxValue, float.MinValue, float.MinValue };
        foreach (Vector3 p in c)
        {
            b[0] = Mathf.Min(b[0], p.x);
            b[1] = Mathf.Min(b[1], p.y);
            b[2] = Mathf.Max(b[2], p.x);
            b[3] = Mathf.Max(b[3], p.y);
        }
        return b;
    }

    private static bool Overlap(float[] a, float[] b)
    {
        return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
    }

    // The draw list's column: "draw column <n> rows inside" when every row
    // stands below the gem balance and inside the frame, else the first row
    // that does not ("draw row <name> over the gems" / "below the frame").
    private void WatchDrawColumn(LuckyDrawListWindow w)
    {
        if (w.listView == null || w.listView.rows.Count == 0 || w.gemsLabel == null) return;
        Transform frameNode = w.transform.Find("Content/Frame");
        UIWidget frame = frameNode == null ? null : frameNode.GetComponent<UIWidget>();
        if (frame == null) return;
        float gemsBottom = Box(w.gemsLabel)[1], frameBottom = Box(frame)[1];
        string said = null;
        foreach (LuckyDrawEntryButton row in w.listView.rows)
        {
            UIWidget back = row == null ? null : row.GetComponent<UIWidget>();
            if (back == null || !row.gameObject.activeInHierarchy) continue;
            float[] b = Box(back);
            if (b[3] > gemsBottom) { said = "draw row " + row.name + " over the gems"; break; }
            if (b[1] < frameBottom) { said = "draw row " + row.name + " below the frame"; break; }
        }
        SayPiece(said ?? "draw column " + w.listView.rows.Count + " rows inside");
    }

    // The skill learning's hint while it shows beside a listed card:
    // "learn hint clear" or "learn hint under a card".
    private void WatchLearnHint(LearningSkillWindow w)
    {
        if (w.emptyHint == null || !w.emptyHint.activeInHierarchy || w.cardList == null) return;
        UIWidget hint = w.emptyHint.GetComponent<UIWidget>();
        if (hint == null) return;
        float[] h = Box(hint);
        int cards = 0;
        bool covered = false;
        foreach (Component c in w.cardList.gameObject.GetComponentsInChildren(typeof(LearnSkillCardItem), false))
        {
            cards++;
            foreach (Component wc in c.gameObject.GetComponentsInChildren(typeof(UIWidget), false))
                if (Overlap(h, Box((UIWidget)wc))) covered = true;
        }
        if (cards > 0) SayPiece(covered ? "learn hint under a card" : "learn hint clear");
    }

    // The board's rows as drawn ("bulletin row <n> <text>"), then the mark
    // "bulletins.listed.<rows>" once they stand; its golden a few frames on
    // (the rows fill in the frame the window opens); and the shown
    // bulletin's title and text ("bulletin detail <title> | <text>") with
    // the mark "bulletin.detail".
    private const int BulletinBoardFrames = 10;
    private int bulletinsListedFrame = -1;

    private void WatchBulletinBoard(BulletinListWindow board)
    {
        if (board.ShowsDetail)
        {
            SayPiece("bulletin detail " + board.shownTitle + " | " + board.shownText.Replace("\n", " / "));
            Mark("bulletin.detail");
            return;
        }
        if (board.bulletinList == null) return;
        int rows = 0;
        foreach (Component c in board.bulletinList.gameObject.GetComponentsInChildren(typeof(BulletinItemButton), false))
        {
            BulletinItemButton row = (BulletinItemButton)c;
            rows++;
            SayPiece("bulletin row " + row.name + " " + (row.titleLabel == null ? "" : row.titleLabel.text));
        }
        if (rows == 0) return;
        if (Mark("bulletins.listed." + rows)) bulletinsListedFrame = frame;
        if (goldens && bulletinsListedFrame >= 0 && frame - bulletinsListedFrame == BulletinBoardFrames) Keep("bulletin-board");
    }

    // "star soul icon <window> <soul name> <picture>" for each star soul
    // shown, once its picture is in ("none" for one without).
    private void WatchStarSoulIcons(WindowBase w)
    {
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(StarSoulIconButton), false))
        {
            StarSoulIconButton icon = (StarSoulIconButton)c;
            StarSoulSample sample = StarSoulIconButton.SampleOf(icon.starSoul);
            if (sample == null || icon.iconTexture == null) continue;
            Texture t = icon.iconTexture.mainTexture;
            SayPiece("star soul icon " + w.GetType().Name + " " + sample.name + " " + (t == null ? "none" : t.name)
                     + (icon.iconTexture.gameObject.activeInHierarchy ? "" : " hidden"));
        }
    }

    // "star soul row <uid> "<name>" mode <m> action "<caption>" view <on|off>
    // box <on|off> <ticked|clear> [kept]" for each row the star souls' pages
    // show, and the mark "starsoul.row.<uid>.<mode>.lv<level>[.kept]" once it
    // stands.
    private void WatchStarSoulRows(WindowBase w)
    {
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(StarSoulItemButton), false))
        {
            StarSoulItemButton row = (StarSoulItemButton)c;
            if (row.starSoul == null || !row.gameObject.activeInHierarchy) continue;
            bool action = row.actionButton != null && row.actionButton.gameObject.activeInHierarchy;
            bool view = row.chooseButton != null && row.chooseButton.gameObject.activeInHierarchy;
            bool box = row.checkToggle != null && row.checkToggle.gameObject.activeInHierarchy;
            bool kept = row.lockMark != null && row.lockMark.activeInHierarchy;
            string caption = action && row.actionButton.textLabel != null ? row.actionButton.textLabel.text : "";
            SayPiece("star soul row " + row.starSoul.uid + " \"" + (row.nameLabel == null ? "" : row.nameLabel.text) + "\" mode " + row.mode
                     + " action \"" + caption + "\" view " + (view ? "on" : "off") + " box " + (box ? "on" : "off")
                     + (box ? (row.checkToggle.value ? " ticked" : " clear") : "") + (kept ? " kept" : ""));
            Mark("starsoul.row." + row.starSoul.uid + "." + row.mode + ".lv" + row.starSoul.GetLevel() + (kept ? ".kept" : ""));
        }
        if (!goldens) return;
        if (FramesSince("starsoul.row.s2.0.lv1") >= StarSoulRowFrames) Keep("star-soul-bag");
        if (FramesSince("starsoul.row.s2.4.lv2") >= StarSoulRowFrames + 20) Keep("star-soul-bag-choice");
        if (FramesSince("starsoul.row.s2.3.lv1") >= StarSoulRowFrames + 20) Keep("star-soul-bag-lock");
    }

    private const int StarSoulRowFrames = 10;

    // "exchange counts <row>: <icon> <n>x<text> ..." for each offer row: how
    // many count labels each of its icons shows and what they say, and
    // whether a widget is drawn over a count.
    private void WatchExchangeCounts(WindowBase w)
    {
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(ExchangeOfferRow), false))
        {
            ExchangeOfferRow row = (ExchangeOfferRow)c;
            if (row.exchange == null) continue;
            string line = "exchange counts " + row.exchange.sid + ":";
            foreach (Component ic in row.gameObject.GetComponentsInChildren(typeof(GoodsIconButton), false))
            {
                List<string> texts = new List<string>();
                bool covered = false;
                foreach (Component lc in ic.gameObject.GetComponentsInChildren(typeof(UITextLabel), false))
                {
                    UITextLabel label = (UITextLabel)lc;
                    if (string.IsNullOrEmpty(label.text)) continue;
                    texts.Add(label.text);
                    foreach (Component oc in ic.gameObject.GetComponentsInChildren(typeof(UIWidget), false))
                    {
                        UIWidget other = (UIWidget)oc;
                        if (other == label || other is UITextLabel || other.depth <= label.depth) continue;
                        // Drawn over the count: a widget above it whose centre is
                        // inside the count's box.
                        Vector3 d = label.transform.InverseTransformPoint(other.transform.position);
                        if (Mathf.Abs(d.x) * 2f < label.width && Mathf.Abs(d.y) * 2f < label.height) covered = true;
                    }
                }
                line += " " + texts.Count + "x" + string.Join("|", texts.ToArray()) + (covered ? " covered" : "");
            }
            SayPiece(line);
        }
    }

    // ---- The scene's effects, banners and rows where their windows place
    // them: each said once as it shows.

    private void WatchSceneEffects(WindowBase w)
    {
        MissionMainWindow road = w as MissionMainWindow;
        if (road != null && road.battleIntro != null && road.battleIntro.gameObject.activeInHierarchy)
        {
            SayPiece("battle intro \"" + (road.battleIntroLabel == null ? "" : road.battleIntroLabel.text) + "\" over the road");
            // Coming in from the left of its place, then at its place.
            float x = road.battleIntro.transform.localPosition.x;
            if (x < -1f) SayPiece("battle intro coming in from the left");
            else if (Mathf.Abs(x) < 0.01f && piecesSaid.Contains("battle intro coming in from the left")) SayPiece("battle intro in place");
        }
        // The cup's banners once they stand inside the screen: "pvp leave
        // banner "<text>" in over the road", "pvp award banner "<text>" in".
        if (road != null && road.leaveBanner != null && road.leaveBanner.gameObject.activeInHierarchy &&
            Mathf.Abs(road.leaveBanner.transform.localPosition.x) < 1f)
            SayPiece("pvp leave banner \"" + BannerText(road.leaveBanner.gameObject) + "\" in over the road");
        BattleHudWindow hud = w as BattleHudWindow;
        if (hud != null && hud.awardBanner != null && hud.awardBanner.gameObject.activeInHierarchy &&
            Mathf.Abs(hud.awardBanner.transform.localPosition.x) < 1f)
            SayPiece("pvp award banner \"" + BannerText(hud.awardBanner.gameObject) + "\" in");
        BeastSummonShowWindow evolution = w as BeastSummonShowWindow;
        if (evolution != null && evolution.evolvedBanner != null) WatchEvolvedBanner(evolution.evolvedBanner);
        EquipChangeWindow strengthening = w as EquipChangeWindow;
        if (strengthening != null) WatchAbsorbIcons(strengthening);
        LaddersWindow ladders = w as LaddersWindow;
        if (ladders != null)
        {
            WatchRecordLink(ladders);
            WatchFightPips(ladders);
        }
    }

    // The mission screen's strip of the story's chapters once its glide is
    // over: "story map stops <name>, <name>, ...", the stops shown inside
    // the strip's clip, then ", <name> in the middle" for the stop the strip
    // stands on when it stands at the strip's middle, and ", its clip in
    // place" while the strip's clip stands over the strip's middle; the mark
    // "MissionWindow.storyMap" once a stop stands there.
    private void WatchStoryMap(StageMapScroller map)
    {
        if (map == null || map.chapter == null || map.isGliding || !map.gameObject.activeInHierarchy || map.nodes.Length == 0) return;
        UIPanel clip = map.GetComponent<UIPanel>();
        if (clip == null) return;
        Vector4 region = clip.effectiveClipRegion;
        List<string> shown = new List<string>();
        foreach (StageMapNode node in map.nodes)
        {
            if (node == null || !node.gameObject.activeSelf) continue;
            if (Mathf.Abs(node.transform.localPosition.x - region.x) > region.z / 2f) continue;
            shown.Add(node.label == null ? "" : node.label.text);
        }
        StageMapNode current = map.nodes[Mathf.Clamp(map.currentIndex, 0, map.nodes.Length - 1)];
        float off = map.transform.localPosition.x + current.transform.localPosition.x;
        bool middle = Mathf.Abs(off) < 0.5f && current.label != null && current.gameObject.activeSelf;
        bool clipInPlace = Mathf.Abs(map.transform.localPosition.x + region.x) < 0.5f;
        SayPiece("story map stops " + string.Join(", ", shown.ToArray()) + (middle ? ", " + current.label.text + " in the middle" : "") +
                 (clipInPlace ? ", its clip in place" : ""));
        if (middle && !marks.Contains("MissionWindow.storyMap")) Mark("MissionWindow.storyMap");
    }

    // The strengthening's material pictures as they are absorbed: "fly-away
    // icon <n> risen with picture <picture>" once it has grown above its
    // slot, "fly-away icon <n> burst" with the burst at it, and "fly-away
    // icon <n> gone" once it has dropped away.
    private readonly HashSet<int> absorbRisen = new HashSet<int>();

    private void WatchAbsorbIcons(EquipChangeWindow w)
    {
        for (int i = 0; i < w.absorbEffects.Length; i++)
        {
            FlyAwayIcon icon = w.absorbEffects[i];
            if (icon == null) continue;
            int n = i + 1;
            if (icon.gameObject.activeInHierarchy)
            {
                if (icon.GetComponentInChildren<BurstEffectCtrl>() != null) SayPiece("fly-away icon " + n + " burst");
                if (icon.transform.localScale.x > 1.3f && icon.image != null && icon.image.mainTexture != null)
                {
                    absorbRisen.Add(n);
                    SayPiece("fly-away icon " + n + " risen with picture " + icon.image.mainTexture.name);
                }
            }
            else if (absorbRisen.Contains(n)) SayPiece("fly-away icon " + n + " gone");
        }
    }

    // The evolved beast's banner: "slide-in banner "<text>" in" while it
    // rests in view, "slide-in banner picture <picture>" once its picture is
    // in (which may come after the banner has gone on a loaded machine),
    // and the mark "beast.banner.shown" with both.
    private void WatchEvolvedBanner(SlideInBanner banner)
    {
        if (banner.gameObject.activeInHierarchy && Mathf.Abs(banner.transform.localPosition.x) < 1f)
            SayPiece("slide-in banner \"" + (banner.textLabel == null ? "" : banner.textLabel.text) + "\" in");
        foreach (UITextureImage picture in banner.pictures)
        {
            if (picture == null || !picture.gameObject.activeSelf || picture.mainTexture == null) continue;
            SayPiece("slide-in banner picture " + picture.mainTexture.name);
        }
        bool rested = false, pictured = false;
        foreach (string said in piecesSaid)
        {
            if (said.StartsWith("slide-in banner \"", StringComparison.Ordinal)) rested = true;
            if (said.StartsWith("slide-in banner picture ", StringComparison.Ordinal)) pictured = true;
        }
        if (rested && pictured) Mark("beast.banner.shown");
    }

    // The hub's fights left as pips: "ladder fight pips <shown> of <pips>"
    // once the bar's pips stand at its value.
    private void WatchFightPips(LaddersWindow ladders)
    {
        PipBar bar = ladders.fightPips;
        if (bar == null || bar.pips == null || bar.GetMax() == 0f) return;
        int shown = 0;
        foreach (GameObject pip in bar.pips)
            if (pip != null && pip.activeSelf) shown++;
        if (shown == (int)Mathf.Ceil(bar.GetCurrent())) SayPiece("ladder fight pips " + shown + " of " + bar.pips.Length);
    }

    // The background's battle banners as they show: "battle mode banner
    // <one|three> "<text>"" (then "... opening" and "... opened out" as its
    // frame opens), and "slide banner "<text>" in" once the
    // sliding one stands inside the screen.
    private void WatchBattleBanners(BackGroundWindow back)
    {
        BattleModeBanner mode = back.modeBanner;
        if (mode != null)
        {
            foreach (GameObject shown in new[] { mode.modeOneBanner, mode.modeThreeBanner })
                if (shown != null && shown.activeInHierarchy)
                {
                    string which = shown == mode.modeOneBanner ? "one" : "three";
                    SayPiece("battle mode banner " + which + " \"" + BannerText(shown) + "\"");
                    // Its frame opens out from the middle as it shows.
                    Transform frame = shown.transform.Find("Frame");
                    if (frame == null) continue;
                    if (frame.localScale.x < 0.5f) SayPiece("battle mode banner " + which + " opening");
                    else if (frame.localScale.x > 0.99f && piecesSaid.Contains("battle mode banner " + which + " opening"))
                        SayPiece("battle mode banner " + which + " opened out");
                }
        }
        SlideBanner slide = back.slideBanner;
        if (slide != null && slide.gameObject.activeInHierarchy && Mathf.Abs(slide.transform.localPosition.x) < 1f)
            SayPiece("slide banner \"" + BannerText(slide.gameObject) + "\" in");
    }

    private static string BannerText(GameObject o)
    {
        UITextLabel label = o.GetComponentInChildren<UITextLabel>();
        return label == null ? "" : label.text;
    }

    // The hub's latest record with its opponent's link: "ladder record link
    // <link> at <x>,<y>", the middle of the linked words on the screen, in
    // pixels from the top left, once the label takes the link's taps.
    private void WatchRecordLink(LaddersWindow ladders)
    {
        UITextLabel label = ladders.latestRecordLabel;
        if (label == null || !label.gameObject.activeInHierarchy || label.GetComponent<LinkClickForwarder>() == null) return;
        if (label.GetComponent<LinkClickForwarder>().ownerWindow != ladders) return;
        UICamera ui = UICamera.FindCameraForLayer(label.gameObject.layer);
        if (ui == null || ui.ownCamera == null) return;
        string link = null;
        float from = 0f, to = 0f;
        for (float x = -label.width / 2f; x <= label.width / 2f; x += 2f)
        {
            string at = label.GetUrlAtPosition(new Vector2(x, 0f));
            if (string.IsNullOrEmpty(at)) continue;
            if (link == null) { link = at; from = x; }
            to = x;
        }
        if (link == null) return;
        Vector3 p = ui.ownCamera.WorldToScreenPoint(label.transform.TransformPoint(new Vector3((from + to) / 2f, 0f, 0f)));
        SayPiece("ladder record link " + link + " at " + (int)p.x + "," + (int)(Screen.height - p.y));
    }
}
