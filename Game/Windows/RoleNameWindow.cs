// Where a new player creates the role: the four main characters one to a
// page of the role card view, the one in view described (name, job,
// description, first skill, four star ratings), a random name that fits the
// character, and the create-role request with the typed or proposed name.
// Turning a page, by its arrows or a drag, picks that page's character; the
// view opens on a random one. Names are checked before anything is sent.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class RoleNameWindow : WindowBase
{
    public const string CreateButton = "create";
    public const string CloseButton = "close";
    public const string RandomButton = "random";

    public static readonly int[] CharacterIds = { 1, 2, 3, 6 };
    public static readonly bool[] NameListFlags = { true, false, false, false, false, true };
    public const string DefaultRatingText = "1,3,1,2,2|2,1,3,2,2|3,2,2,3,1|6,2,2,1,3";
    public const string JobSpritePrefix = "card_type_";
    public const string DescriptionKeyPrefix = "role_desc_";

    public const string IllegalTextKey = "role_name_illegal";
    public const string EmptyTextKey = "role_name_empty";
    public const string TooLongTextKey = "role_name_too_long";
    // The text of the server's own refusal of such a name.
    public const string ForbiddenTextKey = ProtocolLiterals.RoleRejectTextId;
    public const int LongestName = 6;
    // The channels told of a new role.
    public static readonly string[] RoleReportChannels = { "c1", "c2" };

    public string ratingText = DefaultRatingText;
    public GameObject[] effectGroups = new GameObject[0];
    public GameObject[] ratingRow0 = new GameObject[0];
    public GameObject[] ratingRow1 = new GameObject[0];
    public GameObject[] ratingRow2 = new GameObject[0];
    public GameObject[] ratingRow3 = new GameObject[0];
    public GameObject hintObject;
    public WindowTextField nameInput;
    public UITextLabel nameLabel;
    public UIAtlasSprite jobSprite;
    public UITextLabel descriptionLabel;
    public UITextLabel skillLabel;
    public UITextLabel secondSkillLabel;
    // The characters, one to a page, and the arrows beside the pages that
    // turn them.
    public RoleCardPageView cardView;
    public GameObject prevArrow;
    public GameObject nextArrow;
    // A dot a character under the pages, the shown one's highlighted.
    public PageDots pageDots;

    [NonSerialized] public readonly Dictionary<string, int[]> ratingTable = new Dictionary<string, int[]>();
    // The characters' display cards, in page order.
    [NonSerialized] public Card[] cards = new Card[0];
    [NonSerialized] public Card selectedCard;
    [NonSerialized] public int selectedIconId;
    [NonSerialized] public int selectedSampleId;
    [NonSerialized] public int extraValue;
    [NonSerialized] public int nameSource;
    [NonSerialized] public bool filling;
    [NonSerialized] public bool nameListFlag;

    public override void OnInit()
    {
        ParseRatingTable();
        cards = BuildCards();
        if (cardView == null)
        {
            if (cards.Length > 0) SelectCharacter(cards[0]);
            return;
        }
        cardView.ownerWindow = this;
        if (prevArrow != null) cardView.prevArrow = prevArrow;
        if (nextArrow != null) cardView.nextArrow = nextArrow;
        if (pageDots != null) cardView.dots = pageDots;
        cardView.SetCards(cards);
        cardView.Init(cards.Length);
        // The first page's character and arrows, as a turn to it sets them.
        cardView.RefreshCurrentPage();
        if (HasObject) StartCoroutine(ShowRandomCharacter());
    }

    public void ParseRatingTable()
    {
        ratingTable.Clear();
        if (string.IsNullOrEmpty(ratingText)) return;
        foreach (string entry in ratingText.Split('|'))
        {
            string[] f = entry.Split(',');
            if (f.Length < 5) continue;
            ratingTable[f[0]] = new[] { GameUtil.ParseInt(f[1]), GameUtil.ParseInt(f[2]), GameUtil.ParseInt(f[3]), GameUtil.ParseInt(f[4]) };
        }
    }

    // The display card of each character; one the table lacks is left out
    // and the others still show.
    public static Card[] BuildCards()
    {
        List<Card> made = new List<Card>();
        foreach (int id in CharacterIds)
        {
            try
            {
                Card card = CardManager.GetInstance().CreateCardBySid(id);
                if (card != null) made.Add(card);
            }
            catch (ConfigException e) { EngineLog.LogError("role window: character " + id + ": " + e.Message); }
        }
        return made.ToArray();
    }

    // One frame on, the view turns to a random character's page.
    private IEnumerator ShowRandomCharacter()
    {
        yield return null;
        if (isDestroyed || cardView == null || cards.Length < 2) yield break;
        cardView.ShowPage(NuvraEngine.Random.Range(0, cards.Length) + 1);
    }

    public void SelectCharacter(Card card)
    {
        if (card == null) return;
        for (int i = 0; i < effectGroups.Length; i++)
        {
            WindowParts.Show(effectGroups[i], i == card.sid);
            // A group of animators restarts together when its character is
            // picked, and hides with the others.
            AnimatorGroup group = effectGroups[i] == null ? null : effectGroups[i].GetComponent<AnimatorGroup>();
            if (group == null) continue;
            if (i == card.sid)
            {
                group.PlayAll();
                Log.Debug("role window: the effects of character " + i + " play (" + group.animators.Count + " animators)");
            }
            else group.HideAll();
        }
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(OpenSoundId);
        selectedCard = card;
        selectedIconId = card.GetIconId();
        ShowRatings(selectedIconId.ToString());
        selectedSampleId = card.sid;
        CardSample sample = card.GetSample();
        if (nameLabel != null) nameLabel.text = sample == null ? "" : sample.name;
        if (jobSprite != null) jobSprite.spriteName = JobSpritePrefix + card.GetCardType();
        if (descriptionLabel != null)
            descriptionLabel.text = TextTableManager.GetInstance().GetText(DescriptionKeyPrefix + card.sid).Replace("~", "\n");
        if (skillLabel != null)
        {
            Skill[] skills = card.skills1;
            skillLabel.text = skills != null && skills.Length > 0 && skills[0] != null ? skills[0].GetName() : "";
        }
        if (secondSkillLabel != null)
            secondSkillLabel.text = sample != null && sample.textList20 != null && sample.textList20.Length > 0 ? sample.textList20[0] : "";
        int flag = card.sid - 1;
        nameListFlag = flag >= 0 && flag < NameListFlags.Length && NameListFlags[flag];
        FillName(RoleNameManager.GetInstance().NextName(nameListFlag));
    }

    private void FillName(string name)
    {
        if (nameInput == null) return;
        filling = true;
        nameInput.SetText(name, true);
        filling = false;
    }

    public void ShowRatings(string key)
    {
        int[] ratings;
        if (!ratingTable.TryGetValue(key, out ratings)) return;
        GameObject[][] rows = { ratingRow0, ratingRow1, ratingRow2, ratingRow3 };
        for (int k = 0; k < rows.Length; k++)
            for (int s = 0; s < rows[k].Length; s++) WindowParts.Show(rows[k][s], s < ratings[k]);
    }

    // ---- the name row over the on-screen keyboard ----

    // While the keyboard is up, the name field, its random button and
    // Create stand above it, Create's lower edge this far over its top, and
    // never higher than keeps the field's upper edge this far inside the
    // screen. The characters go while the row stands over them (the field
    // and Create would be drawn under the portraits), and come back with it.
    public const float KeyboardMargin = 16f;
    public const string CharactersPath = "Content/Cards";
    public const float ScreenUnits = 960f;
    public static readonly string[] LiftedPaths = { "Content/nameInput", "Content/random", "Content/" + CreateButton };
    [NonSerialized] public Transform[] liftedParts;
    [NonSerialized] public Vector3[] restPlaces;
    [NonSerialized] public float lowestRestEdge;
    [NonSerialized] public float highestRestEdge;
    [NonSerialized] public float lift;

    // How far up (in the window's units, 960 the screen's height, y up from
    // its middle) a row whose lower edge stands at `lowestEdge` goes to
    // clear a keyboard whose top is `keyboardTop` pixels below the screen's
    // top; 0 without a keyboard or when it clears already.
    public static float KeyboardLift(float keyboardTop, float keyboardHeight, float screenHeight, float lowestEdge)
    {
        if (keyboardHeight <= 0f || screenHeight <= 0f) return 0f;
        float top = ScreenUnits / 2f - keyboardTop * ScreenUnits / screenHeight;
        return Mathf.Max(0f, top + KeyboardMargin - lowestEdge);
    }

    void Update() { FollowKeyboard(); }

    public void FollowKeyboard()
    {
        if (!HasObject) return;
        if (liftedParts == null) FindLiftedParts();
        Rect k = TouchScreenKeyboard.visible ? TouchScreenKeyboard.area : new Rect(0f, 0f, 0f, 0f);
        float wanted = Mathf.Min(KeyboardLift(k.y, k.height, Screen.height, lowestRestEdge), ScreenUnits / 2f - KeyboardMargin - highestRestEdge);
        if (Mathf.Abs(wanted - lift) < 0.5f) return;
        // A tap that closes the keyboard ends on the row where it began:
        // the row comes down once the finger is up.
        if (wanted < lift && (Input.touchCount > 0 || Input.GetMouseButton(0))) return;
        lift = wanted;
        for (int i = 0; i < liftedParts.Length; i++)
            if (liftedParts[i] != null) liftedParts[i].localPosition = restPlaces[i] + new Vector3(0f, lift, 0f);
        // The lifted row stands over the characters: their drags and
        // arrows wait until it is down again.
        foreach (Collider c in CardColliders())
            c.enabled = lift <= 0f;
        Transform characters = transform.Find(CharactersPath);
        if (characters != null) characters.gameObject.SetActive(lift <= 0f);
        Log.Debug("role window: the name row lifted " + (int)lift + " over the keyboard, the characters " + (lift <= 0f ? "shown" : "hidden"));
    }

    private IEnumerable<Collider> CardColliders()
    {
        List<Collider> found = new List<Collider>();
        if (cardView != null) found.AddRange(cardView.GetComponentsInChildren<Collider>(true));
        foreach (GameObject arrow in new[] { prevArrow, nextArrow })
        {
            Collider c = arrow == null ? null : arrow.GetComponent<Collider>();
            if (c != null) found.Add(c);
        }
        return found;
    }

    private void FindLiftedParts()
    {
        liftedParts = new Transform[LiftedPaths.Length];
        restPlaces = new Vector3[LiftedPaths.Length];
        lowestRestEdge = float.MaxValue;
        highestRestEdge = float.MinValue;
        for (int i = 0; i < LiftedPaths.Length; i++)
        {
            Transform t = transform.Find(LiftedPaths[i]);
            liftedParts[i] = t;
            if (t == null) continue;
            restPlaces[i] = t.localPosition;
            UIWidget w = t.GetComponent<UIWidget>();
            float half = w == null ? 0f : w.height / 2f;
            lowestRestEdge = Mathf.Min(lowestRestEdge, t.localPosition.y - half);
            highestRestEdge = Mathf.Max(highestRestEdge, t.localPosition.y + half);
        }
        if (lowestRestEdge == float.MaxValue) lowestRestEdge = 0f;
        if (highestRestEdge == float.MinValue) highestRestEdge = 0f;
    }

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        if (nameInput == null) return;
        nameInput.onChange = delegate { if (!filling) nameSource = 1; };
        nameInput.onSubmit = delegate { filling = false; };
    }

    public void SetExtraValue(int value) { extraValue = value; }
    public void SetHintVisible(bool visible) { WindowParts.Show(hintObject, visible); }

    public static int GetNameLength(string name) { return string.IsNullOrEmpty(name) ? 0 : name.Length; }

    // The first check a name fails, as the key of its message; null when the
    // name may be sent.
    public static string CheckName(string name)
    {
        if (!string.IsNullOrEmpty(name) && TextEscaper.Default.Escape(name) != name) return IllegalTextKey;
        int length = GetNameLength(name);
        if (length == 0) return EmptyTextKey;
        if (length > LongestName) return TooLongTextKey;
        if (BlockedWordManager.GetInstance().ContainsBlockedWord(name)) return ForbiddenTextKey;
        return null;
    }

    public override void ButtonClicked(string name)
    {
        if (name == CreateButton) Create();
        else if (name == CloseButton) CloseWindow();
        else if (name == RandomButton)
        {
            nameSource = 2;
            FillName(RoleNameManager.GetInstance().NextName(nameListFlag));
            MaskWindow.Unlock();
        }
        else MaskWindow.Unlock();
    }

    public void Create()
    {
        string name = nameInput == null ? "" : nameInput.text;
        string refusal = CheckName(name);
        if (refusal != null)
        {
            MessageWindow.Show(TextTableManager.GetInstance().GetText(refusal));
            MaskWindow.Unlock();
            return;
        }
        RoleCreatePort port = PortRegistry.get_Instance().GetPort<RoleCreatePort>();
        if (port == null) return;
        Log.Debug("role window: the role of character " + selectedSampleId + " (icon " + selectedIconId + ") is sent");
        port.Access(name, selectedIconId, extraValue, selectedSampleId, OnRoleCreated);
    }

    public void OnRoleCreated()
    {
        AndroidSDKManager sdk = AndroidSDKManager.Instance;
        if (sdk != null && Array.IndexOf(RoleReportChannels, sdk.platform) >= 0) sdk.CreateRole();
        // The new role logs in like a returning one: player data under the
        // loading window, which opens over this window as over the login
        // window (closing this one first would take the loading window away
        // with its slide, and the scene would load on a black screen).
        GameLoginWindow.EnterWithLoading();
    }
}
