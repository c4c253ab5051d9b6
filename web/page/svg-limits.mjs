// The drawing limits of an SVG (content/PictureLimits.h, which the page
// receives as content.svgLimits), checked as the window checks them before
// anything is drawn, so that the work of a drawing is bounded by its text
// and not by what it asks the browser to draw:
// - at most `bytes` of text;
// - well-formed XML (the browser's DOMParser; an error is damage);
// - elements nested at most `depth` deep (the root is level 1);
// - no <image> whose href names anything but a data: URL (another file);
// - at most `elements` drawn: every element of the document once, and for
//   each <use> that names an element by "#id", the drawn count of that
//   element's subtree again, its own <use>s expanded likewise;
// - <use>s expanded within <use>s at most `useNesting` deep, so that a
//   reference cycle is refused;
// - no filter (a <filter> or filter primitive, a filter attribute, or a
//   filter in a style), whose work no count bounds (a blur's radius, a
//   morphology's size), and no <foreignObject> (HTML, which the window
//   does not draw);
// - every <image>'s data: URL passes the checks of a picture file (the
//   module's, `checkEmbedded`), embeds PNG, JPEG, BMP or GIF and no
//   drawing, and the embedded pictures have at most `embeddedPixels`
//   together.
// The depth, the features and the file references and embedded pictures
// are checked first, element by element in document order over the whole
// text (the first passed limit is the verdict); then the drawn count and the nesting, in document order with
// each <use> expanded where it stands. Counting stops as soon as a limit
// is passed, so its work is bounded by the limits, not by the expansion.

const kXhtmlNamespace = 'http://www.w3.org/1999/xhtml';
const kXlinkNamespace = 'http://www.w3.org/1999/xlink';

// The elements of the subtree at `root`, in document order, with their
// level below it (the root's is 1).
function* subtree(root) {
  let element = root;
  let level = 1;
  for (;;) {
    yield [element, level];
    if (element.firstElementChild) {
      element = element.firstElementChild;
      level += 1;
      continue;
    }
    while (element !== root && !element.nextElementSibling) {
      element = element.parentElement;
      level -= 1;
    }
    if (element === root) return;
    element = element.nextElementSibling;
  }
}

// An <image> naming anything but embedded data, in any of its href
// attributes (SVG 2's href or XLink's).
function refersToFile(element) {
  return element.localName === 'image' && [...element.attributes].some((attribute) =>
    attribute.localName === 'href' && !attribute.value.trim().startsWith('data:'));
}

// A filter, or HTML inside the drawing.
const kFilterText = /filter/i;
function usesFilter(element) {
  const name = element.localName;
  if (name === 'filter' || /^fe[A-Z]/.test(name) || name === 'foreignObject') return true;
  if (name === 'style' && kFilterText.test(element.textContent)) return true;
  return [...element.attributes].some((attribute) => attribute.localName === 'filter' ||
    (attribute.localName === 'style' && kFilterText.test(attribute.value)));
}

// The reference an <image> or <use> follows: href before xlink:href, as
// SVG 2 reads them.
function reference(element) {
  return (element.getAttributeNS(null, 'href') ??
      element.getAttributeNS(kXlinkNamespace, 'href'))?.trim();
}

// The element a <use> repeats: by "#id"; none for another file's element
// or a missing id.
function useTarget(element, ids) {
  const target = reference(element);
  return target?.startsWith('#') ? ids.get(target.slice(1)) : undefined;
}

// `text`: the drawing, `byteLength`: its file's size; `limits`:
// content.svgLimits; `checkEmbedded(url)`: the module's checks of an
// embedded picture ({verdict, kind, width, height, amount}). 'ok', the
// limit passed: 'bytes', 'damaged', 'depth', 'filter', 'fileReference',
// 'embeddedFormat', 'embeddedPixels', 'elements', 'useNesting', or
// {embedded: check} for an embedded picture the checks refuse.
export function svgVerdict(text, byteLength, limits, checkEmbedded) {
  if (byteLength > limits.bytes) return 'bytes';
  const document = new DOMParser().parseFromString(text, 'image/svg+xml');
  if (document.getElementsByTagNameNS(kXhtmlNamespace, 'parsererror').length > 0) {
    return 'damaged';
  }
  const root = document.documentElement;
  // The structure, in document order; the first of each id is the one a
  // <use> names.
  const ids = new Map();
  let embeddedPixelsLeft = limits.embeddedPixels;
  for (const [element, level] of subtree(root)) {
    if (level > limits.depth) return 'depth';
    if (usesFilter(element)) return 'filter';
    if (refersToFile(element)) return 'fileReference';
    const embedded = element.localName === 'image' ? reference(element) : undefined;
    if (embedded) {
      const check = checkEmbedded(embedded);
      if (check.kind === 'svg' || check.kind === 'unknown') {
        return check.verdict === 'damaged' ? { embedded: check } : 'embeddedFormat';
      }
      embeddedPixelsLeft -= check.width * check.height;
      if (embeddedPixelsLeft < 0) return 'embeddedPixels';
      if (check.verdict !== 'accepted') return { embedded: check };
    }
    const id = element.getAttribute('id');
    if (id !== null && !ids.has(id)) ids.set(id, element);
  }
  // What is drawn, the <use>s expanded.
  let drawn = 0;
  const count = (start, nesting) => {
    for (const [element] of subtree(start)) {
      if (++drawn > limits.elements) return 'elements';
      const target = element.localName === 'use' ? useTarget(element, ids) : undefined;
      if (target) {
        if (nesting + 1 > limits.useNesting) return 'useNesting';
        const verdict = count(target, nesting + 1);
        if (verdict) return verdict;
      }
    }
    return null;
  };
  return count(root, 0) ?? 'ok';
}
