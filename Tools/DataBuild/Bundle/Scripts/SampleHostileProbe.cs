// Hostile callbacks, for levels that check that no script can crash or hang
// the player: SampleHostileSetup builds, around the level's camera, light
// and cube, what one engine message needs (a second camera that witnesses
// the frames, an animation with an event, a canvas, touching colliders, a
// playing audio source), then puts a SampleHostileProbe on the object that
// receives the message. The probe destroys its target (one kind of object
// reachable from the message) the first time the message arrives, at once
// or at the end of the frame. The witness camera logs every frame it draws.
using NuvraEngine;

namespace NuvraSample
{
    public class SampleHostileSetup : MonoBehaviour
    {
        public string message = "";
        public string target = "";
        public int deferred = 0;

        static bool s_Built = false;

        void Awake()
        {
            // A level loaded again builds nothing a second time.
            if (s_Built)
                return;
            s_Built = true;
            GameObject mainCamera = GameObject.Find("Main Camera");
            GameObject cube = GameObject.Find("Cube");

            GameObject witness = new GameObject("Witness");
            Camera witnessCamera = witness.AddComponent<Camera>();
            witnessCamera.depth = 10;
            witnessCamera.clearFlags = CameraClearFlags.Depth;
            witnessCamera.cullingMask = 0;
            witness.AddComponent<SampleHostileWitness>();

            // Another renderer beside the cube, under a parent of its own.
            GameObject other = GameObject.CreatePrimitive(PrimitiveType.Cube);
            other.name = "Other";
            other.transform.position = new Vector3(1.5f, 0.8f, 0.0f);
            other.transform.localScale = new Vector3(0.4f, 0.4f, 0.4f);
            GameObject parent = new GameObject("Parent");

            GameObject receiver;
            System.Type probeType = typeof(SampleHostileProbe);
            switch (message)
            {
            case "OnPreCull":
            case "OnPreRender":
            case "OnPostRender":
                receiver = mainCamera;
                break;
            case "OnRenderImage":
                receiver = mainCamera;
                probeType = typeof(SampleHostileImageProbe);
                break;
            case "AnimationEvent":
            {
                receiver = cube;
                Animation animation = cube.AddComponent<Animation>();
                AnimationClip clip = new AnimationClip();
                clip.SetCurve("", typeof(Transform), "localPosition.y", AnimationCurve.Linear(0.0f, 0.8f, 1.0f, 1.0f));
                AnimationEvent hostile = new AnimationEvent();
                hostile.time = 0.0f;
                hostile.functionName = "OnHostileAnimationEvent";
                clip.AddEvent(hostile);
                clip.wrapMode = WrapMode.Loop;
                animation.AddClip(clip, "hostile");
                animation.Play("hostile");
                break;
            }
            case "OnRectTransformDimensionsChange":
            case "OnCanvasGroupChanged":
            {
                receiver = new GameObject("Canvas", typeof(RectTransform));
                Canvas canvas = receiver.AddComponent<Canvas>();
                canvas.renderMode = RenderMode.ScreenSpaceOverlay;
                // A later canvas of the same frame walk.
                GameObject later = new GameObject("Later Canvas", typeof(RectTransform));
                later.AddComponent<Canvas>().renderMode = RenderMode.ScreenSpaceOverlay;
                m_Resized = receiver.GetComponent<RectTransform>();
                m_LaterResized = later.GetComponent<RectTransform>();
                break;
            }
            case "OnTriggerEnter":
            case "OnCollisionEnter":
            {
                receiver = new GameObject("Body");
                receiver.transform.position = new Vector3(0.0f, -3.0f, 0.0f);
                Rigidbody body = receiver.AddComponent<Rigidbody>();
                body.useGravity = false;
                receiver.AddComponent<BoxCollider>();
                GameObject ground = new GameObject("Ground");
                ground.transform.position = new Vector3(0.0f, -3.2f, 0.0f);
                BoxCollider groundCollider = ground.AddComponent<BoxCollider>();
                groundCollider.isTrigger = message == "OnTriggerEnter";
                break;
            }
            case "OnTriggerEnter2D":
            case "OnCollisionEnter2D":
            {
                receiver = new GameObject("Body2D");
                receiver.transform.position = new Vector3(0.0f, -3.0f, 0.0f);
                Rigidbody2D body = receiver.AddComponent<Rigidbody2D>();
                body.gravityScale = 0.0f;
                receiver.AddComponent<BoxCollider2D>();
                GameObject ground = new GameObject("Ground2D");
                ground.transform.position = new Vector3(0.0f, -3.2f, 0.0f);
                BoxCollider2D groundCollider = ground.AddComponent<BoxCollider2D>();
                groundCollider.isTrigger = message == "OnTriggerEnter2D";
                break;
            }
            case "OnAudioFilterRead":
            {
                receiver = new GameObject("Speaker");
                AudioSource source = receiver.AddComponent<AudioSource>();
                source.clip = AudioClip.Create("tone", 4800, 1, 48000, false, false);
                source.loop = true;
                source.Play();
                probeType = typeof(SampleHostileAudioProbe);
                break;
            }
            case "OnLevelWasLoaded":
                // Kept across the level's loading, which frame 2 asks for.
                receiver = new GameObject("Keeper");
                Object.DontDestroyOnLoad(parent);
                Object.DontDestroyOnLoad(witness);
                m_LoadsLevel = true;
                break;
            case "OnMouseDown":
            case "OnMouseUp":
            case "OnMouseUpAsButton":
            case "OnMouseEnter":
            case "OnMouseOver":
            case "OnMouseExit":
            case "OnMouseDrag":
                // Touched in the middle of the screen.
                receiver = cube;
                cube.AddComponent<BoxCollider>();
                break;
            default:
                // The renderer's messages and the scripts' own render pass.
                receiver = cube;
                break;
            }
            receiver.transform.parent = parent.transform;
            SampleHostileProbe probe = (SampleHostileProbe)receiver.AddComponent(probeType);
            probe.message = message;
            probe.target = target;
            probe.deferred = deferred != 0;
            // The canvas's probe waits for the frame's own canvas pass.
            probe.armed = m_Resized == null;
            m_Probe = probe;
            Debug.Log("SampleHostileSetup " + message + " on " + receiver.name + ", target " + target);
        }

        bool m_LoadsLevel;
        RectTransform m_Resized;
        RectTransform m_LaterResized;
        SampleHostileProbe m_Probe;

        // In frame 2 the canvases' rects get a wrong size; the next frame's
        // canvas pass sizes them to the screen again, which sends their
        // scripts "OnRectTransformDimensionsChange".
        void Update()
        {
            if (Time.frameCount == 2 && m_LoadsLevel)
                Application.LoadLevel(Application.loadedLevel);
            if (Time.frameCount != 2 || m_Resized == null)
                return;
            m_Resized.sizeDelta = new Vector2(1.0f, 1.0f);
            if (m_LaterResized != null)
                m_LaterResized.sizeDelta = new Vector2(1.0f, 1.0f);
            if (m_Probe != null)
                m_Probe.armed = true;
        }
    }

    public class SampleHostileWitness : MonoBehaviour
    {
        void OnPostRender()
        {
            Debug.Log("SampleHostileWitness drawn in frame " + Time.frameCount);
        }
    }

    public class SampleHostileProbe : MonoBehaviour
    {
        public string message = "";
        public string target = "";
        public bool deferred = false;
        public bool armed = true;
        static bool s_Done = false;

        protected void Act(string received)
        {
            if (s_Done || !armed || received != message)
                return;
            s_Done = true;
            if (ActOtherwise(received))
                return;
            Object victim = Victim();
            Debug.Log("SampleHostileProbe " + received + " destroys " + target + (victim == null ? " (none)" : "") +
                " in frame " + Time.frameCount);
            if (victim == null)
                return;
            if (deferred)
                Object.Destroy(victim);
            else
                Object.DestroyImmediate(victim, true);
            Debug.Log("SampleHostileProbe " + received + " goes on after the destruction");
        }

        // The acts that destroy nothing: re-entering the engine from the
        // message (rendering the camera, sampling the animation, removing
        // or replacing the playing clip, loading the level), a worker thread whose exception escapes, a null access
        // in managed code, an abort, and a worker thread that changes the
        // scene (refused).
        bool ActOtherwise(string received)
        {
            string line = "SampleHostileProbe " + received + " acts: " + target + " in frame " + Time.frameCount;
            switch (target)
            {
            case "render":
                Debug.Log(line);
                GameObject.Find("Main Camera").GetComponent<Camera>().Render();
                break;
            case "sample":
            {
                Debug.Log(line);
                GameObject cube = GameObject.Find("Cube");
                Animation animation = cube != null ? cube.GetComponent<Animation>() : null;
                if (animation != null)
                    animation.Sample();
                break;
            }
            case "removeclip":
            case "addclip":
            {
                // The playing state goes with its clip, or with the clip
                // that replaces it under its name, inside its own event.
                Debug.Log(line);
                GameObject cube = GameObject.Find("Cube");
                Animation animation = cube != null ? cube.GetComponent<Animation>() : null;
                if (animation == null)
                    break;
                if (target == "removeclip")
                    animation.RemoveClip(animation.GetClip("hostile"));
                else
                {
                    AnimationClip replacement = new AnimationClip();
                    replacement.SetCurve("", typeof(Transform), "localPosition.x", AnimationCurve.Linear(0.0f, 0.0f, 1.0f, 0.5f));
                    animation.AddClip(replacement, "hostile");
                }
                break;
            }
            case "level":
                Debug.Log(line);
                Application.LoadLevel(Application.loadedLevel);
                break;
            case "thread":
            {
                Debug.Log(line);
                System.Threading.Thread worker = new System.Threading.Thread(ThrowOnWorker);
                worker.Start();
                worker.Join();
                Debug.Log("SampleHostileProbe " + received + " worker ended");
                break;
            }
            case "move":
            case "create":
            case "component":
            case "material":
            case "scene":
                Debug.Log(line);
                ActOnWorker(received);
                break;
            case "nullref":
            {
                // A null access in managed code faults, and the runtime
                // makes it an exception the script catches.
                Debug.Log(line);
                object nothing = null;
                try
                {
                    Debug.Log("hash " + nothing.GetHashCode());
                }
                catch (System.NullReferenceException)
                {
                    Debug.Log("SampleHostileProbe caught the NullReferenceException");
                }
                break;
            }
            case "abort":
            {
                Debug.Log(line);
                System.Reflection.MethodInfo commit = typeof(Application).GetMethod("CommitSuicide",
                    System.Reflection.BindingFlags.NonPublic | System.Reflection.BindingFlags.Static);
                commit.Invoke(null, new object[] { 2 });
                break;
            }
            default:
                return false;
            }
            Debug.Log("SampleHostileProbe " + received + " goes on after the act");
            return true;
        }

        static void ThrowOnWorker()
        {
            throw new System.InvalidOperationException("hostile worker failure");
        }

        // A worker thread of the script's own changes the scene: moves the
        // cube, makes a game object, adds a component, gives the cube's
        // renderer another material, or loads the level. The engine refuses
        // each with an exception on the worker and changes nothing; the
        // main thread then checks that it stands as before.
        void ActOnWorker(string received)
        {
            GameObject cube = GameObject.Find("Cube");
            Transform moved = cube.transform;
            Renderer renderer = cube.GetComponent<Renderer>();
            Vector3 before = moved.position;
            Material kept = renderer.sharedMaterial;
            Material other = new Material(kept);
            string refusal = "(none)";
            System.Threading.Thread worker = new System.Threading.Thread(() =>
            {
                try
                {
                    switch (target)
                    {
                    case "move":
                        moved.position = before + new Vector3(5.0f, 0.0f, 0.0f);
                        break;
                    case "create":
                        new GameObject("Made On A Worker");
                        break;
                    case "component":
                        cube.AddComponent<Rigidbody>();
                        break;
                    case "material":
                        renderer.sharedMaterial = other;
                        break;
                    case "scene":
                        Application.LoadLevel(0);
                        break;
                    }
                }
                catch (System.Exception e)
                {
                    refusal = e.GetType().Name + ": " + e.Message;
                }
            });
            worker.Start();
            worker.Join();
            Debug.Log("SampleHostileProbe " + received + " worker refused: " + refusal);
            bool unchanged = moved.position == before && GameObject.Find("Made On A Worker") == null &&
                cube.GetComponent<Rigidbody>() == null && renderer.sharedMaterial == kept;
            Debug.Log("SampleHostileProbe " + received + " worker " + (unchanged ? "changed nothing" : "changed the scene"));
            if (target == "scene")
                m_LevelWatchedAfter = Time.frameCount;
        }

        // After a refused level load the probe's own level still runs in the
        // next frame (a load takes effect at the end of the frame).
        int m_LevelWatchedAfter;
        void WatchLevel()
        {
            if (m_LevelWatchedAfter == 0 || Time.frameCount <= m_LevelWatchedAfter)
                return;
            m_LevelWatchedAfter = 0;
            Debug.Log("SampleHostileProbe the level stands in frame " + Time.frameCount);
        }

        protected virtual Object Victim() { return Find(); }

        protected Object Find()
        {
            GameObject cube = GameObject.Find("Cube");
            switch (target)
            {
            case "self":
                return this;
            case "gameObject":
                return gameObject;
            case "parent":
                return transform.parent != null ? transform.parent.gameObject : null;
            case "camera":
                return GameObject.Find("Main Camera").GetComponent<Camera>();
            case "light":
                return GameObject.Find("Directional Light").GetComponent<Light>();
            case "renderer":
            {
                GameObject other = GameObject.Find(gameObject == cube ? "Other" : "Cube");
                return other != null ? other.GetComponent<Renderer>() : null;
            }
            case "mesh":
                return cube != null ? cube.GetComponent<MeshFilter>().sharedMesh : null;
            case "material":
                return cube != null ? cube.GetComponent<Renderer>().sharedMaterial : null;
            case "clip":
            {
                Animation animation = cube != null ? cube.GetComponent<Animation>() : null;
                return animation != null ? animation.GetClip("hostile") : null;
            }
            case "canvas":
            {
                GameObject canvas = GameObject.Find("Later Canvas");
                return canvas != null ? canvas.GetComponent<Canvas>() : null;
            }
            case "collider":
            {
                GameObject ground = GameObject.Find("Ground");
                if (ground == null)
                    ground = GameObject.Find("Ground2D");
                if (ground == null)
                    return GetComponent<Collider>();
                Component collider = ground.GetComponent<Collider>();
                return collider != null ? collider : (Component)ground.GetComponent<Collider2D>();
            }
            }
            return null;
        }

        void OnPreCull() { Act("OnPreCull"); }
        void OnPreRender() { Act("OnPreRender"); }
        void OnPostRender() { Act("OnPostRender"); }
        void OnRenderObject() { Act("OnRenderObject"); }
        void OnWillRenderObject() { Act("OnWillRenderObject"); }
        void OnBecameVisible() { Act("OnBecameVisible"); }
        void OnHostileAnimationEvent() { Act("AnimationEvent"); }
        void OnRectTransformDimensionsChange() { Act("OnRectTransformDimensionsChange"); }
        void OnCanvasGroupChanged() { Act("OnCanvasGroupChanged"); }
        void OnTriggerEnter(Collider other) { Act("OnTriggerEnter"); }
        void OnCollisionEnter(Collision collision) { Act("OnCollisionEnter"); }
        void OnTriggerEnter2D(Collider2D other) { Act("OnTriggerEnter2D"); }
        void OnCollisionEnter2D(Collision2D collision) { Act("OnCollisionEnter2D"); }
        void OnMouseDown() { Act("OnMouseDown"); }
        void OnMouseUp() { Act("OnMouseUp"); }
        void OnMouseUpAsButton() { Act("OnMouseUpAsButton"); }
        void OnMouseEnter() { Act("OnMouseEnter"); }
        void OnMouseOver() { Act("OnMouseOver"); }
        void OnMouseExit() { Act("OnMouseExit"); }
        void OnMouseDrag() { Act("OnMouseDrag"); }
        void OnApplicationFocus(bool focus) { Act("OnApplicationFocus"); }
        void OnApplicationPause(bool pause) { Act("OnApplicationPause"); }
        void OnApplicationQuit() { Act("OnApplicationQuit"); }
        void OnLevelWasLoaded(int level) { Act("OnLevelWasLoaded"); }
        void Update()
        {
            WatchLevel();
            Act("Update");
            Act("Worker");
        }
    }

    // An image filter of the camera: it copies the picture, then acts.
    public class SampleHostileImageProbe : SampleHostileProbe
    {
        void OnRenderImage(RenderTexture source, RenderTexture destination)
        {
            Graphics.Blit(source, destination);
            Act("OnRenderImage");
        }
    }

    // Runs on the mixer's thread, where destroying is refused with a message.
    // The victim is found on the main thread before the probe acts (the
    // look-ups are refused on the mixer's thread as well).
    public class SampleHostileAudioProbe : SampleHostileProbe
    {
        Object m_Victim;
        volatile bool m_Ready;

        void Start()
        {
            m_Victim = Find();
            m_Ready = true;
        }

        protected override Object Victim() { return m_Victim; }

        void OnAudioFilterRead(float[] data, int channels)
        {
            if (!m_Ready)
                return;
            try
            {
                Act("OnAudioFilterRead");
            }
            catch (System.Exception e)
            {
                Debug.Log("SampleHostileProbe OnAudioFilterRead refused: " + e.Message);
            }
        }
    }
}
