// How a panel's batches get their render queues: following the previous
// panel's, from the panel's own start, or all at the panel's start.
public enum UIPanelQueueMode
{
    Chained = 0,
    OwnStart = 1,
    SharedQueue = 2,
}
