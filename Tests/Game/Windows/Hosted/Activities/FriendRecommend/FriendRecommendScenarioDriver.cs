// Plays the friends window's recommended players in the running game on
// its prefabs: the recommend button lists the reply's players as entries in
// the add-friend mode (name, level, head by index or uploaded path), and an
// entry's add-friend button asks that player and then says the request
// went out; a second tap asks nothing. It logs one line per check and a
// summary.
using System;
using System.Collections;
using NuvraEngine;

public class FriendRecommendScenarioDriver : ActivityPageDriver
{

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();

        windows.OpenWindow<FriendsWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<FriendsWindow>() != null && windows.FindWindow<FriendsWindow>().IsOpen && Free(), 5f));
        FriendsWindow friends = windows.FindWindow<FriendsWindow>();
        if (friends == null) { Check(false, "the friends window opens"); Finish(); yield break; }
        friends.transform.Find("Content/recommend").GetComponent<ButtonBase>().OnClick();
        yield return StartCoroutine(Until(() => friends.entries.Count == 2 && Free(), 8f));
        PlayerEntryButton eve = friends.entries.Count == 2 ? friends.entries[0] : null, fin = friends.entries.Count == 2 ? friends.entries[1] : null;
        Check(friends.recommendPage.activeSelf && eve != null && eve.record.uid == "p1002" && eve.nameLabel.text == "Eve" && eve.levelLabel.text == "Lv." + eve.record.level
            && eve.record.level >= 1 && eve.record.headIndex == 3 && eve.record.customHeadPath == "" && fin.record.customHeadPath == "heads/p6.png",
            "the recommend button lists the reply's players with their level and head: " + friends.entries.Count
            + (eve == null ? "" : " " + eve.record.uid + " " + eve.nameLabel.text + " " + eve.levelLabel.text + " " + eve.record.headIndex + " '" + eve.record.customHeadPath + "' '" + fin.record.customHeadPath + "'"));
        Check(eve != null && eve.buttonD.gameObject.activeSelf && !eve.buttonA.gameObject.activeSelf && !eve.buttonB.gameObject.activeSelf
            && eve.buttonD.label.text == "Add", "each entry shows only its add-friend button: " + (eve == null ? "" : eve.buttonD.label.text));
        if (fin == null) { Finish(); yield break; }

        fin.buttonD.OnClick();
        yield return StartCoroutine(Until(() => fin.buttonD.requestSent && Free(), 8f));
        Check(fin.buttonD.requestSent && fin.buttonD.disabled && fin.buttonD.label.text == "Sent" && !eve.buttonD.requestSent,
            "its tap asks that player, and the button then says the request went out: " + fin.buttonD.label.text);
        fin.buttonD.OnClick();
        yield return new WaitForSeconds(0.5f);
        Check(Free(), "a second tap asks nothing");
        friends.transform.Find("Content/close").GetComponent<ButtonBase>().OnClick();
        yield return StartCoroutine(Until(() => windows.FindWindow<FriendsWindow>() == null || !windows.FindWindow<FriendsWindow>().IsOpen, 5f));
        yield return new WaitForSeconds(1f);
        Finish();
    }
}
