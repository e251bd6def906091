// The page's devices that the game's module calls (library.js): sound through Web Audio, the
// screen wake lock, and the save folder kept in the browser's storage.
'use strict';

// Repeat counts from here on are endless, as on the desktop; the game asks for 2147483647 for its music.
const kEndlessLoops = 1 << 16;

/** Sounds from sounds/<name>.ogg. Browsers let a page make sound only after a touch or a key. */
class WebAudioSound {
  constructor(root) {
    this.root = root;
    this.context = null;
    this.buffers = new Map();  // name -> Promise of an AudioBuffer, or of null when it cannot be played
    this.playing = new Set();
  }

  /** Called from the first touches and keys: the audio starts, or resumes, within a user gesture. */
  unlock() {
    if (!this.context) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      this.context = new Context();
    }
    if (this.context.state === 'suspended') this.context.resume();
  }

  buffer(name) {
    if (!this.buffers.has(name)) {
      this.buffers.set(name, fetch(`${this.root}${name}.ogg`)
        .then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error(r.statusText))))
        .then((bytes) => this.context.decodeAudioData(bytes))
        .catch((e) => {
          console.error(`sound: cannot play "${name}": ${e.message || e}`);
          return null;
        }));
    }
    return this.buffers.get(name);
  }

  play(name, loops) {
    if (!this.context) return;  // no gesture yet: the page may not make a sound
    const started = this.context.currentTime;
    this.buffer(name).then((buffer) => {
      if (!buffer) return;
      const source = this.context.createBufferSource();
      source.buffer = buffer;
      source.connect(this.context.destination);
      if (loops > 0) {
        source.loop = true;
        if (loops < kEndlessLoops) source.stop(started + buffer.duration * (loops + 1));
      }
      source.onended = () => this.playing.delete(source);
      this.playing.add(source);
      source.start();
    });
  }

  stopAll() {
    for (const s of this.playing) s.stop();
    this.playing.clear();
  }
}

/** Keeps the screen on while asked to, taking the lock again when the page comes back. */
class ScreenKeeper {
  constructor() {
    this.wanted = false;
    this.lock = null;
    document.addEventListener('visibilitychange', () => {
      if (this.wanted && document.visibilityState === 'visible') this.take();
    });
  }

  set(on) {
    this.wanted = on;
    if (on) this.take();
    else if (this.lock) this.lock.release().catch(() => {});
  }

  take() {
    if (!navigator.wakeLock || this.lock) return;
    navigator.wakeLock.request('screen').then((l) => {
      this.lock = l;
      l.addEventListener('release', () => { this.lock = null; });
    }).catch(() => {});
  }
}

/**
 * The save folder in localStorage, one key per file holding its bytes: written synchronously, so a
 * save is there even when a hidden page is ended right after; a file is written whole or not at all
 * (a refused write keeps the old copy), and the record's own backup file is kept beside it.
 */
class FolderStorage {
  constructor(prefix) {
    this.prefix = prefix;
    this.kept = new Map();  // path -> the text last written to the storage
  }

  static bytesToText(bytes) {
    let s = '';
    for (let i = 0; i < bytes.length; i += 8192) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    return s;
  }

  static textToBytes(text) {
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
  }

  restore(FS, folder) {
    FS.mkdirTree(folder);
    const start = `${this.prefix}${folder}/`;
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (!key.startsWith(start)) continue;
      const text = localStorage.getItem(key);
      const path = key.slice(this.prefix.length);
      FS.writeFile(path, FolderStorage.textToBytes(text));
      this.kept.set(path, text);
    }
  }

  keep(FS, folder) {
    let ok = true;
    const present = new Set();
    for (const name of FS.readdir(folder)) {
      // A half-written file is never read back: only finished files are kept.
      if (name === '.' || name === '..' || name.endsWith('.tmp')) continue;
      const path = `${folder}/${name}`;
      if (!FS.isFile(FS.stat(path).mode)) continue;
      present.add(path);
      const text = FolderStorage.bytesToText(FS.readFile(path));
      if (this.kept.get(path) === text) continue;
      try {
        localStorage.setItem(this.prefix + path, text);
        this.kept.set(path, text);
      } catch (e) {
        console.error(`storage: cannot keep "${path}": ${e.message}`);
        ok = false;
      }
    }
    for (const path of [...this.kept.keys()]) {
      if (path.startsWith(`${folder}/`) && !present.has(path)) {
        localStorage.removeItem(this.prefix + path);
        this.kept.delete(path);
      }
    }
    return ok;
  }
}
