// Plays the online award widget of the mission road's window in the running
// game on its prefab, against the server's award state: the widget shows the
// next award on the shared goods icon in its own look (the larger picture,
// the award frame, the count, the glow once the time is reached); a tap
// claims it and the window shows the next one, the frame unchanged; before
// the time the glow and the claim mark are hidden and a tap asks nothing;
// a time reached while shown brings the claim mark but not the glow. It logs
// one line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class OnlineAwardWidgetsScenarioDriver : ActivityPageDriver
{
    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();
        // The award switch opened as the server's switch rows would.
        ReplaceSwitchRow("3|1|0|0|0|0");
        // The manager read its unlock level from the table's row when it was
        // made: this row unlocks the awards at any level.
        OnlineAwardManager.GetInstance().unlockLevel = 0;
        OnlineAwardManager awards = OnlineAwardManager.GetInstance();
        bool loaded = false;
        awards.Refresh(delegate { loaded = true; });
        yield return StartCoroutine(Until(() => loaded && Free(), 10f));
        Check(awards.loaded, "the award state came from the server");

        windows.OpenWindow<MissionMainWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<MissionMainWindow>() != null && windows.FindWindow<MissionMainWindow>().IsOpen && Free(), 5f));
        MissionMainWindow road = windows.FindWindow<MissionMainWindow>();
        // The window begins the frame after it opened.
        yield return StartCoroutine(Until(() => road == null || road.onlineAwardWidget == null || road.onlineAwardWidget.entry != null, 5f));
        OnlineAwardTip tip = road == null ? null : road.onlineAwardWidget;
        if (tip == null) { Check(false, "the mission window has its award widget"); Finish(); yield break; }
        GoodsIconButton icon = tip.prizeIcon;
        Check(tip.gameObject.activeSelf && tip.entry != null && tip.entry.id == 1 && tip.prizeNameLabel.text != "",
            "the mission window shows the first award on its widget: " + (tip.entry == null ? "none" : tip.entry.id.ToString()) + " " + tip.prizeNameLabel.text);
        Check(icon.pictureWidget.width == 120 && icon.pictureWidget.height == 120 && icon.frameSprite.spriteName == "frame_gold" && icon.countLabel.text == "500",
            "its icon: a 120 x 120 picture, the award frame and the count: " + icon.pictureWidget.width + "x" + icon.pictureWidget.height + " "
            + icon.frameSprite.spriteName + " '" + icon.countLabel.text + "'");
        Check(icon.effectObject.activeSelf && tip.claimObject.activeSelf && !tip.remainingLabel.gameObject.activeSelf,
            "with its time reached the glow and the claim mark show, the time left does not");

        Tap(tip);
        yield return StartCoroutine(Until(() => tip.entry != null && tip.entry.id == 2 && Free(), 10f));
        Check(awards.IsClaimed(1) && tip.gameObject.activeSelf && tip.entry.id == 2 && icon.countLabel.text == "20" && icon.frameSprite.spriteName == "frame_gold",
            "a tap claims it and the window shows the next award, the frame unchanged: " + (tip.entry == null ? "none" : tip.entry.id.ToString())
            + " '" + icon.countLabel.text + "' " + icon.frameSprite.spriteName);
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageLineWindow>() == null || !windows.FindPopup<MessageLineWindow>().IsOpen, 6f));

        // The session has just begun: the half hour is still to wait.
        awards.baseTime = GameUtil.GetServerTimeSeconds();
        awards.baseOnlineSeconds = 0;
        road.RefreshOnlineAward();
        Check(!icon.effectObject.activeSelf && !tip.claimObject.activeSelf && tip.remainingLabel.gameObject.activeSelf
            && tip.remainingLabel.text.StartsWith("in 00:") && tip.remainingLabel.text != "in 00:00:00",
            "before its time the glow and the claim mark are hidden and the time left shows: " + tip.remainingLabel.text);
        Tap(tip);
        yield return null;
        Check(Free() && !awards.IsClaimed(2), "a tap before the time asks nothing and holds no lock");

        awards.baseOnlineSeconds = 1800;
        yield return StartCoroutine(Until(() => tip.claimObject.activeSelf, 3f));
        Check(tip.claimObject.activeSelf && !tip.remainingLabel.gameObject.activeSelf && !icon.effectObject.activeSelf,
            "a time reached while shown brings the claim mark, not the glow");
        yield return new WaitForSeconds(1f);
        Finish();
    }
}
