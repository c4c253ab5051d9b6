// The keys, from the program's one table of keys (content/KeyTable.h, which
// the module's description carries as content.keys: {key, action,
// description}): the page lists none of its own. Each acts whatever control
// has the focus, except a text field, which keeps its keys: Space plays
// even on a focused button, slider or choice, whose own use of it is
// withheld, and the step keys step rather than move a focused slider or
// choice. Return and Enter click the focused button, check box or radio
// button, as in the window.

const $ = (id) => document.getElementById(id);

// The table's key names that KeyboardEvent.key spells otherwise.
const kEventKeyNames = { Space: ' ', PgDown: 'PageDown', PgUp: 'PageUp', Esc: 'Escape' };
const kModifiers = ['Ctrl', 'Shift'];
// Inputs that hold no text, so the keys act on them too.
const kInputsWithoutText = new Set(['range', 'checkbox', 'radio', 'button', 'submit', 'reset',
  'file', 'color', 'image']);
// Toggles: a held key acts once, where a held step or zoom key repeats.
const kOnceOnly = new Set(['play', 'full-screen', 'save', 'cancel']);

// A portable key name of the table ("Space", "R", "PgDown", ".",
// "Ctrl+Shift++") as a keyboard event reports the key: {key, ctrl, shift},
// `key` lower case when it is one character. `shift` is null for a
// character Shift makes on some layouts and not on others ("+" is Shift
// and "=" on US layouts, a key of its own on German ones): the character
// itself is what counts then.
export function eventKey(portable) {
  let rest = portable;
  const held = { Ctrl: false, Shift: false };
  // "Ctrl++": the last "+" is the key.
  const leadingModifier = () => kModifiers.find((name) =>
    rest.startsWith(`${name}+`) && rest.length > name.length + 1);
  for (let modifier = leadingModifier(); modifier; modifier = leadingModifier()) {
    held[modifier] = true;
    rest = rest.slice(modifier.length + 1);
  }
  const key = kEventKeyNames[rest] ?? rest;
  const character = key.length === 1;
  const shiftIsInTheCharacter = character && key !== ' ' && key.toLowerCase() === key.toUpperCase();
  return {
    key: character ? key.toLowerCase() : key,
    ctrl: held.Ctrl,
    shift: shiftIsInTheCharacter ? null : held.Shift,
  };
}

function matches(binding, event) {
  const key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
  return key === binding.key && event.ctrlKey === binding.ctrl &&
      (binding.shift === null || event.shiftKey === binding.shift);
}

function inTextField(target) {
  if (!(target instanceof HTMLElement)) return false;
  if (target.isContentEditable || target instanceof HTMLTextAreaElement) return true;
  return target instanceof HTMLInputElement && !kInputsWithoutText.has(target.type);
}

// Space: leaves the info page, else starts, continues or pauses, as the
// window's Space does.
function play(page) {
  if (!$('infoPanel').hidden) {
    page.showInfo(false);
  } else if (!page.runActive) {
    page.act({ kind: 'start' });
  } else if (!$('continue').hidden) {
    page.act({ kind: 'continue' });
  } else {
    page.act({ kind: 'pause' });
  }
}

// `keys`: the table; `togglePresentation` enters or leaves presentation
// mode; `cancel` is Esc's: it cancels a load, else leaves presentation
// mode, else removes the rulers.
export function wireKeys(page, keys, { togglePresentation, cancel }) {
  const actions = {
    play: () => play(page),
    reset: () => page.act({ kind: 'reset' }),
    'step-forward': () => page.act({ kind: 'stepForward' }),
    'step-back': () => page.act({ kind: 'stepBack' }),
    'zoom-in': () => page.zoom(page.zoomIndex + 1),
    'zoom-out': () => page.zoom(page.zoomIndex - 1),
    'zoom-reset': () => page.zoom(0),
    'full-screen': togglePresentation,
    save: () => $('save').click(),
    cancel,
  };
  const bindings = keys.map(({ key, action }) => {
    if (!Object.hasOwn(actions, action)) throw new Error(`the key ${key} names no action of the page: ${action}`);
    return { ...eventKey(key), action };
  });

  document.addEventListener('keydown', (event) => {
    if (event.altKey || event.metaKey || event.isComposing || inTextField(event.target)) return;
    const binding = bindings.find((candidate) => matches(candidate, event));
    if (binding) {
      event.preventDefault();
      if (!(event.repeat && kOnceOnly.has(binding.action))) actions[binding.action]();
      return;
    }
    const { target } = event;
    if (event.key === 'Enter' && target instanceof HTMLInputElement &&
        (target.type === 'checkbox' || target.type === 'radio')) {
      event.preventDefault();
      target.click();
    }
  }, { capture: true });
  // Some browsers click a focused button when Space is let go, whatever
  // became of its press.
  document.addEventListener('keyup', (event) => {
    if (event.key === ' ' && !inTextField(event.target)) event.preventDefault();
  }, { capture: true });
}
