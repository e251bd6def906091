// Starts the game's module on the page and gives it its devices (Module.oe); sizes the canvas to
// the viewport in device pixels; saves when the page is left; registers the service worker.
//
// Opened with ?drive the clock moves only with driver commands, and the page offers them to a test
// (with &time-frames every frame is drawn and timed, for the bench):
//   await window.oe.drive('tap play_btn')          // the command's JSON reply, as the headless driver's
//   await window.oe.drive('screenshot title.png')  // {"ok": true, "png": "data:image/png;base64,..."}
'use strict';

(function () {
  const query = new URLSearchParams(location.search);
  const driven = query.has('drive');
  const canvas = document.getElementById('stage');
  const painter = new CanvasPainter(canvas, 'pictures/');
  const sound = new WebAudioSound('sounds/');
  const screenKeeper = new ScreenKeeper();
  let started;
  const running = new Promise((resolve) => { started = resolve; });

  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(window.innerWidth * ratio));
    const h = Math.max(1, Math.round(window.innerHeight * ratio));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
  }
  fitCanvas();
  window.addEventListener('resize', fitCanvas);
  for (const type of ['touchstart', 'mousedown', 'keydown']) window.addEventListener(type, () => sound.unlock(), true);

  // Every character put into the text entry is typed into the game's focused field; the entry stays empty.
  const typing = document.getElementById('typing');
  typing.addEventListener('input', () => {
    for (const c of typing.value) Module.ccall('oe_type', null, ['string'], [c]);
    typing.value = '';
  });
  const textEntry = (open) => {
    if (open) typing.focus({preventScroll: true});
    else typing.blur();
  };

  const fonts = [['normal', 'DejaVuSans.ttf'], ['bold', 'DejaVuSans-Bold.ttf']].map(([weight, file]) =>
    new FontFace('OE Text', `url(fonts/${file})`, {weight}).load().then((f) => document.fonts.add(f)));

  window.Module = {
    arguments: [...(driven ? ['--drive'] : []), ...(query.has('time-frames') ? ['--time-frames'] : [])],
    canvas,
    oe: {
      canvas,
      painter,
      sound,
      storage: new FolderStorage('office-escape:'),
      online: () => navigator.onLine,
      keepAwake: (on) => screenKeeper.set(on),
      textEntry,
      // A page cannot close itself unless a script opened it: it starts again at the title instead.
      quit: () => {
        window.close();
        setTimeout(() => location.reload(), 100);
      },
    },
    preRun: [() => {
      addRunDependency('fonts');
      Promise.all(fonts).catch((e) => console.error(`font: ${e.message || e}`))
        .then(() => removeRunDependency('fonts'));
    }],
    onRuntimeInitialized: () => started(),
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
  };

  window.addEventListener('pagehide', () => {
    if (Module._oe_leaving) Module._oe_leaving();
  });

  async function drive(line) {
    await running;
    await painter.settled();
    if (/^screenshot(\s|$)/.test(line)) {
      Module._oe_render();
      await painter.settled();
      Module._oe_render();
      return {ok: true, png: canvas.toDataURL('image/png')};
    }
    const reply = JSON.parse(Module.ccall('oe_drive', 'string', ['string'], [line]));
    Module._oe_render();
    return reply;
  }
  window.oe = {drive, driven, running, painter};

  if ('serviceWorker' in navigator && !driven) {
    window.addEventListener('load', () => navigator.serviceWorker.register('sw.js')
      .catch((e) => console.error(`service worker: ${e.message}`)));
  }
})();
