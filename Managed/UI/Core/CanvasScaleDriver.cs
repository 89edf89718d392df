// Sets a root canvas's scale factor and reference pixels per unit every
// frame, so a UI authored for one screen keeps its size on others: a fixed
// scale, one that follows the screen against a design resolution, one that
// keeps physical sizes from the screen's dots per inch, or a fixed value
// for world-space canvases. The canvas is written only when a value changes.
using NuvraEngine.EventSystems;

namespace NuvraEngine.UI
{
    public class CanvasScaleDriver : UIComponent
    {
        private Canvas targetCanvas;
        [SerializeField] private CanvasScalingMode scalingMode = CanvasScalingMode.FixedPixelScale;
        [SerializeField] private float pixelsPerUnit = 100f;
        [SerializeField] private float fixedScale = 1f;
        [SerializeField] private Vector2 designResolution = new Vector2(800f, 600f);
        [SerializeField] private ScreenMatchRule matchRule = ScreenMatchRule.BlendWidthHeight;
        [SerializeField] private float widthHeightBlend;
        [SerializeField] private PhysicalSizeUnit sizeUnit = PhysicalSizeUnit.Points;
        [SerializeField] private float assumedScreenDpi = 96f;
        [SerializeField] private float spriteAuthoringDpi = 96f;
        [SerializeField] private float worldPixelsPerUnit = 1f;
        private float appliedScale = 1f;
        private float appliedPixelsPerUnit = 100f;

        protected CanvasScaleDriver()
        {
        }

        public CanvasScalingMode ScalingMode { get { return scalingMode; } set { scalingMode = value; } }
        public float PixelsPerUnit { get { return pixelsPerUnit; } set { pixelsPerUnit = value; } }
        public float FixedScale { get { return fixedScale; } set { fixedScale = value; } }
        public Vector2 DesignResolution { get { return designResolution; } set { designResolution = value; } }
        public ScreenMatchRule MatchRule { get { return matchRule; } set { matchRule = value; } }
        public float WidthHeightBlend { get { return widthHeightBlend; } set { widthHeightBlend = value; } }
        public PhysicalSizeUnit SizeUnit { get { return sizeUnit; } set { sizeUnit = value; } }
        public float AssumedScreenDpi { get { return assumedScreenDpi; } set { assumedScreenDpi = value; } }
        public float SpriteAuthoringDpi { get { return spriteAuthoringDpi; } set { spriteAuthoringDpi = value; } }
        public float WorldPixelsPerUnit { get { return worldPixelsPerUnit; } set { worldPixelsPerUnit = value; } }

        protected virtual void ApplyPhysicalMode()
        {
            float scale, reference;
            CanvasScaleRules.PhysicalScale(Screen.dpi, assumedScreenDpi, sizeUnit, pixelsPerUnit, spriteAuthoringDpi,
                out scale, out reference);
            WriteScale(scale);
            WritePixelsPerUnit(reference);
        }

        protected virtual void ApplyScreenMode()
        {
            WriteScale(CanvasScaleRules.ScreenScale(Screen.width, Screen.height, designResolution, matchRule,
                widthHeightBlend));
            WritePixelsPerUnit(pixelsPerUnit);
        }

        protected virtual void ApplyFixedMode()
        {
            WriteScale(fixedScale);
            WritePixelsPerUnit(pixelsPerUnit);
        }

        protected virtual void ApplyWorldMode()
        {
            WriteScale(worldPixelsPerUnit);
            WritePixelsPerUnit(pixelsPerUnit);
        }

        // A nested canvas is never touched.
        protected virtual void Apply()
        {
            if (targetCanvas == null || !targetCanvas.isRootCanvas)
                return;
            if (targetCanvas.renderMode == RenderMode.WorldSpace)
            {
                ApplyWorldMode();
                return;
            }
            switch (scalingMode)
            {
                case CanvasScalingMode.FixedPixelScale: ApplyFixedMode(); break;
                case CanvasScalingMode.ScreenProportional: ApplyScreenMode(); break;
                case CanvasScalingMode.PhysicalProportional: ApplyPhysicalMode(); break;
            }
        }

        protected virtual void Update()
        {
            FrameUpdate();
        }

        protected virtual void FrameUpdate()
        {
            Apply();
        }

        private void WriteScale(float value)
        {
            if (value == appliedScale)
                return;
            targetCanvas.scaleFactor = value;
            appliedScale = value;
        }

        private void WritePixelsPerUnit(float value)
        {
            if (value == appliedPixelsPerUnit)
                return;
            targetCanvas.referencePixelsPerUnit = value;
            appliedPixelsPerUnit = value;
        }

        protected override void OnEnable()
        {
            base.OnEnable();
            targetCanvas = GetComponent<Canvas>();
            Apply();
        }

        protected override void OnDisable()
        {
            if (targetCanvas != null)
            {
                WriteScale(1f);
                WritePixelsPerUnit(100f);
            }
            base.OnDisable();
        }
    }
}
