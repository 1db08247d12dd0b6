#pragma once
// How the process's allocator hands memory back, set once at the start of the game.

namespace engine::host {

// Blocks of a megabyte and more (pictures, glyph pages, photo buffers, mesh and navigation
// arrays) are mapped on their own, so that freeing one gives its pages back to the system.
// Left to itself, the C library raises that threshold each time such a block is freed and
// then carves the next ones out of the heap, whose free gaps it keeps: over an hour of play
// the resident memory climbed by some 50 MB while what was live stayed flat. Call it before
// anything large is made; a no-op where the C library has no such setting.
void ReturnLargeBlocksToTheSystem();

}  // namespace engine::host
