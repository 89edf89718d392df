// Views that map screens put on their objects: the node of the goddess
// astrolabe screen with its requirement check, and the placement of the
// name plates that float above map characters.
using System;
using NuvraEngine;

// The node's button with its marker and label.
public interface INodeButton
{
    bool Shown { get; set; }
    bool Enabled { set; }
    bool MarkerShown { set; }
    string Label { set; }
}

// The astrolabe window as its nodes see it.
public interface IAstrolabeScreen
{
    GameObject NodePrefab { get; }
    Transform NodeParent { get; }
    // The camera that films the astrolabe; null while there is none.
    Camera Camera { get; }
}

// The lit marker of a node.
public class AstrolabeNodeMarker : MonoBehaviour
{
    public IAstrolabeScreen owner;
}

// The node's button over an astrolabe star: shown with its object, enabled
// unless disabled, its marker shown with the marker's object, its label,
// and its icon lit, open or closed. Its tap, once the node is set, moves
// the tutorial on and opens the star's popup over the map.
public class AstrolabeNodeButton : ButtonBase, INodeButton
{
    public const string LitSprite = "star";
    public const string OpenSprite = "star_empty";
    public const string ClosedSprite = "check";

    [NonSerialized] public GoddessAstrolabeSample node;
    [NonSerialized] public IAstrolabeScreen owner;
    public AstrolabeNodeMarker marker;
    public UITextLabel label;
    public UIAtlasSprite icon;

    private static Action<GoddessAstrolabeStarInfoWindow> pending;

    public bool Shown
    {
        get { return gameObject.activeSelf; }
        set { gameObject.SetActive(value); }
    }

    // A disabled node takes no tap, its toolkit button (when it has one)
    // greyed too.
    public bool Enabled
    {
        set
        {
            disabled = !value;
            SetDisabled(!value);
        }
    }

    public bool MarkerShown { set { if (marker != null) marker.gameObject.SetActive(value); } }

    public string Label { set { if (label != null) label.text = value; } }

    public void ShowState(bool lit, bool open)
    {
        if (icon != null) icon.spriteName = lit ? LitSprite : open ? OpenSprite : ClosedSprite;
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        GoddessAstrolabeWindow map = owner as GoddessAstrolabeWindow;
        if (node == null || map == null || map.isDestroyed) return;
        GuideManager.GetInstance().NextGuideStep();
        GoddessAstrolabeSample star = node;
        pending = delegate(GoddessAstrolabeStarInfoWindow w) { w.Show(map, star); };
        WindowManager.get_Instance().OpenPopupWithCallback(pending);
    }
}

public class AstrolabeNodeView : BehaviourBase
{
    // The guide step after which nodes without prerequisite take clicks.
    public const int OpeningGuideStep = 101007000;
    // Shown before the name of a node whose requirements are not all met:
    // the name in red (a bare mark before it read as a stray sign).
    public const string UnmetPrefix = "[ff4040]";
    public const string LevelKind = "level";
    public const string VipKind = "vip";
    public const string HonorKind = "honor";
    public const string FriendsKind = "friends";
    public const string AstrolabeKind = "astrolabe";

    // Whether the astrolabe manager counts the node open (its prerequisite
    // lit).
    public static Func<GoddessAstrolabeSample, bool> isNodeOpen = delegate(GoddessAstrolabeSample star)
    {
        return GoddessAstrolabeManager.GetInstance().IsPrerequisiteActivated(star);
    };

    // Pixels the node floats above its anchor on the screen.
    public const float AnchorRise = 22f;

    public INodeButton button;
    public IAstrolabeScreen owner;
    public GoddessAstrolabeSample node;
    public AstrolabeNodeMarker marker;

    public GoddessAstrolabeSample GetNode() { return node; }

    public Vector3 GetPosition() { return transform.position; }

    public void Setup(GoddessAstrolabeSample node, IAstrolabeScreen owner)
    {
        this.node = node;
        this.owner = owner;
        GameObject made = (GameObject)NuvraEngine.Object.Instantiate(owner.NodePrefab);
        Transform t = made.transform;
        t.parent = owner.NodeParent;
        t.localScale = Vector3.one;
        t.localPosition = Vector3.zero;
        made.name = node.starId.ToString(System.Globalization.CultureInfo.InvariantCulture);
        AstrolabeNodeButton b = made.GetComponent<AstrolabeNodeButton>();
        // The button's own marker, which the prefab may keep hidden (and
        // so out of a search of the active children).
        marker = b != null && b.marker != null ? b.marker : made.GetComponentInChildren<AstrolabeNodeMarker>();
        if (marker != null) marker.owner = owner;
        if (b != null)
        {
            b.node = node;
            b.owner = owner;
            b.marker = marker;
        }
        button = b;
        made.SetActive(true);
        if (node.lit) ShowDone();
        else Refresh();
    }

    public void FollowAnchor()
    {
        Camera camera = owner == null ? null : owner.Camera;
        Camera ui = WindowManager.get_Instance().uiCamera;
        if (camera == null || ui == null) return;
        transform.position = NamePlatePlacement.AnchorPosition(transform.position, AnchorRise, camera.WorldToScreenPoint, ui.ScreenToWorldPoint);
        UpdateLabel();
    }

    public void Refresh()
    {
        if (button == null || node == null) return;
        if (node.prerequisiteStarId != 0)
        {
            if (isNodeOpen(node))
            {
                button.Shown = true;
                button.Enabled = true;
                button.MarkerShown = true;
                UpdateLabel();
            }
            else
            {
                button.Shown = false;
                button.Enabled = false;
            }
            return;
        }
        button.Shown = true;
        button.MarkerShown = true;
        button.Label = node.name;
        button.Enabled = GuideManager.GetInstance().IsStepPassed(OpeningGuideStep);
    }

    public void UpdateLabel()
    {
        if (button == null || node == null || !button.Shown || node.lit) return;
        int unmet = 0;
        foreach (AstrolabeStarCondition c in node.conditions)
            if (!IsRequirementMet(c)) unmet++;
        button.Label = unmet == 0 ? node.name : UnmetPrefix + node.name;
    }

    public static bool IsRequirementMet(AstrolabeStarCondition requirement)
    {
        Player player = PlayerManager.GetInstance().player;
        int value;
        switch (requirement.kind)
        {
            case LevelKind: value = player.level; break;
            case VipKind: value = player.vipLevel; break;
            case HonorKind: value = player.honorLevel; break;
            case FriendsKind: value = FriendsManager.GetInstance().GetFriendCount(); break;
            case AstrolabeKind: value = GoddessAstrolabeManager.GetInstance().get_Progress(); break;
            default: return true;
        }
        return value >= GameUtil.ParseInt(requirement.threshold);
    }

    public void ShowDone()
    {
        if (button == null) return;
        button.Shown = true;
        button.Label = "";
        button.MarkerShown = false;
    }
}

// Where the name plates float: above the walker's screen point by a rise
// given for a 960-pixel-high screen and scaled to the real height.
public static class NamePlatePlacement
{
    public const float DesignHeight = 960f;
    public const float PlayerPlateRise = 110f;
    public const float LadderPlateRise = 150f;

    // The screen's height in pixels.
    public static float ScreenHeight() { return Screen.height; }

    public static float Rise(float basePixels, float screenHeight)
    {
        return basePixels * screenHeight / DesignHeight;
    }

    // The plate's world position: the walker projected with the map camera,
    // raised by the scaled rise, and turned back with the UI camera.
    public static Vector3 PlatePosition(Vector3 walker, float basePixels, float screenHeight,
        Func<Vector3, Vector3> mapWorldToScreen, Func<Vector3, Vector3> uiScreenToWorld)
    {
        return AnchorPosition(walker, Rise(basePixels, screenHeight), mapWorldToScreen, uiScreenToWorld);
    }

    // A world point seen by one camera, raised on the screen by some pixels
    // and placed by another camera, at z = 0.
    public static Vector3 AnchorPosition(Vector3 point, float pixels, Func<Vector3, Vector3> toScreen, Func<Vector3, Vector3> toWorld)
    {
        Vector3 s = toScreen(point);
        s.y += pixels;
        Vector3 w = toWorld(s);
        w.z = 0;
        return w;
    }
}

// Loads a plate prefab under the window manager's plate layer.
public static class PlateLoader
{
    public static T Load<T>(string prefab, Vector3 scale) where T : Component
    {
        GameObject layer = WindowManager.get_Instance().plateLayer;
        GameObject source = layer == null ? null : BehaviourBase.LoadPrefab(prefab).prefab;
        if (layer == null || source == null)
        {
            Log.Error("name plate missing: " + prefab, null);
            return null;
        }
        GameObject made = (GameObject)NuvraEngine.Object.Instantiate(source);
        Transform t = made.transform;
        t.parent = layer.transform;
        t.localScale = scale;
        t.localPosition = Vector3.zero;
        return made.GetComponent<T>();
    }

    // Floats the plate above its walker, or destroys it once the walker is
    // gone.
    public static void Follow(Component plate, MapWalker walker, float rise)
    {
        if (walker == null)
        {
            NuvraEngine.Object.Destroy(plate.gameObject);
            return;
        }
        Camera camera = MissionMap.SceneCamera();
        Camera ui = WindowManager.get_Instance().uiCamera;
        if (camera == null || ui == null) return;
        plate.transform.position = NamePlatePlacement.PlatePosition(walker.Position, rise, NamePlatePlacement.ScreenHeight(),
            camera.WorldToScreenPoint, ui.ScreenToWorldPoint);
    }
}

// The player's name above a map walker; a click asks for that player's
// information.
public class PlayerNamePlate : ButtonBase
{
    public const string Prefab = "ui/playerNamePlate";
    public const string OwnColour = "[40ff40]";
    public const string VipPrefix = "[ffd040]";
    public const string VipSuffix = "[-] ";
    // Before this guide step plates only release the screen.
    public const int QueryGuideStep = 104;

    public UITextLabel label;
    public Player player;
    public MapWalker walker;

    public static PlayerNamePlate Create(MapWalker walker, Player player)
    {
        PlayerNamePlate plate = PlateLoader.Load<PlayerNamePlate>(Prefab, Vector3.one);
        if (plate == null) return null;
        plate.Fill(walker, player);
        return plate;
    }

    public void Fill(MapWalker walker, Player player)
    {
        this.walker = walker;
        this.player = player;
        // A player the server sent without a name gets no plate: an empty
        // frame over the walker says nothing.
        bool named = player != null && !string.IsNullOrEmpty(player.name);
        if (label != null) label.text = named ? LabelText(player) : "";
        // A plate made without its object (the game's plain tests) only
        // fills its label.
        if (HasObject && gameObject.activeSelf != named) gameObject.SetActive(named);
    }

    private static bool IsOwn(Player player)
    {
        Player own = PlayerManager.GetInstance().player;
        return own != null && player != null && own.uid == player.uid;
    }

    public static string LabelText(Player player)
    {
        if (IsOwn(player)) return OwnColour + player.name;
        return VipPrefix + VipManager.GetInstance().GetVipLevelText(player.vipLevel) + VipSuffix + player.name;
    }

    public override void OnClick()
    {
        DoClickCallback();
        if (IsOwn(player) || GuideManager.GetInstance().IsBeforeStep(QueryGuideStep))
        {
            MaskWindow.Unlock();
            return;
        }
        PortRegistry.get_Instance().GetPort<PlayerQueryPort>().Access(player.uid, null, null, 0);
    }

    public override void Update() { PlateLoader.Follow(this, walker, NamePlatePlacement.PlayerPlateRise); }
}

// A ladder opponent's name and rank badge above a map walker.
public class LadderNamePlate : ButtonBase
{
    public const string Prefab = "ui/ladderNamePlate";
    public const string RankBundlePrefix = "ladder_rank_";
    public const string UnrankedBundle = "ladder_rank_none";
    public const int HighestBadge = 5;
    public static readonly Vector3 Scale = new Vector3(0.75f, 0.75f, 0.75f);

    public UITextLabel label;
    // The bundle of the badge picture, which the plate's image shows.
    public string imageBundle = "";
    public LadderConfig opponent;
    public MapWalker walker;

    public static LadderNamePlate Create(MapWalker walker, LadderConfig ladder)
    {
        return Create(walker, ladder, ladder.rank);
    }

    // The variant that shows a ladder value other than the current one.
    public static LadderNamePlate Create(MapWalker walker, LadderConfig ladder, int value)
    {
        LadderNamePlate plate = PlateLoader.Load<LadderNamePlate>(Prefab, Scale);
        if (plate == null) return null;
        plate.walker = walker;
        plate.opponent = ladder;
        plate.Fill(ladder.opponentName, value);
        return plate;
    }

    // Without a name the plate shows the localised ladder title; a rank of 0
    // or less shows the unranked badge.
    public void Fill(string name, int rank)
    {
        string text = string.IsNullOrEmpty(name) ? TextTableManager.GetInstance().GetText(ModelTexts.LadderPlateTitleKey) : name;
        if (label != null) label.text = text;
        imageBundle = rank > 0 ? RankBundlePrefix + Math.Min(rank, HighestBadge) : UnrankedBundle;
    }

    public override void Update() { PlateLoader.Follow(this, walker, NamePlatePlacement.LadderPlateRise); }
}
