// The marker of a mission point on the mission map: it pops in with an
// elastic scale, dresses itself by the node's kind (a boss shows its
// portrait and a life bar that floats above the node on the screen; a
// reward shows its state's texture) and turns about the vertical axis
// toward the scene's camera.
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

    // Pixels the bar floats above the node for a screen of this height.
    public static float Rise(float screenHeight) { return BarRise * (screenHeight / DesignHeight); }

    public void Start() { FaceCamera(); }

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

    // The bar lives under the UI root; it goes with its marker.
    public void OnDestroy()
    {
        if (hpBar != null) Destroy(hpBar.gameObject);
        hpBar = null;
    }
}
