// Plays the card views in the running game on their prefabs: the six stars
// of a six-star card stand inside the frame of every card view that shows
// six. It logs one line per check and a summary.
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

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = Windows;
        windows.OpenWindow<RankWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<RankWindow>() != null && windows.FindWindow<RankWindow>().IsOpen && Free(), 5f));
        CheckStars(windows.FindWindow<RankWindow>());

        Finish();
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
}
