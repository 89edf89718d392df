// Windows a share draws from their prefabs whose page would otherwise stand
// wordless: each gets what its opener gives it on the role. The challenge's
// moment faces the role with the first opponent the arena offers, the
// picture message shows the banner's picture and the points it gives back,
// an opponent's look shows the first opponent the PvP page lists (or the
// cup's draw holds), the shake draw's choice lists its paid draws over the
// page it is chosen for, the draw the page holds ticked, and a titled tip
// is held over a rule stage of the card pictures.
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class WindowGalleryDriver
{
    // The first opponent the PvP page lists, else the first of the role's
    // half of the cup's draw, which the page would list.
    private static PvpOppInfo FirstPvpOpponent()
    {
        PvpInfoManager pvp = PvpInfoManager.GetInstance();
        if (pvp.GetOpponent(0) != null) return pvp.GetOpponent(0);
        List<PvpOppInfo> half = PvpWindow.HalfOfTheCup(pvp.GetCupInfo());
        return half.Count > 0 ? half[0] : null;
    }

    // The shake draw page the goddess choice is opened from, as the notice
    // window holds it: on the notice, with the choice a page keeps until a
    // row is tapped (the first paid draw). The choice's rows tell the page
    // which draw is ticked (a row's tap with no page under it ticks none),
    // and its Draw draws the page's choice. It stands inactive under the
    // choice, so nothing of the page is shown or runs.
    private static ShakeDrawView ShakePageOf(WindowBase choice, Notice notice)
    {
        GameObject page = new GameObject("ShakeDrawPage");
        page.SetActive(false);
        page.transform.parent = choice.transform;
        ShakeDrawView view = page.AddComponent<ShakeDrawView>();
        view.notice = notice;
        return view;
    }

    private static void AddWordless2Fills(Dictionary<string, System.Func<WindowBase, IEnumerator>> into)
    {
        into["ArenaPreFightWindow"] = w => Once(delegate
        {
            Player me = PlayerManager.GetInstance().player;
            List<ArenaFighterInfo> arena = ArenaManager.GetInstance().opponents;
            PvpOppInfo pvp = FirstPvpOpponent();
            // Where neither the arena nor the PvP page has listed anyone yet,
            // the role's first friend, whom the auditions offer among their
            // opponents.
            FriendInfo[] friends = FriendsManager.GetInstance().GetSortedFriends();
            string opponent = arena.Count > 0 ? ArenaAuditionsWindow.OpponentName(arena[0]) : pvp != null ? pvp.name
                : friends != null && friends.Length > 0 ? friends[0].name : "";
            ((ArenaPreFightWindow)w).Init(me == null ? "" : me.name, opponent);
        });
        into["MessageTextureWindow"] = w => Once(delegate
        {
            GoodsSample banner = null;
            try { banner = GoodsSampleManager.GetInstance().GetSample(PvpUseWindow.FullRestoreGoods); }
            catch (ConfigException e) { Debug.Log("gallery: the banner's goods are not in the tables: " + e.Message); }
            Player me = PlayerManager.GetInstance().player;
            ((MessageTextureWindow)w).Init(banner == null ? "" : PvpUseWindow.IconPrefix + banner.iconId,
                PvpUseWindow.RewardText(banner, me == null ? 0 : me.resource2Max));
        });
        into["GoddessSelectWindow"] = w => Once(delegate
        {
            // Without a sign-in the notices are not yet made.
            List<Notice> notices = NoticeManager.GetInstance().GetNotices();
            if (notices == null) return;
            foreach (Notice n in notices)
            {
                NoticeSample sample = n == null ? null : n.GetSample();
                if (sample == null || sample.noticeType != NoticeWindow.ShakeDrawKind || ShakeDrawView.OptionPairs(n).Length < 2) continue;
                ((GoddessSelectWindow)w).Init(n, w, ShakePageOf(w, n));
                return;
            }
        });
        // A rule stage held on the card pictures, the only place the game
        // opens a titled tip: the pictures open on the role's first card
        // with a rule, as the card collection opens them, and the tip is
        // that page's first stage entry's own, placed over the entry.
        into["TitledTips"] = w => HeldOnTheCardPictures((TitledTips)w);
        into["PvpOpponentInfoWindow"] = w => Once(delegate
        {
            PvpOppInfo opponent = FirstPvpOpponent();
            if (opponent != null) PvpOpponentInfoWindow.ShowOpponentInfo((PvpOpponentInfoWindow)w, opponent, null);
        });
    }

    private static IEnumerator HeldOnTheCardPictures(TitledTips tip)
    {
        Card card = null;
        foreach (Card c in StorageManager.GetInstance().GetCardItems())
        {
            CardRuleSample rule = c == null ? null : CardRuleTable.get_Instance().FindForCard(c);
            if (rule != null && rule.stepTexts != null && rule.stepTexts.Count > 0) { card = c; break; }
        }
        if (card == null) yield break;
        CardPictureWindow pictures = null;
        CardPictureEntry entry = new CardPictureEntry(card.sid, card.GetName(), card.GetLevel(), card.GetSurmount());
        WindowManager.get_Instance().OpenWindowWithCallback<CardPictureWindow>(delegate(CardPictureWindow w)
        {
            pictures = w;
            w.Init(new List<CardPictureEntry> { entry }, 0);
        });
        RuleTipsButton stage = null;
        while (stage == null)
        {
            yield return null;
            if (pictures == null || !Begun(pictures) || pictures.pages.Count == 0 || pictures.pages[0] == null) continue;
            foreach (UIAtlasSprite e in pictures.pages[0].ruleEntries)
                if (e != null && e.gameObject.activeInHierarchy && e.GetComponent<RuleTipsButton>() != null) { stage = e.GetComponent<RuleTipsButton>(); break; }
        }
        tip.SetupFirst((object)stage.texts);
        UICamera.lastHitWorldPoint = stage.transform.position;
        tip.PlaceAtTouch(stage);
        yield return null;
    }
}
