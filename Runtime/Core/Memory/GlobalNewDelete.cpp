// Placeholder until the memory manager routes global new and delete.
