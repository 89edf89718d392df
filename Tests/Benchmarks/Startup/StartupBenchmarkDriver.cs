// Times the game's start-up in the running player: from the start scene to
// step 4 (the login scene), and within it the eleven start-up bundles as the
// resource manager's batch (step 2 to step 3). Then it lets the batch go and
// opens the same eleven bundles one after another as a bare script does
// (WWW on the shipped file, then its asset bundle), in the same run. It logs
// the times, the frames they took and the ratio of batch to bare loading.
using System.Collections;
using System.Collections.Generic;
using System.Diagnostics;
using NuvraEngine;

public class StartupBenchmarkDriver : MonoBehaviour
{
    private readonly Stopwatch clock = Stopwatch.StartNew();
    private double step2Ms = -1, step3Ms = -1, step4Ms = -1;
    private int step2Frame, step3Frame, step4Frame;

    void Awake()
    {
        DontDestroyOnLoad(gameObject);
    }

    void Start()
    {
        // The frame pacing would measure the frame rate, not the loading.
        Application.targetFrameRate = 1000;
        StartCoroutine(Run());
    }

    void Update()
    {
        GameController controller = GameController.instance;
        if (controller == null) return;
        if (step2Ms < 0 && controller.lastStep >= 2) { step2Ms = clock.Elapsed.TotalMilliseconds; step2Frame = Time.frameCount; }
        if (step3Ms < 0 && controller.lastStep >= 3) { step3Ms = clock.Elapsed.TotalMilliseconds; step3Frame = Time.frameCount; }
        if (step4Ms < 0 && controller.lastStep >= 4) { step4Ms = clock.Elapsed.TotalMilliseconds; step4Frame = Time.frameCount; }
    }

    private static string Ms(double ms)
    {
        return ms.ToString("0.0", System.Globalization.CultureInfo.InvariantCulture) + " ms";
    }

    private IEnumerator Run()
    {
        while (step4Ms < 0)
        {
            if (clock.Elapsed.TotalSeconds > 60) { BenchLog("start-up did not reach step 4"); yield break; }
            yield return null;
        }
        // Let the batch's bundles go, so that the same files open again.
        ResourcesManager.get_Instance().UnloadCategory(ResourcesManager.PreloadCategory, false);
        yield return null;
        yield return null;

        List<AssetBundle> opened = new List<AssetBundle>();
        int startFrame = Time.frameCount;
        Stopwatch bare = Stopwatch.StartNew();
        foreach (string name in GameController.StartupBundles)
        {
            WWW www = new WWW(GameUtil.GetStreamingPath(name));
            while (!www.isDone) yield return null;
            AssetBundle bundle = www.error == null ? www.assetBundle : null;
            if (bundle == null) BenchLog("the bare script could not open " + name + ": " + www.error);
            else opened.Add(bundle);
            www.Dispose();
        }
        bare.Stop();
        int bareFrames = Time.frameCount - startFrame;
        foreach (AssetBundle bundle in opened) bundle.Unload(false);

        double batch = step3Ms - step2Ms;
        BenchLog("start scene to step 4: " + Ms(step4Ms) + " (" + step4Frame + " frames)");
        BenchLog("the eleven bundles through LoadResources (step 2 to 3): " + Ms(batch) + " (" + (step3Frame - step2Frame) + " frames)");
        BenchLog("the same " + opened.Count + " bundles one after another, bare: " + Ms(bare.Elapsed.TotalMilliseconds) +
            " (" + bareFrames + " frames)");
        BenchLog("ratio batch / bare: " + (batch / bare.Elapsed.TotalMilliseconds).ToString("0.00",
            System.Globalization.CultureInfo.InvariantCulture));
        BenchLog("done");
    }

    private static void BenchLog(string text)
    {
        NuvraEngine.Debug.Log("startup-bench: " + text);
    }
}
