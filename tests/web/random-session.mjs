// A seeded random session over every control of the page, run inside the
// page (the function is sent to it whole): actions while idle, during runs
// and paused, queued into running loops, with the state's invariants
// checked after each action, as the window's reliability test does.

export async function randomSession({ seed, actionCount, longestIdleMs, idleOneIn }) {
  // mulberry32: small, seedable, good enough to pick actions.
  let state = seed >>> 0;
  const random = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const integer = (low, high) => low + Math.floor(random() * (high - low + 1));
  const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  // One turn of the event loop, without the timers' 4 ms clamp.
  const channel = new MessageChannel();
  const turn = () => new Promise((resolve) => {
    channel.port1.onmessage = () => resolve();
    channel.port2.postMessage(null);
  });
  const $ = (id) => document.getElementById(id);
  const relcam = window.relcam;
  const S = relcam.Status;
  const controls = relcam.controls;

  const infoShown = () => !$('infoPanel').hidden;
  // Shown and not covered by the info page: a user can reach it.
  const reachable = (element) => !element.closest('[hidden]') &&
      (!infoShown() || $('infoPanel').contains(element));
  const status = () => relcam.status();

  const click = (id) => ({
    name: id, available: () => reachable($(id)),
    perform: () => { $(id).click(); return `click "${$(id).textContent.trim()}"`; },
  });
  const radio = (input, caption) => ({
    name: `radio ${caption}`, available: () => reachable(input),
    perform: () => { input.click(); return `choose "${caption}"`; },
  });
  const slider = (id) => ({
    name: `slider ${id}`, available: () => reachable($(id)),
    perform: () => {
      const element = $(id);
      const from = Number(element.value);
      const minimum = Number(element.min);
      const maximum = Number(element.max);
      const moves = [
        ['to its minimum', minimum], ['to its maximum', maximum],
        ['dragged', integer(minimum, maximum)],
        ['one step', from + (random() < 0.5 ? -1 : 1)], ['one page', from + (random() < 0.5 ? -10 : 10)],
      ];
      const [how, to] = moves[integer(0, moves.length - 1)];
      element.value = String(to);
      if (Number(element.value) !== from) element.dispatchEvent(new Event('input', { bubbles: true }));
      return `${id} from ${from} ${how} to ${element.value}`;
    },
  });
  const key = (name, init) => ({
    name: `key ${name}`, available: () => true,
    perform: () => {
      document.body.dispatchEvent(new KeyboardEvent('keydown', { bubbles: true, cancelable: true, ...init }));
      return `key ${name}`;
    },
  });
  const select = (id) => ({
    name: `select ${id}`, available: () => reachable($(id)),
    perform: () => {
      const element = $(id);
      element.selectedIndex = integer(0, element.options.length - 1);
      element.dispatchEvent(new Event('change', { bubbles: true }));
      return `${id} set to "${element.value}"`;
    },
  });

  const weighted = (weight, action) => ({ ...action, weight });
  // ◀ and ▶, by button and key: a paused run stays paused through them.
  const kStepActions = new Set(['stepForward', 'stepBack', 'key PgDown', 'key PgUp', 'key .', 'key ,']);
  const actions = [
    weighted(12, click('start')), weighted(12, click('pause')), weighted(12, click('continue')),
    weighted(5, click('reset')), weighted(8, click('compute')), weighted(2, click('info')),
    weighted(20, click('simulation')),
    ...[...document.querySelectorAll('input[name=object]')]
      .map((input) => weighted(2, radio(input, input.parentElement.textContent.trim()))),
    // A solid's frame sampled on the 4 x 4 grid takes a tenth of a second
    // and more in WebAssembly, and every action during a run waits for a
    // frame: solids and "Lückenlos" are not combined, to keep a session
    // within minutes (core-solids.test.mjs checks those frames).
    ...[...document.querySelectorAll('input[name=solid]')].map((input) => {
      const action = radio(input, input.parentElement.textContent.trim());
      return weighted(1, { ...action, available: () => action.available() && !$('sampling').checked });
    }),
    ...[...document.querySelectorAll('input[name=step]')]
      .map((input) => weighted(3, radio(input, input.value))),
    weighted(6, slider('speed')), weighted(6, slider('distance')), weighted(6, slider('shift')),
    weighted(2, select('view')), weighted(1, select('comparisonKind')),
    weighted(2, { ...click('compare'), perform: () => { $('compare').click(); return `comparison ${$('compare').checked ? 'on' : 'off'}`; } }),
    weighted(2, { ...click('sampling'),
      available: () => reachable($('sampling')) && (status()[S.solid] < 0 || $('sampling').checked),
      perform: () => { $('sampling').click(); return `"Lückenlos" ${$('sampling').checked ? 'on' : 'off'}`; } }),
    weighted(6, click('stepForward')), weighted(6, click('stepBack')),
    weighted(2, select('tempo')),
    weighted(1, click('zoomIn')), weighted(1, click('zoomOut')), weighted(1, click('zoomReset')),
    weighted(4, key('Space', { key: ' ', code: 'Space' })),
    weighted(2, key('PgDown', { key: 'PageDown', code: 'PageDown' })),
    weighted(2, key('PgUp', { key: 'PageUp', code: 'PageUp' })),
    weighted(1, key('.', { key: '.', code: 'Period' })),
    weighted(1, key(',', { key: ',', code: 'Comma' })),
    weighted(1, key('R', { key: 'r', code: 'KeyR' })),
    weighted(1, key('Ctrl+plus', { key: '=', code: 'Equal', ctrlKey: true })),
    weighted(1, key('Ctrl+minus', { key: '-', code: 'Minus', ctrlKey: true })),
    // The language switch stays reachable over the info page.
    ...[...document.querySelectorAll('[data-language]')].map((button) => weighted(1, {
      name: `language ${button.dataset.language}`, available: () => true,
      perform: () => { button.click(); return `click "${button.textContent}"`; },
    })),
  ];

  const situation = () => {
    const values = status();
    let text = relcam.runActive() ? (values[S.paused] ? 'running, paused' : 'running') : 'idle';
    if (infoShown()) text += ', info page';
    return text;
  };

  // The decimal separator of the page's language.
  const separator = () => ({ de: ',', en: '.' })[relcam.language()];
  // v/c as the display shows it: "0,8" for 80, "0,79" for 79 in German.
  const speedDisplay = (position) => `0${separator()}` +
      (position % 10 === 0 ? `${position / 10}` : String(position).padStart(2, '0'));

  let lastQuietCheck = '';
  const check = async () => {
    const values = status();
    if (document.documentElement.lang !== relcam.language()) {
      return `the page's language is ${document.documentElement.lang}, not ${relcam.language()}`;
    }
    if ($('pause').hidden === $('continue').hidden) {
      return $('pause').hidden ? 'neither "Pause" nor "Weiter" is shown' : 'both "Pause" and "Weiter" are shown';
    }
    const shift = values[S.objectShift];
    if ((shift < 0 || shift > controls.largestRunShift) && shift !== controls.parkingShift) {
      return `ObjectShift is ${shift}`;
    }
    const lastSpeed = values[S.lastSpeedRatio];
    const position = Math.round(lastSpeed * controls.speedPositionsPerLightSpeed);
    const describe = `shift ${values[S.lastShift]}, v/c ${lastSpeed}, gamma ${values[S.lastLorentzFactor]}, ` +
        `distance ${values[S.lastCameraDistance]}, camera time ${values[S.lastCameraTime]}`;
    if (position < controls.speedMinimum || position > controls.speedMaximum ||
        position / controls.speedPositionsPerLightSpeed !== lastSpeed) {
      return `the last frame's speed is no slider position: ${describe}`;
    }
    if (values[S.lastLorentzFactor] !== values[S.lastExpectedLorentzFactor]) {
      return `the last frame's gamma is not that of its speed: ${describe}`;
    }
    if (values[S.lastShift] < 0 || values[S.lastShift] > controls.largestRunShift) {
      return `the last frame's shift is out of range: ${describe}`;
    }
    if (values[S.lastCameraTime] !== values[S.lastExpectedCameraTime]) {
      return `the last frame's camera time should be ${values[S.lastExpectedCameraTime]}: ${describe}`;
    }
    if (values[S.lastCameraDistance] < controls.distanceMinimum || values[S.lastCameraDistance] > values[S.distanceMaximum]) {
      return `the last frame's distance is out of range: ${describe}`;
    }
    const speedPosition = Number($('speed').value);
    if (values[S.settingSpeedRatio] !== speedPosition / controls.speedPositionsPerLightSpeed ||
        values[S.settingCameraDistance] !== Number($('distance').value)) {
      return `speed ${values[S.settingSpeedRatio]} and distance ${values[S.settingCameraDistance]} do not follow their sliders at ${speedPosition} and ${$('distance').value}`;
    }
    if ($('speedText').value !== speedDisplay(speedPosition) || $('distanceText').value !== $('distance').value) {
      return `the displays show ${$('speedText').value} and ${$('distanceText').value} for the sliders at ${speedPosition} and ${$('distance').value}`;
    }
    const step = document.querySelector('input[name=step]:checked');
    if (!step || Number(step.value) !== values[S.settingStepWidth]) {
      return `step width ${values[S.settingStepWidth]} is not that of the checked step button`;
    }
    if (values[S.view] !== $('view').selectedIndex) return `view ${values[S.view]} is not the chosen one`;
    if (values[S.slowdown] !== Number($('tempo').value)) {
      return `the Tempo is 1/${values[S.slowdown]}, not the chosen ${$('tempo').value}`;
    }
    const comparison = $('compare').checked ? $('comparisonKind').selectedIndex : -1;
    if (values[S.comparisonView] !== comparison || $('comparisonView').hidden !== !$('compare').checked) {
      return `comparison view ${values[S.comparisonView]} does not follow its controls`;
    }
    if (values[S.sampling] !== Number($('sampling').checked) || values[S.lastSampling] !== values[S.sampling]) {
      return `the sampling (${values[S.sampling]}, the frame's ${values[S.lastSampling]}) does not follow "Lückenlos"`;
    }
    if (relcam.runActive() && !$('runNote').hidden) return 'the note on a run\'s end is shown during a run';
    // A still frame (idle, paused) is named by the readouts at once; a
    // playing run's frames only now and then.
    const still = !relcam.runActive() || values[S.paused] === 1;
    if (still && ($('readShift').value !== String(values[S.lastShift]) ||
        $('readTime').value !== String(values[S.lastCameraTime]) ||
        $('readGamma').value !== values[S.lastLorentzFactor].toFixed(3).replace('.', separator()))) {
      return `the readouts do not show the last frame: ${describe}`;
    }
    const pausedRun = relcam.runActive() && values[S.paused] === 1;
    if (!relcam.runActive() && values[S.running]) return 'the module runs with no run active on the page';
    if (!relcam.runActive()) {
      const checked = document.querySelector('input[name=object]:checked');
      if ((checked ? Number(checked.value) : -1) !== relcam.objectIndex()) {
        return 'the checked object is not the one shown';
      }
      const solid = document.querySelector('input[name=solid]:checked');
      if ((solid ? Number(solid.value) : -1) !== values[S.solid]) return 'the checked solid is not the one shown';
    }
    // A solid's note shows exactly while the distance is below its least.
    const tooClose = values[S.solid] >= 0 && values[S.settingCameraDistance] < values[S.solidMinimumDistance];
    if ($('solidNote').hidden === tooClose) {
      return `the note on the least distance is ${tooClose ? 'hidden' : 'shown'} at distance ${values[S.settingCameraDistance]}`;
    }
    // Idle or paused, the frame stays: it must be the one the readouts
    // name (checked above against its record).
    if (!relcam.runActive() || pausedRun) {
      // The frame, its record and the object change only with a paint or
      // an object choice; checking a frame once is enough.
      const shown = `${relcam.paintCount()} ${relcam.objectIndex()} ${values[S.solid]}`;
      if (shown !== lastQuietCheck) {
        if (!relcam.frameIsExpected()) return `with nothing going on, the frame is not that of ${describe}`;
        if (!(await relcam.canvasShowsFrame())) return 'with nothing going on, the canvas does not show the frame';
        lastQuietCheck = shown;
      }
    }
    return null;
  };

  // Until the module has taken every queued action.
  const settled = async () => {
    while (relcam.pendingActions() > 0) await turn();
  };

  const log = [];
  const counts = { idle: 0, running: 0, paused: 0 };
  const total = actions.reduce((sum, action) => sum + action.weight, 0);
  for (let index = 1; index <= actionCount; ++index) {
    const available = actions.filter((action) => action.available());
    const availableTotal = available.reduce((sum, action) => sum + action.weight, 0);
    let pick = random() * availableTotal;
    const chosen = available.find((action) => (pick -= action.weight) < 0) ?? available[available.length - 1];
    const where = situation();
    counts[where.startsWith('running, paused') ? 'paused' : where.startsWith('running') ? 'running' : 'idle'] += 1;
    const pausedBefore = relcam.runActive() && status()[S.paused] === 1;
    const description = chosen.perform();
    log.push(`#${index} ${description} [${where}]`);
    await settled();
    const stepped = kStepActions.has(chosen.name);
    const failure = (stepped && pausedBefore && !(relcam.runActive() && status()[S.paused] === 1)
      ? 'a paused run did not stay paused through a single-frame step' : null) ?? await check();
    if (failure) {
      return { failure: `action #${index} of ${actionCount}, after "${description}": ${failure}`, log: log.slice(-40), counts };
    }
    if (integer(1, idleOneIn) === 1) await sleep(integer(1, longestIdleMs));
    else await turn();
  }
  // End as a user would: a run still going is reset.
  if (relcam.runActive()) {
    if (infoShown()) $('simulation').click();
    $('reset').click();
    while (relcam.runActive()) await sleep(5);
    const failure = await check();
    if (failure) return { failure: `after the final Reset: ${failure}`, log: log.slice(-40), counts };
  }
  return { failure: null, log: [], counts, weights: total };
}
