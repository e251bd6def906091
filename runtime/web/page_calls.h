// The page's functions that the C++ side calls, defined in web/library.js.
#pragma once

extern "C" {
void oe_sound_play(const char* name, int loops);
void oe_sound_stop_all();
void oe_keep_awake(int on);
int oe_online();
void oe_open_page(const char* url);
/// Opens (1) or closes (0) the page's text entry, which brings up a phone's keyboard.
void oe_text_entry(int open);
/// The canvas's size in device pixels.
int oe_canvas_width();
int oe_canvas_height();
/// Replays a canvas list (canvas_list.h) onto `target`: 0 the screen, 1 and 2 the two overlap masks. With
/// `areaCount` rectangles in `area` (x, y, width, height each), only within them; with none, everywhere.
void oe_canvas_replay(int target, const double* numbers, int count, const char* const* strings, int stringCount,
                      const int* area, int areaCount);
/// Makes both overlap masks at least `width` x `height` stage pixels.
void oe_canvas_masks_prepare(int width, int height);
/// Whether the two overlap masks, `width` x `height` stage pixels, hold an opaque pixel in the same place.
int oe_canvas_masks_overlap(int width, int height);
/// True once a picture arrived that the last replay onto the screen had to leave out.
int oe_canvas_stale();
/// Copies the save folder from the browser's storage into the file system, and back.
void oe_storage_restore(const char* folder);
int oe_storage_keep(const char* folder);
}
