// The one message the page shows (a refused picture, a failed start), kept
// as a function that words it, so that it follows a change of language.
import { tr } from './language.mjs';

let shownMessage = null;

// `compose` words the message in the current language; null hides it.
export function showMessage(compose) {
  shownMessage = compose;
  const message = document.getElementById('message');
  message.textContent = compose ? compose() : '';
  message.hidden = !compose;
}

// Words the message shown again, after a change of language.
export function rewordMessage() {
  showMessage(shownMessage);
}

export function showStartFailure(error) {
  showMessage(() => tr(kPageTexts.startFailed, error.message));
}
