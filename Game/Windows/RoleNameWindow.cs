// Where a new player creates the role: the four main characters on an
// endless carousel, the centred one described (name, job, description, first
// skill, four star ratings), a random name that fits the character, and the
// create-role request with the typed or proposed name. Names are checked
// before anything is sent.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

// One character of the carousel: its display card, its item and its place.
public class RoleCharacterEntry
{
    public Card card;
    public GameObject item;
    public int position;
    // The item's x in the carousel's own space (kept here so the carousel
    // works the same with or without engine objects).
    public float x;

    public RoleCharacterEntry(Card card, GameObject item, int position)
    {
        this.card = card;
        this.item = item;
        this.position = position;
    }
}

public class RoleNameWindow : WindowBase
{
    public const string CreateButton = "create";
    public const string CloseButton = "close";
    public const string RandomButton = "random";

    public static readonly int[] CharacterIds = { 1, 2, 3, 6 };
    public static readonly bool[] NameListFlags = { true, false, false, false, false, true };
    public const string DefaultRatingText = "1,3,1,2,2|2,1,3,2,2|3,2,2,3,1|6,2,2,1,3";
    public const string PicturePrefix = "card_picture/role_";
    public const string JobSpritePrefix = "job_";
    public const string DescriptionKeyPrefix = "role_desc_";

    public const string IllegalTextKey = "role_name_illegal";
    public const string EmptyTextKey = "role_name_empty";
    public const string TooLongTextKey = "role_name_too_long";
    // The text of the server's own refusal of such a name.
    public const string ForbiddenTextKey = ProtocolLiterals.RoleRejectTextId;
    public const int LongestName = 6;
    // The channels told of a new role.
    public static readonly string[] RoleReportChannels = { "c1", "c2" };

    public const float Spacing = 270f;
    public const float WrapEdge = 400f;
    public const float FadeDistance = 600f;
    public const float SmallestScale = 0.5f;
    public const float CentredAbove = 0.98f;

    public string ratingText = DefaultRatingText;
    public GameObject[] items = new GameObject[0];
    public GameObject[] effectGroups = new GameObject[0];
    public GameObject[] ratingRow0 = new GameObject[0];
    public GameObject[] ratingRow1 = new GameObject[0];
    public GameObject[] ratingRow2 = new GameObject[0];
    public GameObject[] ratingRow3 = new GameObject[0];
    public List<UIWidget> infoWidgets = new List<UIWidget>();
    public GameObject centreMark;
    public GameObject hintObject;
    public WindowTextField nameInput;
    public UITextLabel nameLabel;
    public UIAtlasSprite jobSprite;
    public UITextLabel descriptionLabel;
    public UITextLabel skillLabel;
    public UITextLabel secondSkillLabel;
    public UIPanel carouselPanel;
    public UICenterOnItem centring;

    [NonSerialized] public readonly Dictionary<string, int[]> ratingTable = new Dictionary<string, int[]>();
    [NonSerialized] public readonly LinkedList<RoleCharacterEntry> carousel = new LinkedList<RoleCharacterEntry>();
    [NonSerialized] public LinkedListNode<RoleCharacterEntry> selected;
    [NonSerialized] public int selectedIconId;
    [NonSerialized] public int selectedSampleId;
    [NonSerialized] public int extraValue;
    [NonSerialized] public int nameSource;
    [NonSerialized] public bool filling;
    [NonSerialized] public bool nameListFlag;
    [NonSerialized] public bool centreShown;
    [NonSerialized] public float infoAlpha;
    // The view centre when there is no clipping panel (a window built in code).
    [NonSerialized] public float viewCentre;

    public override void OnInit()
    {
        ParseRatingTable();
        BuildCarousel();
        if (carouselPanel != null) carouselPanel.onClipRegionMoved = delegate { UpdateCarousel(); };
        UpdateCarousel();
        if (selected != null) SelectCharacter(selected.Value.card);
        if (HasObject) StartCoroutine(CentreOnRandomCharacter());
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

    public void BuildCarousel()
    {
        carousel.Clear();
        for (int i = 0; i < CharacterIds.Length; i++)
        {
            Card card;
            try { card = CardManager.GetInstance().CreateCardBySid(CharacterIds[i]); }
            catch (ConfigException e)
            {
                // A table without the character: the others still show.
                EngineLog.LogError("role window: character " + CharacterIds[i] + ": " + e.Message);
                continue;
            }
            GameObject item = i < items.Length ? items[i] : null;
            RoleCharacterEntry entry = new RoleCharacterEntry(card, item, i);
            if (item != null && item.GetInstanceID() != 0 && card != null)
            {
                ResourcesManager resources = ResourcesManager.get_Instance();
                // The portrait goes to the item's picture widget when it has one.
                UITextureImage[] pictures = item.GetComponentsInChildren<UITextureImage>(true);
                UITextureImage portrait = pictures.Length > 0 ? pictures[0] : null;
                NuvraEngine.Object target = portrait != null ? (NuvraEngine.Object)portrait : item;
                if (resources != null) resources.LoadBundle(PicturePrefix + card.GetIconId(), target);
            }
            SetX(entry, Spacing * i - 540f);
            carousel.AddLast(entry);
        }
        selected = carousel.First;
    }

    private static void SetX(RoleCharacterEntry e, float x)
    {
        e.x = x;
        if (e.item != null && e.item.GetInstanceID() != 0)
        {
            Vector3 p = e.item.transform.localPosition;
            e.item.transform.localPosition = new Vector3(x, p.y, p.z);
        }
    }

    private float ClipCentre()
    {
        return carouselPanel != null ? carouselPanel.clipOffset.x : viewCentre;
    }

    private IEnumerator CentreOnRandomCharacter()
    {
        yield return null;
        int index = RandomIndex(CharacterIds.Length);
        if (centring != null && index < items.Length && items[index] != null) centring.CenterOn(items[index].transform);
    }

    private static int RandomIndex(int count) { return NuvraEngine.Random.Range(0, count); }

    // Wraps the ring, scales and shades each item by its distance from the
    // centre and follows the nearest one.
    public void UpdateCarousel()
    {
        if (carousel.Count == 0) return;
        float c = ClipCentre();
        RoleCharacterEntry first = carousel.First.Value;
        RoleCharacterEntry last = carousel.Last.Value;
        if (first.x - c > -WrapEdge)
        {
            carousel.RemoveLast();
            SetX(last, first.x - Spacing);
            carousel.AddFirst(last);
        }
        else if (last.x - c < WrapEdge)
        {
            carousel.RemoveFirst();
            SetX(first, last.x + Spacing);
            carousel.AddLast(first);
        }
        float best = 0f;
        LinkedListNode<RoleCharacterEntry> nearest = selected;
        for (LinkedListNode<RoleCharacterEntry> n = carousel.First; n != null; n = n.Next)
        {
            float t = Math.Max((FadeDistance - Math.Abs(n.Value.x - c)) / FadeDistance, SmallestScale);
            GameObject item = n.Value.item;
            if (item != null && item.GetInstanceID() != 0)
            {
                item.transform.localScale = new Vector3(t, t, 1f);
                GreyTintWidget tint = item.GetComponent<GreyTintWidget>();
                UIWidget w = item.GetComponent<UIWidget>();
                if (tint != null) tint.SetLevel(t);
                else if (w != null) w.color = new Color(t, t, t, w.color.a);
            }
            if (t > best)
            {
                best = t;
                nearest = n;
            }
        }
        centreShown = best > CentredAbove;
        WindowParts.Show(centreMark, centreShown);
        SetInfoAlpha((best - 0.75f) * 4f);
        if (nearest != selected)
        {
            selected = nearest;
            SelectCharacter(selected.Value.card);
        }
    }

    public void SetInfoAlpha(float alpha)
    {
        infoAlpha = Mathf.Clamp01(alpha);
        foreach (UIWidget w in infoWidgets)
            if (w != null) w.alpha = infoAlpha;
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
            if (i == card.sid) group.PlayAll();
            else group.HideAll();
        }
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(OpenSoundId);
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
    // Create stand above it, Create's lower edge this far over its top.
    public const float KeyboardMargin = 16f;
    public const float ScreenUnits = 960f;
    public static readonly string[] LiftedPaths = { "Content/nameInput", "Content/random", "Content/" + CreateButton };
    [NonSerialized] public Transform[] liftedParts;
    [NonSerialized] public Vector3[] restPlaces;
    [NonSerialized] public float lowestRestEdge;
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
        float wanted = KeyboardLift(k.y, k.height, Screen.height, lowestRestEdge);
        if (Mathf.Abs(wanted - lift) < 0.5f) return;
        // A tap that closes the keyboard ends on the row where it began:
        // the row comes down once the finger is up.
        if (wanted < lift && (Input.touchCount > 0 || Input.GetMouseButton(0))) return;
        lift = wanted;
        for (int i = 0; i < liftedParts.Length; i++)
            if (liftedParts[i] != null) liftedParts[i].localPosition = restPlaces[i] + new Vector3(0f, lift, 0f);
        // The lifted row stands over the characters: their taps wait until
        // it is down again.
        foreach (GameObject item in items)
        {
            Collider c = item == null ? null : item.GetComponent<Collider>();
            if (c != null) c.enabled = lift <= 0f;
        }
        Log.Debug("role window: the name row lifted " + (int)lift + " over the keyboard");
    }

    private void FindLiftedParts()
    {
        liftedParts = new Transform[LiftedPaths.Length];
        restPlaces = new Vector3[LiftedPaths.Length];
        lowestRestEdge = float.MaxValue;
        for (int i = 0; i < LiftedPaths.Length; i++)
        {
            Transform t = transform.Find(LiftedPaths[i]);
            liftedParts[i] = t;
            if (t == null) continue;
            restPlaces[i] = t.localPosition;
            UIWidget w = t.GetComponent<UIWidget>();
            float half = w == null ? 0f : w.height / 2f;
            lowestRestEdge = Mathf.Min(lowestRestEdge, t.localPosition.y - half);
        }
        if (lowestRestEdge == float.MaxValue) lowestRestEdge = 0f;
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
