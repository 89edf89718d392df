// Plays the card views in the running game on their prefabs: the six stars
// of a six-star card stand inside the frame of every card view that shows
// six, and the names the card book's lineup slots and the battle lineup's
// positions show in their pictures stand high enough on the screen to read. It logs one line per check and a
// summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class CardNamesAndStarsScenarioDriver : ActivityPageDriver
{
    private static WindowManager Windows { get { return WindowManager.get_Instance(); } }

    // A card view that shows six stars: its prefab, the node of the frame
    // round it ("" for its root) and the width of that frame's edge as its
    // sheet draws it (the white and gold frames 4, the quality frames 3).
    private static readonly string[][] SixStarViews =
    {
        new[] { "Common/roleView", "", "4" },
        new[] { "Common/sellCardSlot", "", "4" },
        new[] { "Common/resolveCardSlot", "", "4" },
        new[] { "Common/chooseCardSlot", "", "4" },
        new[] { "Common/intensifyMaterialButton", "", "4" },
        new[] { "Controls/cardTrainingSlot", "", "4" },
        new[] { "Cards/remoteCardSlot", "", "3" },
        new[] { "Cards/cardSlot", "Back", "4" },
    };

    // A name written 12 pixels high stands at least 8 rows of the screen
    // high, by its capitals (a name written 8 to 10 pixels high stands 7 rows
    // or fewer). The cards' names all carry capitals: two of one word, two
    // that break onto two lines.
    private const int ReadableCapRows = 8;

    private CardBookWindow book;
    private BattleLineupWindow lineup;

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = Windows;
        windows.OpenWindow<RankWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<RankWindow>() != null && windows.FindWindow<RankWindow>().IsOpen && Free(), 5f));
        CheckStars(windows.FindWindow<RankWindow>());

        // The team's book shows the first army's cards in its lineup slots,
        // drawn at the size the book draws them.
        PlayerManager.GetInstance().player.level = 30;
        StorageManager storage = StorageManager.GetInstance();
        string[] uids = { "n1", "n2", "n3", "n4" };
        int[] sids = { 102, 107, 106, 101 };
        for (int i = 0; i < uids.Length; i++) storage.AddCard(CardManager.GetInstance().CreateCard(uids[i], sids[i], 0, 0));
        ArmyManager.GetInstance().SetArmy(1, 0, "", new[] { "n1", "n2", "n3", "n4", "" }, new[] { "", "", "" }, 1);
        CardBookWindow.Show(storage.GetCard("n1"), CardBookWindow.TeamMode);
        yield return StartCoroutine(Until(() => (book = windows.FindWindow<CardBookWindow>()) != null && book.IsOpen && Free()
            && book.lineupSlots != null && PicturesIn(book.lineupSlots, uids.Length), 20f));
        if (book == null || book.lineupSlots == null)
        {
            Check(false, "the team's book shows its lineup");
            Finish();
            yield break;
        }
        yield return StartCoroutine(Until(KeptFrames.Settled, 20f));
        yield return new WaitForEndOfFrame();
        Color32[] screen = KeptFrames.ScreenPixels();
        KeptFrames.Capture("cardnamesandstars-lineup.png");
        Camera camera = windows.uiCamera;
        for (int i = 0; i < uids.Length; i++)
        {
            CardBookSlotItem slot = book.lineupSlots[i];
            Rect picture = ChannelButtonClearance.BoxOnScreen(camera, slot.pictureTexture.worldCorners);
            int rows = TallestWordRows(screen, picture);
            Check(rows >= ReadableCapRows, "lineup slot " + (i + 1) + " writes " + slot.card.GetName() + " in its picture "
                + PictureName(slot.pictureTexture) + " " + rows + " rows high in a picture " + Mathf.RoundToInt(picture.width) + " wide (at least " + ReadableCapRows + ")");
            // The level's plate stands clear of the picture's foot, where the name is.
            Rect level = ChannelButtonClearance.WordsOnScreen(camera, slot.levelLabel);
            Check(level.yMin >= picture.center.y, "lineup slot " + (i + 1) + "'s level \"" + slot.levelLabel.text + "\" stands over the picture's upper half, clear of its name");
        }
        book.CloseWindow();
        yield return StartCoroutine(Until(() => windows.FindWindow<CardBookWindow>() == null || !windows.FindWindow<CardBookWindow>().IsOpen, 20f));

        // The battle lineup's positions show the same cards in their pictures.
        windows.OpenWindow<BattleLineupWindow>();
        yield return StartCoroutine(Until(() => (lineup = windows.FindWindow<BattleLineupWindow>()) != null && lineup.IsOpen && Free(), 20f));
        if (lineup == null)
        {
            Check(false, "the battle lineup opens");
            Finish();
            yield break;
        }
        lineup.ownGridRoot.SetActive(true);
        // Side by side, each on a place of its own.
        for (int i = 0; i < uids.Length; i++)
        {
            lineup.slotsA2[i].Init(new BattleFormationCard(storage.GetCard(uids[i]), i), null, 0, i);
            lineup.slotsA2[i].transform.localPosition = new Vector3(-150 + 100 * i, 0, 0);
        }
        yield return StartCoroutine(Until(() => HeadsIn(lineup.slotsA2, uids.Length) && KeptFrames.Settled(), 20f));
        yield return new WaitForEndOfFrame();
        screen = KeptFrames.ScreenPixels();
        KeptFrames.Capture("cardnamesandstars-battle-lineup.png");
        for (int i = 0; i < uids.Length; i++)
        {
            FormationCardButton place = lineup.slotsA2[i];
            Rect picture = ChannelButtonClearance.BoxOnScreen(camera, place.picture.worldCorners);
            int rows = TallestWordRows(screen, picture);
            Check(rows >= ReadableCapRows, "battle lineup position " + (i + 1) + " writes " + place.formationCard.card.GetName() + " in its picture "
                + PictureName(place.picture) + " " + rows + " rows high in a picture " + Mathf.RoundToInt(picture.width) + " wide (at least " + ReadableCapRows + ")");
        }
        Finish();
    }

    // A picture its panel draws with its texture.
    private static bool Drawn(UITextureImage t)
    {
        return t != null && t.mainTexture != null && t.gameObject.activeInHierarchy && t.hasVertices && t.drawCall != null
            && !t.drawCall.isDirty && t.drawCall.mainTexture == t.mainTexture;
    }

    private static string PictureName(UITextureImage p)
    {
        return p.mainTexture == null ? "(none)" : p.mainTexture.name;
    }

    private static bool HeadsIn(FormationCardButton[] places, int count)
    {
        for (int i = 0; i < count; i++)
        {
            if (places[i] == null || !Drawn(places[i].picture)) return false;
        }
        return true;
    }

    private static bool PicturesIn(CardBookSlotItem[] slots, int count)
    {
        for (int i = 0; i < count; i++)
        {
            if (slots[i] == null || !Drawn(slots[i].pictureTexture)) return false;
        }
        return true;
    }

    // Every star of each view, all six lit, within the inside of its frame.
    private void CheckStars(WindowBase host)
    {
        Camera camera = Windows.uiCamera;
        foreach (string[] view in SixStarViews)
        {
            GameObject made = UIToolkitUtil.AddChild(host.contentObject, BehaviourBase.LoadPrefab(view[0]).prefab);
            made.SetActive(true);
            Transform frameNode = view[1].Length == 0 ? made.transform : made.transform.Find(view[1]);
            UIWidget frame = frameNode == null ? null : frameNode.GetComponent<UIWidget>();
            Transform stars = made.transform.Find("Stars");
            if (frame == null || stars == null || stars.childCount != 6)
            {
                Check(false, view[0] + " has a frame and six stars");
                continue;
            }
            Rect box = ChannelButtonClearance.BoxOnScreen(camera, frame.worldCorners);
            float edge = int.Parse(view[2]) * box.width / frame.width;
            Rect inside = new Rect(box.xMin + edge, box.yMin + edge, box.width - 2 * edge, box.height - 2 * edge);
            List<string> out_ = new List<string>();
            for (int i = 0; i < stars.childCount; i++)
            {
                Transform star = stars.GetChild(i);
                star.gameObject.SetActive(true);
                Rect r = ChannelButtonClearance.BoxOnScreen(camera, star.GetComponent<UIWidget>().worldCorners);
                if (r.xMin < inside.xMin - 0.01f || r.xMax > inside.xMax + 0.01f || r.yMin < inside.yMin - 0.01f || r.yMax > inside.yMax + 0.01f)
                    out_.Add(star.name + " " + r.xMin.ToString("0") + ".." + r.xMax.ToString("0") + "," + r.yMin.ToString("0") + ".." + r.yMax.ToString("0"));
            }
            Check(out_.Count == 0, view[0] + ": its six stars stand inside its frame's edge (inside " + inside.xMin.ToString("0") + ".." + inside.xMax.ToString("0")
                + "," + inside.yMin.ToString("0") + ".." + inside.yMax.ToString("0") + ")" + (out_.Count > 0 ? "; over it: " + string.Join(", ", out_.ToArray()) : ""));
            Destroy(made);
        }
    }

    // The most rows in a run, in the lower half of a picture on the screen,
    // that hold the white of a name's letters: the height its words stand.
    // The middle three fifths of the width are read, where the figure's dark
    // shoulders stand over the name, not the light ground beside them.
    private static int TallestWordRows(Color32[] pixels, Rect r)
    {
        int w = Screen.width, h = Screen.height;
        int x0 = Mathf.Max(0, Mathf.CeilToInt(r.xMin + r.width / 5)), x1 = Mathf.Min(w, Mathf.FloorToInt(r.xMax - r.width / 5));
        int y0 = Mathf.Max(0, Mathf.CeilToInt(r.yMin)), y1 = Mathf.Min(h, Mathf.FloorToInt(r.center.y));
        int best = 0, run = 0;
        for (int y = y0; y < y1; y++)
        {
            bool white = false;
            for (int x = x0; x < x1 && !white; x++)
            {
                Color32 c = pixels[y * w + x];
                white = c.r >= 160 && c.g >= 160 && c.b >= 160;
            }
            run = white ? run + 1 : 0;
            best = Math.Max(best, run);
        }
        return best;
    }
}
