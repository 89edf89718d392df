// The arena's opponents: one entry of the offered list, and the page view
// that shows one opponent with its beast and its squad in its formation.
//
// An opponent record as the arena reads it: value4 the experience, value5
// the head, value7 the shown value, value8 the VIP level, value9 the beast
// card's sample, value10 the flag of an opponent still to fight; each squad
// entry's sid, value (experience), index (place), text (uid) and value3 and
// value4 (the card's two steps).
using System;
using System.Collections.Generic;
using NuvraEngine;

public class PvpOpponentButton : ButtonBase
{
    // The entry its list names apart, with the third background.
    public const string SetApartName = "x";
    public const string FirstBackground = "pvp_back_stronger";
    public const string SecondBackground = "pvp_back_weaker";
    public const string ThirdBackground = "pvp_back_apart";
    public const string FirstState = "pvp_state_mode";
    public const string SecondState = "pvp_state_open";
    public static readonly Color Greyed = new Color(0.5f, 0.5f, 0.5f, 1f);
    // The words of a greyed entry: grey beside the white of the others,
    // yet light enough to read on the greyed background (mid grey on its
    // dark green stood at 4.6 to 1 at the glyphs' cores and fainter at
    // their edges; this grey stands near 10 to 1).
    public static readonly Color GreyedWords = new Color(0.75f, 0.75f, 0.75f, 1f);

    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public UITextureImage headTexture;
    public UIAtlasSprite backgroundSprite;
    public UIAtlasSprite stateSprite;
    [NonSerialized] public PvpOppInfo opponent;

    public void SetOpponent(PvpOppInfo opponent)
    {
        this.opponent = opponent;
        if (opponent == null) return;
        if (nameLabel != null) nameLabel.text = opponent.name;
        if (levelLabel != null) levelLabel.text = RoleView.LevelPrefix + PvpInfoManager.PvpOpponentLevel(opponent.value4);
        PvpOpponentView.LoadHead(opponent, headTexture);
        RefreshState();
    }

    public void RefreshState()
    {
        if (opponent == null) return;
        PvpInfoManager pvp = PvpInfoManager.GetInstance();
        if (backgroundSprite != null)
            backgroundSprite.spriteName = HasObject && gameObject.name == SetApartName ? ThirdBackground
                : pvp.IsStrongerOpponent(opponent) ? FirstBackground : SecondBackground;
        if (stateSprite == null) return;
        if (pvp.GetListMode() == 1) stateSprite.spriteName = FirstState;
        else if (opponent.value10 != 0)
        {
            stateSprite.spriteName = SecondState;
            stateSprite.depth = 6;
        }
        else
        {
            if (backgroundSprite != null) backgroundSprite.color = Greyed;
            if (levelLabel != null) levelLabel.color = GreyedWords;
            if (nameLabel != null) nameLabel.color = GreyedWords;
            if (headTexture != null) headTexture.color = Greyed;
            stateSprite.depth = 4;
        }
        stateSprite.gameObject.SetActive(true);
    }

    public override void DoClickCallback()
    {
        if (!IsUsable()) return;
        base.DoClickCallback();
        WindowManager.get_Instance().OpenWindowWithCallback<PvpOpponentInfoWindow>(ShowInfo);
    }

    public void ShowInfo(PvpOpponentInfoWindow window)
    {
        PvpOpponentInfoWindow.ShowOpponentInfo(window, opponent, delegate { });
    }
}

// What the page view fills for one opponent.
public class PvpOpponentInfoView : MonoBehaviour
{
    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public UITextLabel valueLabel;
    public UITextureImage headTexture;
    public UIAtlasSprite vipBadge;
    public UITextLabel vipLabel;
    public GameObject beastSlot;
    public UITextureImage beastIcon;
    public UITextLabel beastNameLabel;
    public UITextureImage beastPlaceholder;
    // The line over the squad naming whose team it is; none by default.
    public UITextLabel teamCaption;
    public const string TeamCaptionKey = "pvp_window_team";
    // Where the opponent's formation is placed.
    public GameObject formationParent;
    [NonSerialized] public GameObject formationObject;
    // The opponent whose squad the formation holds.
    [NonSerialized] public PvpOppInfo formationOf;
}

public class PvpOpponentView : ChildGridLayout
{
    public const string VipBadgePrefix = "vip_";
    public const string DefaultBeastPicture = "Textures/beast_none";
    public const string MissingPrefabLine = "pvp opponent view: the arena has no card prefab";
    public const int Places = 10;
    public static readonly Vector3 FormationPlace = new Vector3(0, 150, 0);

    public GameObject leftArrow;
    public GameObject rightArrow;
    public GameObject reserved;
    public PvpOpponentInfoView infoView;
    public int shown;

    public static void LoadHead(PvpOppInfo opponent, UITextureImage target)
    {
        ResourcesManager r = ResourcesManager.get_Instance();
        if (target != null && r != null) r.LoadBundle(PlayerManager.GetInstance().GetIndexedText(opponent.value5), target);
    }

    private static int PageOf(GameObject button)
    {
        int page;
        return button != null && int.TryParse(button.name, out page) ? page : 0;
    }

    public void ShowOpponent(GameObject button)
    {
        PvpOppInfo opponent = PvpInfoManager.GetInstance().GetOpponent(PageOf(button) - 1);
        shown++;
        // The opponent's fields stand only on a page an opponent fills: an
        // empty page shows no caption, badge or squad of nobody's.
        if (infoView != null) infoView.gameObject.SetActive(opponent != null);
        if (opponent == null || infoView == null)
        {
            if (opponent == null) Debug.Log("pvp opponent view: no opponent for page " + PageOf(button));
            return;
        }
        // A formation the table lacks is server data gone wrong: the squad
        // is shown in the plain ten places.
        FormationSampleManager formations = FormationSampleManager.GetInstance();
        FormationSample formation = Array.IndexOf(formations.GetAllSids(), opponent.formationId) >= 0 ? formations.GetSample(opponent.formationId) : null;
        if (formation == null) Debug.LogWarning("pvp opponent view: no formation " + opponent.formationId);
        SetText(infoView.nameLabel, opponent.name);
        if (infoView.teamCaption != null) SetText(infoView.teamCaption, TextTableManager.GetInstance().GetTextWithOneArg(PvpOpponentInfoView.TeamCaptionKey, opponent.name));
        SetText(infoView.levelLabel, RoleView.LevelPrefix + PvpInfoManager.PvpOpponentLevel(opponent.value4));
        SetText(infoView.valueLabel, opponent.value7.ToString());
        LoadHead(opponent, infoView.headTexture);
        bool vip = opponent.value8 >= 1;
        if (infoView.vipBadge != null)
        {
            infoView.vipBadge.gameObject.SetActive(vip);
            if (vip) infoView.vipBadge.spriteName = VipBadgePrefix + opponent.value8;
        }
        // The badge's picture says the level with its caption; the label
        // only keeps the number and stays hidden, so it is said once.
        if (infoView.vipLabel != null)
        {
            infoView.vipLabel.gameObject.SetActive(false);
            infoView.vipLabel.text = opponent.value8.ToString();
        }
        ShowBeast(infoView, opponent);
        // Another opponent's squad goes with its formation; the same
        // opponent's stays as it was built.
        if (infoView.formationObject != null && infoView.formationOf != opponent)
        {
            infoView.formationObject.SetActive(false);
            NuvraEngine.Object.Destroy(infoView.formationObject);
            infoView.formationObject = null;
        }
        if (infoView.formationObject == null) PlaceFormation(formation == null ? 0 : opponent.formationId, infoView.formationParent);
        infoView.formationOf = opponent;
        BuildTeam(infoView, opponent);
        int cards = infoView.formationObject == null ? 0 : infoView.formationObject.GetComponentsInChildren(typeof(RoleView), true).Length;
        Log.Debug("pvp opponent view: page " + PageOf(button) + " shows " + opponent.name + " with " + cards + " cards"
                  + (vip && infoView.vipBadge != null ? ", badge " + infoView.vipBadge.spriteName : ", no badge"));
    }

    // The formation's own object when the formation views have one, else an
    // empty place of ten under the parent.
    public void PlaceFormation(int formationId, GameObject parent)
    {
        if (parent == null) return;
        GameObject formation = FormationManager.GetInstance().CreateFormationView(FormationManager.GetInstance().GetMemberCount(formationId), parent, false);
        if (formation == null)
        {
            formation = new GameObject("Formation");
            formation.layer = parent.layer;
            UIChildLayout grid = formation.AddComponent<UIChildLayout>();
            grid.maxPerLine = 5;
            grid.cellWidth = 110;
            grid.cellHeight = 150;
            grid.sortMode = UIChildLayout.ChildSortMode.ByName;
        }
        formation.transform.parent = parent.transform;
        formation.transform.localPosition = Vector3.zero;
        formation.transform.localScale = Vector3.one;
        if (infoView != null)
        {
            infoView.formationObject = formation;
            formation.transform.localPosition = FormationPlace;
        }
    }

    // The squad's cards at their places and the empty look at every other
    // place of the ten; an entry whose place lies outside them is logged
    // and left out.
    public void BuildTeam(PvpOpponentInfoView view, PvpOppInfo opponent)
    {
        if (view == null || opponent == null || view.formationObject == null) return;
        Transform formation = view.formationObject.transform;
        if (formation.childCount > 0) return;
        PvpWindow arena = WindowManager.get_Instance().FindWindow<PvpWindow>();
        bool[] taken = new bool[Places];
        PvpOppInfoEntry[] entries = opponent.entries ?? new PvpOppInfoEntry[0];
        foreach (PvpOppInfoEntry e in entries)
        {
            if (e == null) continue;
            if (arena == null || arena.cardPrefab == null)
            {
                Debug.Log(MissingPrefabLine);
                return;
            }
            if (e.index < 0 || e.index >= Places)
            {
                Debug.LogWarning("pvp opponent view: squad place " + e.index + " lies outside the formation");
                continue;
            }
            taken[e.index] = true;
            GameObject made = UIToolkitUtil.AddChild(view.formationObject, arena.cardPrefab);
            made.SetActive(true);
            made.name = GameUtil.FormatNumber(e.index);
            RoleView role = made.GetComponent<RoleView>();
            Card card = CardManager.GetInstance().CreateCardBySidWithValues(e.sid, e.value3, e.value4);
            if (role == null || card == null) continue;
            role.Init(card, arena, null);
            CardSample sample = CardSampleManager.GetInstance().GetSample(e.sid);
            if (role.levelLabel != null && sample != null)
                role.levelLabel.text = RoleView.LevelPrefix + LevelExpSampleManager.GetInstance().GetLevelForExp(sample.expCurveSid, e.value);
            role.SetSpriteName(QualityManager.GetQualityBackSprite(card.GetQuality()));
            role.SetQualityFrame(card.GetQuality());
            role.viewedOwnerId = opponent.uid;
            role.viewedCardUid = e.text;
        }
        for (int place = 0; place < Places; place++)
        {
            if (taken[place] || arena == null || arena.placeholderPrefab == null) continue;
            GameObject empty = UIToolkitUtil.AddChild(view.formationObject, arena.placeholderPrefab);
            UITextureImage frame = empty.GetComponentInChildren<UITextureImage>();
            ResourcesManager r = ResourcesManager.get_Instance();
            if (frame != null && r != null) r.LoadBundle(RoleView.FramePrefix + QualityManager.GetQualityCardSprite(0), frame);
            empty.SetActive(true);
            empty.name = GameUtil.FormatNumber(place);
        }
        UIChildLayout layout = view.formationObject.GetComponent<UIChildLayout>();
        if (layout != null) layout.Reposition();
    }

    public void ShowBeast(PvpOpponentInfoView view, PvpOppInfo opponent)
    {
        CardSample beast = opponent.value9 > 0 ? CardSampleManager.GetInstance().GetSample(opponent.value9) : null;
        ResourcesManager r = ResourcesManager.get_Instance();
        if (beast != null)
        {
            if (r != null && view.beastIcon != null) r.LoadBundle(RoleView.IconPrefixBeside(view.beastNameLabel) + beast.iconId, view.beastIcon);
            SetText(view.beastNameLabel, beast.name);
        }
        else if (r != null && view.beastPlaceholder != null) r.LoadBundle(DefaultBeastPicture, view.beastPlaceholder);
        if (view.beastSlot != null) view.beastSlot.SetActive(beast != null);
        if (view.beastPlaceholder != null) view.beastPlaceholder.gameObject.SetActive(beast == null);
    }

    // The arrows of pages 1 to 3, and the page picked in the arena.
    public void SelectPage(GameObject button)
    {
        int page = PageOf(button);
        PvpInfoManager.GetInstance().selectedIndex = page - 1;
        if (leftArrow != null) leftArrow.SetActive(page != 1);
        if (rightArrow != null) rightArrow.SetActive(page != 3);
        LightPage(button);
    }

    public const string ChosenPageSprite = "tab_on";
    public const string OtherPageSprite = "tab_off";

    // The chosen page's button is lit among its row, so the row says whose
    // page stands under it.
    public static void LightPage(GameObject button)
    {
        Transform row = button == null ? null : button.transform.parent;
        if (row == null) return;
        for (int i = 0; i < row.childCount; i++)
        {
            Transform page = row.GetChild(i);
            UIAtlasSprite face = page.GetComponent<UIAtlasSprite>();
            if (face != null) face.spriteName = page == button.transform ? ChosenPageSprite : OtherPageSprite;
        }
    }

    private static void SetText(UITextLabel l, string text) { if (l != null) l.text = text ?? ""; }
}
