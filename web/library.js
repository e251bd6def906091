// The page's side of the game's devices, linked into the module (--js-library): the canvas that the
// C++ side's canvas lists are replayed on, Web Audio, the wake lock, the online state, new pages and
// the save folder kept in the browser's storage. Everything the page shares lives in Module.oe.
mergeInto(LibraryManager.library, {
  oe_sound_play: function (name, loops) { Module.oe.sound.play(UTF8ToString(name), loops); },
  oe_sound_stop_all: function () { Module.oe.sound.stopAll(); },
  oe_keep_awake: function (on) { Module.oe.keepAwake(on !== 0); },
  oe_online: function () { return Module.oe.online() ? 1 : 0; },
  oe_open_page: function (url) {
    // A new page that cannot reach back into the game's page.
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
  },
  oe_text_entry: function (open) { Module.oe.textEntry(open !== 0); },
  oe_canvas_width: function () { return Module.oe.canvas.width; },
  oe_canvas_height: function () { return Module.oe.canvas.height; },
  oe_canvas_replay: function (target, numbers, count, strings, stringCount, area, areaCount) {
    var nums = HEAPF64.subarray(numbers >> 3, (numbers >> 3) + count);
    var names = new Array(stringCount);
    for (var i = 0; i < stringCount; ++i) names[i] = UTF8ToString(HEAPU32[(strings >> 2) + i]);
    var rects = Array.from(HEAP32.subarray(area >> 2, (area >> 2) + 4 * areaCount));
    Module.oe.painter.replay(target, nums, names, rects);
  },
  oe_canvas_masks_prepare: function (width, height) { Module.oe.painter.sizeMasks(width, height); },
  oe_canvas_masks_overlap: function (width, height) { return Module.oe.painter.masksOverlap(width, height) ? 1 : 0; },
  oe_canvas_stale: function () { return Module.oe.painter.takeStale() ? 1 : 0; },
  oe_storage_restore__deps: ['$FS'],
  oe_storage_restore: function (folder) { Module.oe.storage.restore(FS, UTF8ToString(folder)); },
  oe_storage_keep__deps: ['$FS'],
  oe_storage_keep: function (folder) { return Module.oe.storage.keep(FS, UTF8ToString(folder)) ? 1 : 0; },
});
