// Fills the list of the scroll case with fifty rows of alternating shades,
// each 40 high, stacked from the content's top edge.
namespace NuvraEngine.UI.PlayerFixture
{
    public class RowFiller : MonoBehaviour
    {
        public int rows = 50;
        public float rowHeight = 40f;

        private void Awake()
        {
            var content = (RectTransform)transform;
            content.sizeDelta = new Vector2(content.sizeDelta.x, rows * rowHeight);
            for (int i = 0; i < rows; ++i)
            {
                var row = new GameObject("Row" + i);
                var rect = row.AddComponent<RectTransform>();
                rect.SetParent(content, false);
                rect.anchorMin = new Vector2(0f, 1f);
                rect.anchorMax = new Vector2(1f, 1f);
                rect.pivot = new Vector2(0.5f, 1f);
                rect.sizeDelta = new Vector2(0f, rowHeight - 4f);
                rect.anchoredPosition = new Vector2(0f, -i * rowHeight);
                row.AddComponent<CanvasRenderer>();
                SpriteGraphic face = row.AddComponent<SpriteGraphic>();
                float shade = (i % 5) / 10f;
                face.SetColor(i % 2 == 0 ? new Color(0.25f + shade, 0.45f, 0.7f, 1f) : new Color(0.7f, 0.5f + shade, 0.3f, 1f));
            }
        }
    }
}
