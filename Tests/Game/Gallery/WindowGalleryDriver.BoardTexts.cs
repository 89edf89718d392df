// Planted texts of a fight's board and icons read by their outline: two
// hits' numbers over one card as they once stood, a few pixels apart, their
// digits on one another, and the same two numbers started as the board
// starts them, which stand one over the other; a control's mark dark on a
// navy ground, lost in it, and the same mark light, which reads.
// In each fight the gallery plays, the board is read while texts float
// over its cards: each time more of them stand at once than were read
// before, the battle window's frame is read with them.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    private static readonly string[][] PlantedBoardFaults =
    {
        new[] { "PlantedHitNumbersOnEachOther", LegibilityCheck.WordsOverWords, "" },
        new[] { "PlantedHitNumbersStartedByTheBoard", "", "" },
        new[] { "PlantedDarkMarkOnNavy", LegibilityCheck.FaintOutline, "" },
        new[] { "PlantedLightMarkOnNavy", "", "" },
    };

    private static bool ReadsOutlines(string[] row)
    {
        return Array.IndexOf(PlantedBoardFaults, row) >= 2;
    }

    private static void PlantBoardTexts(string[] row, GameObject window, UIAtlasSprite cover, UITextLabel model)
    {
        int at = Array.IndexOf(PlantedBoardFaults, row);
        if (at < 0 || cover == null || model == null) return;
        if (at < 2)
        {
            // The second hit's number a tenth of a second after the first,
            // placed a few pixels higher over the same card.
            bool started = at == 1;
            PlantedHitNumber(window, model, "FirstHit", "-15", 0f, started);
            PlantedHitNumber(window, model, "SecondHit", "-17", 4f, started);
            return;
        }
        UIAtlasSprite ground = PlantedSprite(window, "Ground", 0f, 0f, cover, 200, 200, 5).GetComponent<UIAtlasSprite>();
        ground.spriteName = "white";
        ground.type = UIImageBase.Type.Simple;
        ground.color = new Color32(0x1b, 0x24, 0x4a, 0xff);
        Collider groundTaps = ground.GetComponent<Collider>();
        if (groundTaps != null) DestroyEngineObject(groundTaps);
        // A page's arrow, read without words: by its outline alone.
        GameObject next = PlantedSprite(window, "Next", 0f, 0f, cover, 48, 48, 20);
        UIAtlasSprite mark = next.GetComponent<UIAtlasSprite>();
        mark.spriteName = "white";
        mark.type = UIImageBase.Type.Simple;
        mark.color = row[0] == "PlantedDarkMarkOnNavy" ? new Color32(0x26, 0x2e, 0x48, 0xff) : new Color32(0xe8, 0xe8, 0xe8, 0xff);
        if (next.GetComponent<BoxCollider>() == null) next.AddComponent<BoxCollider>();
        next.AddComponent<ButtonBase>();
    }

    // A hit's number over a card: started, it takes its place among the
    // board's texts as the board's own do; not started, it stays where it
    // was put.
    private static void PlantedHitNumber(GameObject window, UITextLabel model, string name, string value, float y, bool started)
    {
        GameObject hit = PlantedChild(name, window.transform);
        hit.transform.localPosition = new Vector3(0f, y, 0f);
        UITextLabel label = PlantedLabel(hit, model, "Value", value, Vector3.zero);
        label.pivot = UIWidget.Pivot.Center;
        label.fontSize = 24;
        Collider taps = label.GetComponent<Collider>();
        if (taps != null) DestroyEngineObject(taps);
        AttributeChangeLabel change = hit.AddComponent<AttributeChangeLabel>();
        change.valueLabel = label;
        change.enabled = started;
    }

    // The faults the boards' frames showed, counted with the windows'.
    private readonly List<string> boardFaults = new List<string>();
    private int boardFramesRead;

    // Beside a fight from its start: reads the board each time more texts
    // float over it than were read so far, until the board has gone (or
    // never came within the fight's time).
    private IEnumerator WatchTheBoard(WindowManager windows, string fightWay)
    {
        int most = 0;
        bool began = false;
        System.Diagnostics.Stopwatch wall = System.Diagnostics.Stopwatch.StartNew();
        while (wall.Elapsed.TotalSeconds < FightSeconds)
        {
            // Only the frames read are drawn: the count is taken each
            // frame, the frame waited for only when it has grown.
            yield return null;
            BattleSceneController board = BattleSceneController.get_Instance();
            bool onBoard = board != null && board.GetInstanceID() != 0;
            if (began && !onBoard) break;
            began |= onBoard;
            BattleWindow shown = windows.FindWindow<BattleWindow>();
            if (!onBoard || shown == null || shown.isDestroyed || !shown.IsOpen || LegibilityCheck.FloatingTexts().Length <= most) continue;
            yield return new WaitForEndOfFrame();
            GameObject[] floating = LegibilityCheck.FloatingTexts();
            if (shown == null || shown.isDestroyed || floating.Length <= most) continue;
            most = floating.Length;
            Texture2D shot = ScreenShots.Shot();
            Color32[] pixels = shot.GetPixels32();
            int width = shot.width, height = shot.height;
            DestroyEngineObject(shot);
            string name = shown.GetType().Name;
            List<string> faults = LegibilityCheck.Check(shown.gameObject, name, floating);
            faults.AddRange(LegibilityCheck.CheckFrame(shown.gameObject, name, pixels, width, height, floating));
            boardFramesRead++;
            Debug.Log(tag + "the fight's board: " + floating.Length + " floating texts read over " + name + " (" + fightWay + "), " + faults.Count + " faults");
            foreach (string fault in faults)
                if (!boardFaults.Contains(fault)) boardFaults.Add(fault);
        }
    }

    // The boards' faults, each once, among the gallery's.
    private void CountTheBoards(Tally tally)
    {
        Debug.Log(tag + "the fights' boards: " + boardFramesRead + " frames read with their floating texts");
        ReadFaults(tally, boardFaults);
        boardFaults.Clear();
    }
}
