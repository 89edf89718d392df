// What a panel's updates have done since the panel was made, counted where
// the work happens: widgets filled and the vertices they wrote, local-to-panel
// matrix products and geometry transforms, full batch rebuilds, single batch
// refills, mesh uploads and widget list sorts. A frame in which nothing
// changed adds nothing to any of them; the difference of two readings is
// what the frames between them cost.
public struct UIPanelWorkCounts
{
    public int widgetFills;
    public int filledVertices;
    public int matrixProducts;
    public int geometryTransforms;
    public int fullRebuilds;
    public int batchRefills;
    public int meshUploads;
    public int widgetSorts;

    public UIPanelWorkCounts Since(UIPanelWorkCounts earlier)
    {
        UIPanelWorkCounts d;
        d.widgetFills = widgetFills - earlier.widgetFills;
        d.filledVertices = filledVertices - earlier.filledVertices;
        d.matrixProducts = matrixProducts - earlier.matrixProducts;
        d.geometryTransforms = geometryTransforms - earlier.geometryTransforms;
        d.fullRebuilds = fullRebuilds - earlier.fullRebuilds;
        d.batchRefills = batchRefills - earlier.batchRefills;
        d.meshUploads = meshUploads - earlier.meshUploads;
        d.widgetSorts = widgetSorts - earlier.widgetSorts;
        return d;
    }

    public bool isNothing
    {
        get
        {
            return widgetFills == 0 && filledVertices == 0 && matrixProducts == 0 && geometryTransforms == 0 &&
                   fullRebuilds == 0 && batchRefills == 0 && meshUploads == 0 && widgetSorts == 0;
        }
    }

    public override string ToString()
    {
        return "fills " + widgetFills + " (" + filledVertices + " vertices), matrices " + matrixProducts + ", transforms " +
               geometryTransforms + ", rebuilds " + fullRebuilds + ", refills " + batchRefills + ", uploads " +
               meshUploads + ", sorts " + widgetSorts;
    }
}
