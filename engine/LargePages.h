#pragma once
// Backs the objects the game makes from now on with large memory pages where the system offers
// them. A crowded battle walks a few thousand objects spread over many megabytes every frame: with
// small pages most of those reads also miss the processor's page cache.
namespace engine {

// Call once, early in main. False (and nothing changed) where large pages are not to be had, or
// under the memory checkers, which keep their own heap.
bool BackTheHeapWithLargePages();

} // namespace engine
