// Plays a texture laid out as a grid of equal cells, a flip-book: the
// material's main-texture offset moves from cell to cell, row by row, at a
// fixed interval. A sheet of one cell is never touched.
using NuvraEngine;

public class TextureSheetAnimator : MonoBehaviour
{
    public float interval;
    public Vector2 gridSize = new Vector2(1, 1);
    public bool loop = true;
    [System.NonSerialized] public Vector2 currentCell;
    [System.NonSerialized] public float timeLeft;
    [System.NonSerialized] public float cellWidth;
    [System.NonSerialized] public float cellHeight;

    public void Start()
    {
        timeLeft = interval;
        currentCell = new Vector2(1, 1);
        cellWidth = (float)(1.0 / gridSize.x);
        cellHeight = (float)(1.0 / gridSize.y);
        if (SingleCell()) return;
        Show(Vector2.zero, new Vector2(cellWidth, cellHeight));
    }

    public void Update() { Step(Time.deltaTime); }

    // One frame: a frame longer than the interval still moves one cell.
    public void Step(float delta)
    {
        if (SingleCell()) return;
        timeLeft = (float)(timeLeft - (double)delta);
        if (timeLeft <= 0)
        {
            timeLeft = interval;
            NextCell();
        }
    }

    public void NextCell()
    {
        if (currentCell.x < gridSize.x) currentCell.x = (float)(currentCell.x + 1.0);
        else
        {
            currentCell.x = 1;
            if (currentCell.y < gridSize.y) currentCell.y = (float)(currentCell.y + 1.0);
            else if (!loop)
            {
                // The end of a sheet that does not loop: the last cell stays
                // on screen, and so does the counter.
                currentCell.x = gridSize.x;
                return;
            }
            else currentCell = new Vector2(1, 1);
        }
        Show(new Vector2((float)((currentCell.x - 1.0) * cellWidth), (float)((currentCell.y - 1.0) * cellHeight)),
            new Vector2(cellWidth, cellHeight));
    }

    private bool SingleCell() { return gridSize == new Vector2(1, 1); }

    // Writes the renderer's own material instance.
    protected virtual void Show(Vector2 offset, Vector2 scale)
    {
        Renderer r = GetComponent<Renderer>();
        if (r == null) return;
        Material m = r.material;
        m.mainTextureOffset = offset;
        m.mainTextureScale = scale;
    }
}
