// A sprite-sheet animation on its renderer's material: the sheet is a grid
// of equal cells; the material is tiled so that one cell fills the surface,
// and the offset steps from cell to cell, left to right and top to bottom,
// at the frame rate, for as long as the component runs.
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class TextureFrameAnimator : MonoBehaviour
{
    public const string TextureProperty = "_MainTex";

    public List<Vector2> frameOffsets;
    public int columns = 1;
    public int rows = 1;
    public int framesPerSecond = 16;
    public float frameInterval;

    public IEnumerator Start()
    {
        // A sheet or rate below one would give an empty list or an endless
        // wait of no length: both are taken as one.
        if (columns < 1) columns = 1;
        if (rows < 1) rows = 1;
        if (framesPerSecond < 1) framesPerSecond = 1;
        frameOffsets = CellOffsets(columns, rows);
        frameInterval = 1.0f / framesPerSecond;
        Renderer shown = GetComponent<Renderer>();
        if (shown == null || shown.material == null)
        {
            Debug.LogWarning("TextureFrameAnimator on '" + gameObject.name + "' has no renderer with a material: nothing plays");
            yield break;
        }
        shown.material.SetTextureScale(TextureProperty, new Vector2(1.0f / columns, 1.0f / rows));
        Debug.Log("flipbook: " + gameObject.name + " plays " + columns + " x " + rows + " cells at " + framesPerSecond + " a second");
        while (true)
        {
            for (int i = 0; i < frameOffsets.Count; i++)
            {
                Renderer r = GetComponent<Renderer>();
                if (r != null && r.material != null)
                    r.material.SetTextureOffset(TextureProperty, frameOffsets[i]);
                yield return new WaitForSeconds(frameInterval);
            }
        }
    }

    // The texture offset of each cell: row 0 is the sheet's top row (the
    // highest offset), read left to right.
    public static List<Vector2> CellOffsets(int columns, int rows)
    {
        List<Vector2> offsets = new List<Vector2>(columns * rows);
        for (int r = 0; r < rows; r++)
            for (int c = 0; c < columns; c++)
                offsets.Add(new Vector2((float)c / columns, (float)(rows - 1 - r) / rows));
        return offsets;
    }
}
