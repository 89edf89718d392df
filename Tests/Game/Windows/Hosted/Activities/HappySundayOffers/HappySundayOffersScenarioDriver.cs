// Plays the Happy Sunday window of the timed-offers notice in the running
// game on its prefab, against the loopback game server: the notice opened
// from the notice window, its goods asked for and shown one row each with
// what the player may still buy, a buy that reloads the rows from the
// server's new counts, a goods bought up to its limit shut, and a reply
// without its data that changes nothing. It logs one
// line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class HappySundayOffersScenarioDriver : ActivityPageDriver
{
    public const int OffersNoticeId = 315;

    private static NoticeGoodsRow Row(HappySundayWindow w, string id)
    {
        Transform t = w.grid.transform.Find(id);
        return t == null ? null : t.GetComponent<NoticeGoodsRow>();
    }

    private static int Rows(HappySundayWindow w)
    {
        int n = 0;
        foreach (NoticeGoodsRow r in w.grid.GetComponentsInChildren<NoticeGoodsRow>()) n++;
        return n;
    }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();
        PlayerManager.GetInstance().player.currency2 = 600;

        Notice offers = NoticeManager.GetInstance().FindNotice(OffersNoticeId);
        Check(offers != null && offers.GetNoticeType() == HappySundayWindow.TimedKind, "the game's offers notice is of kind 30");
        if (offers == null) { Finish(); yield break; }
        windows.OpenWindowWithCallback<NoticeWindow>(delegate(NoticeWindow w) { w.ShowNotice(offers); });
        yield return StartCoroutine(Until(() => windows.FindWindow<HappySundayWindow>() != null && windows.FindWindow<HappySundayWindow>().IsOpen, 5f));
        HappySundayWindow sunday = windows.FindWindow<HappySundayWindow>();
        Check(sunday != null && sunday.kind == HappySundayWindow.TimedKind, "the notice window opens the Happy Sunday window for it");
        if (sunday == null) { Finish(); yield break; }
        Check(sunday.background.height == HappySundayWindow.TimedHeight && sunday.layoutObjects[0].activeSelf
            && !sunday.layoutObjects[1].activeSelf && sunday.layoutObjects[2].activeSelf && sunday.balanceLabel.text == "600",
            "laid out for kind 30 with the gem balance: " + sunday.balanceLabel.text);

        ResourcesManager resources = ResourcesManager.get_Instance();
        yield return StartCoroutine(Until(() => resources.GetBundleEntry(HappySundayWindow.TimedBundle) != null, 5f));
        Check(resources.GetBundleEntry(HappySundayWindow.SharedFirstBundle) != null && resources.GetBundleEntry(HappySundayWindow.SharedSecondBundle) != null
            && resources.GetBundleEntry(HappySundayWindow.TimedBundle) != null && resources.GetBundleEntry(HappySundayWindow.WeekdayBundle) == null,
            "the window asked for the two shared bundles and the kind-30 one, not the kind-19 one");

        // The server has one chest of two bought already.
        yield return StartCoroutine(Until(() => Rows(sunday) == 2 && Free(), 10f));
        NoticeGoodsRow chest = Row(sunday, "3001"), crown = Row(sunday, "3002");
        Check(Rows(sunday) == 2 && chest != null && crown != null, "one row per goods of the notice: " + Rows(sunday));
        if (chest == null || crown == null) { Finish(); yield break; }
        Check(sunday.timedData != null && chest.owner == sunday && chest.sample == offers.GetSample(), "each row keeps the window and the notice's sample, and the window the notice's shop");
        Check(chest.nameLabel.text == "Sunday chest" && chest.priceLabel.text == "60" && chest.remainingLabel.text == "1/2" && !chest.buyButton.disabled,
            "the chest: 60 gems, one of two left, on: " + chest.remainingLabel.text);
        Check(crown.nameLabel.text == "Sunday crown" && crown.remainingLabel.text == "1/1" && !crown.buyButton.disabled, "the crown: one of one left");
        Check(chest.transform.localPosition.y > crown.transform.localPosition.y, "the rows stand one under the other");

        // A buy: the row asks its window to reload, which fills the same rows
        // from the server's new counts.
        Tap(chest.buyButton);
        yield return StartCoroutine(Until(() => chest.remainingLabel.text == "0/2" && Free(), 10f));
        Check(chest.remainingLabel.text == "0/2" && chest.buyButton.disabled, "the chest bought up to its limit is shut: " + chest.remainingLabel.text);
        Check(Rows(sunday) == 2 && Row(sunday, "3001") == chest, "the reload refills the rows it made");
        Check(LastLine() == "Bought Sunday chest.", "the buy's line: " + LastLine());

        // The crown is dearer than the balance left: shut without a request.
        PlayerManager.GetInstance().player.currency2 = 100;
        sunday.Reload();
        yield return StartCoroutine(Until(() => crown.buyButton.disabled && Free(), 10f));
        Check(crown.buyButton.disabled && sunday.balanceLabel.text == "100", "a goods dearer than the gems is shut");
        Tap(crown.buyButton);
        yield return null;
        Check(Free(), "a tap on a shut row sends nothing and the lock is free");

        // A reply without its notice data changes nothing the rows show.
        int before = sunday.timedEntries.Count;
        sunday.Reload();
        yield return new WaitForSeconds(1f);
        yield return StartCoroutine(Until(() => Free(), 5f));
        Check(Rows(sunday) == 2 && sunday.timedEntries.Count == before && chest.remainingLabel.text == "0/2" && chest.buyButton.disabled && Free(),
            "a reply without its data keeps the rows as they were");
        Finish();
    }
}
