// The marker of a mission point on the mission map: it pops in with an
// elastic scale, dresses itself by the node's kind (a boss shows its
// portrait and a life bar that floats above the node on the screen; a
// reward shows its state's texture) and turns about the vertical axis
// toward the scene's camera. Under it on the screen a caption says what
// the point holds (a fight, the boss by name, a chest).
using System;
using NuvraEngine;

public class MissionNodeMarker : BehaviourBase
{
    public const int BossKind = 7;
    public const int StateKind = 2;
    public const string BarPrefab = "ui/nodeHpBar";
    public const string BarObjectName = "NodeHpBar";
    public const string ModelPrefix = "card_picture/";
    public const string SetScaleMethod = "SetScale";
    public const string PoppedMethod = "OnPoppedIn";
    public const float PopFrom = 0.001f;
    public const float PopSpan = 0.6f;
    public const float BarRise = 350f;
    public const float DesignHeight = 960f;
    public const int FacingPeriod = 10;
    public const string InitLine = "mission map: marker of kind ";

    [NonSerialized] public ProgressBarBase hpBar;
    // The caption under the marker, kept on the screen by the UI camera.
    [NonSerialized] public GameObject caption;
    [NonSerialized] public UITextLabel captionText;
    public const string CaptionPrefab = "Mission/point_caption";
    public const string CaptionObjectName = "PointCaption";
    public const string CaptionKeyPrefix = "mission_point_caption_";
    public static readonly int[] CaptionedKinds = { 2, 3, 4, 6, 7, 8, 9 };
    // Design pixels between the badge's lower edge and the caption's middle.
    public const float CaptionGap = 16f;
    // The point the player's figure stands on has the figure's name plates
    // over it: its badge stands this far aside, toward the screen's middle,
    // so that the plates leave it and its caption in sight.
    public const float AsideDistance = 0.3f;
    [NonSerialized] public Vector3 badgeHome;
    [NonSerialized] public bool homeKept;
    // A marker the road's scenery carries (the end flag, a gate) names what
    // it marks with this text from its start; a point's marker takes its
    // caption from its node instead.
    public string captionKey = "";
    public GameObject modelHolder;
    public Texture firstTexture;
    public Texture secondTexture;
    [NonSerialized] public int kind;
    [NonSerialized] public bool poppedIn;

    public void Init(MissionEventSample node)
    {
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", PopFrom, "target", 1.0f, "span", PopSpan,
            "curve", MotionTween.EaseKind.ElasticOut, "onstep", SetScaleMethod, "ondone", PoppedMethod));
        kind = node == null ? 0 : node.Kind;
        Log.Debug(InitLine + kind);
        if (node == null) return;
        CreateCaption(CaptionOf(kind, node.ExtraId));
        if (kind == BossKind)
        {
            CardSample card = CardSampleManager.GetInstance().GetSample(node.ExtraId);
            if (card != null) LoadBossModel(card.pictureId);
            EnsureBar();
        }
        else if (kind == StateKind) ShowState(node.ExtraId);
    }

    public void SetBar(float current, float max)
    {
        EnsureBar();
        if (hpBar != null) hpBar.SetValues(current, max);
    }

    public void Remove() { Destroy(gameObject); }

    public void SetScale(float v) { transform.localScale = new Vector3(v, v, v); }

    public void OnPoppedIn()
    {
        poppedIn = true;
        SetScale(1.0f);
    }

    public void LoadBossModel(int modelId)
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null && modelHolder != null) resources.LoadBundle(ModelPrefix + modelId, modelHolder);
    }

    public void ShowState(int state)
    {
        Renderer r = modelHolder == null ? null : modelHolder.GetComponent<Renderer>();
        Material m = r == null ? null : r.material;
        if (m != null) m.mainTexture = state == 1 ? firstTexture : secondTexture;
    }

    public void EnsureBar()
    {
        if (hpBar != null) return;
        GameObject prefab = LoadPrefab(BarPrefab).prefab;
        WindowManager windows = WindowManager.get_Instance();
        GameObject root = windows.uiRoot == null ? null : windows.uiRoot.gameObject;
        if (prefab == null || root == null) return;
        GameObject bar = (GameObject)Instantiate(prefab);
        bar.transform.parent = root.transform;
        bar.transform.localScale = Vector3.one;
        bar.name = BarObjectName;
        hpBar = bar.GetComponent<ProgressBarBase>();
    }

    // What a point's caption says: the boss by its card's name (the plain
    // word for a card the tables lack), the other kinds by their word; none
    // for a kind without a word.
    public static string CaptionOf(int kind, int extraId)
    {
        if (Array.IndexOf(CaptionedKinds, kind) < 0) return "";
        TextTableManager texts = TextTableManager.GetInstance();
        if (kind != BossKind) return texts.GetText(CaptionKeyPrefix + kind);
        string name = "";
        try
        {
            CardSample card = CardSampleManager.GetInstance().GetSample(extraId);
            if (card != null) name = card.name;
        }
        catch (ConfigException) { }
        return string.IsNullOrEmpty(name) ? texts.GetText(CaptionKeyPrefix + kind + "_plain") : texts.GetTextWithOneArg(CaptionKeyPrefix + kind, name);
    }

    public void CreateCaption(string text)
    {
        if (string.IsNullOrEmpty(text) || caption != null) return;
        GameObject root = WindowManager.get_Instance().windowRoot;
        GameObject prefab = LoadPrefab(CaptionPrefab).prefab;
        if (root == null || prefab == null) return;
        caption = (GameObject)Instantiate(prefab);
        caption.name = CaptionObjectName;
        caption.transform.parent = root.transform;
        caption.transform.localScale = Vector3.one;
        captionText = caption.GetComponentInChildren<UITextLabel>();
        if (captionText != null) captionText.text = text;
        caption.SetActive(gameObject.activeInHierarchy);
        PlaceCaption();
    }

    // Under the badge on the screen: its lower edge projected by the road's
    // camera, a gap below; hidden while it would stand under the road
    // window's head-up values.
    public void PlaceCaption()
    {
        if (caption == null) return;
        MissionSceneController scene = MissionSceneController.instance;
        Camera camera = scene == null ? null : scene.SceneCamera();
        Camera ui = WindowManager.get_Instance().uiCamera;
        if (camera == null || ui == null) return;
        Transform badge = modelHolder == null ? transform : modelHolder.transform;
        BattleQuadModel quad = modelHolder == null ? null : modelHolder.GetComponent<BattleQuadModel>();
        float half = quad == null ? 0f : quad.height * 0.5f * badge.lossyScale.y;
        Vector3 p = camera.WorldToScreenPoint(badge.position - new Vector3(0f, half, 0f));
        p.y -= CaptionGap * (Screen.height / DesignHeight);
        Vector3 world = ui.ScreenToWorldPoint(new Vector3(p.x, p.y, 0f));
        caption.transform.position = new Vector3(world.x, world.y, caption.transform.position.z);
        if (captionText == null) return;
        MissionMainWindow window = WindowManager.get_Instance().FindWindow<MissionMainWindow>();
        bool under = false;
        if (window != null && !window.isDestroyed && window.IsOpen)
        {
            Vector3[] corners = captionText.worldCorners;
            under = Mathf.Max(ui.WorldToScreenPoint(corners[1]).y, ui.WorldToScreenPoint(corners[0]).y) > window.HudBottom(ui);
        }
        captionText.alpha = under || !SceneryInView() ? 0f : 1f;
    }

    // A scenery caption names what the road shows only while the road
    // window is the one in front: under a talk, an announcement or any
    // other window it would stand over their words.
    private bool SceneryInView()
    {
        if (string.IsNullOrEmpty(captionKey)) return true;
        WindowManager windows = WindowManager.get_Instance();
        if (windows.popupWindows.Count > 0) return false;
        WindowBase top = windows.GetTopWindow();
        return top is MissionMainWindow && !top.isDestroyed && top.IsOpen;
    }

    public void LateUpdate()
    {
        StandAsideOfTheFigure();
        PlaceCaption();
    }

    private void StandAsideOfTheFigure()
    {
        if (modelHolder == null) return;
        Transform badge = modelHolder.transform;
        if (!homeKept)
        {
            badgeHome = badge.localPosition;
            homeKept = true;
        }
        badge.localPosition = badgeHome;
        MissionSceneController scene = MissionSceneController.instance;
        Camera camera = scene == null ? null : scene.SceneCamera();
        if (camera == null || !AtFiguresPoint(scene)) return;
        // Toward the screen's middle, so that the badge and its caption
        // stay on the screen.
        bool rightHalf = camera.WorldToScreenPoint(transform.position).x > Screen.width * 0.5f;
        badge.position += camera.transform.right * (rightHalf ? -AsideDistance : AsideDistance);
    }

    // Whether this is the icon of the point the figure stands on.
    private bool AtFiguresPoint(MissionSceneController scene)
    {
        MissionRoadPoint point = scene.roadPath == null ? null : scene.roadPath.GetCurrentPoint();
        return point != null && point.icon != null && point.icon.gameObject == gameObject;
    }

    public void OnDisable() { if (caption != null) caption.SetActive(false); }

    public void OnEnable() { if (caption != null) caption.SetActive(true); }

    // Pixels the bar floats above the node for a screen of this height.
    public static float Rise(float screenHeight) { return BarRise * (screenHeight / DesignHeight); }

    public void Start()
    {
        // Scenery stands at its full size from the first frame: it has no
        // pop to wait for.
        if (!string.IsNullOrEmpty(captionKey))
        {
            CreateCaption(TextTableManager.GetInstance().GetText(captionKey));
            poppedIn = true;
        }
        FaceCamera();
    }

    public void Update()
    {
        MissionSceneController scene = MissionSceneController.instance;
        Camera camera = scene == null ? null : scene.SceneCamera();
        Camera ui = WindowManager.get_Instance().uiCamera;
        if (hpBar != null && camera != null && ui != null)
        {
            Vector3 p = camera.WorldToScreenPoint(transform.position);
            p.y += Rise(Screen.height);
            hpBar.transform.position = ui.ScreenToWorldPoint(p);
        }
        if (Time.frameCount % FacingPeriod == 0) FaceCamera();
    }

    public void FaceCamera()
    {
        MissionSceneController scene = MissionSceneController.instance;
        Camera camera = scene == null ? null : scene.SceneCamera();
        if (camera == null) return;
        Vector3 c = camera.transform.position;
        transform.LookAt(new Vector3(c.x, transform.position.y, c.z), Vector3.up);
    }

    // The bar lives under the UI root, the caption under the window root;
    // both go with their marker.
    public void OnDestroy()
    {
        if (hpBar != null) Destroy(hpBar.gameObject);
        hpBar = null;
        if (caption != null) Destroy(caption);
        caption = null;
    }
}
