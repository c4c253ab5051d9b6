// The binding to the WebAssembly module (web/Binding.cpp): one method per
// exported call, and the module's status and surfaces read through the
// index tables of its description (web/CoreDescription.h), generated from
// the C++ enums (StatusField, WebApp::Surface), so the page repeats none of
// them. Used by the page and,
// under node, by the build and the tests.

// Deflated, base64-encoded bytes (build-page.mjs packs them) inflated.
export async function inflate(base64) {
  const binary = atob(base64);
  const bytes = new Uint8Array(binary.length);
  for (let index = 0; index < binary.length; ++index) bytes[index] = binary.charCodeAt(index);
  const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

const kRgbaBytes = 4;

export class Core {
  // `module`: the instantiated module; `description`: its description;
  // `pictures`: the BMP files' bytes in the order of description.pictures.
  constructor(module, description, pictures) {
    this.module = module;
    this.description = description;
    this.Status = Object.freeze({ ...description.status });
    this.Surface = Object.freeze({ ...description.surfaces });
    pictures.forEach((bytes, slot) => {
      module.HEAPU8.set(bytes, module._web_staging(bytes.length));
      if (!module._web_load_picture(slot, bytes.length)) {
        throw new Error(`picture ${description.pictures[slot]} is broken`);
      }
    });
    if (!module._web_create()) throw new Error('the pictures are incomplete');
    // The module's memory never grows, so views made once stay valid.
    const statusPointer = module._web_status();
    const fields = Object.keys(this.Status).length;
    this.statusValues = module.HEAPF64.subarray(statusPointer / Float64Array.BYTES_PER_ELEMENT,
      statusPointer / Float64Array.BYTES_PER_ELEMENT + fields);
    const { frameWidth, frameHeight, objectWidth, objectHeight, infoWidth, infoHeight } =
        description.controls;
    const frameBytes = frameWidth * frameHeight * kRgbaBytes;
    const objectBytes = objectWidth * objectHeight * kRgbaBytes;
    const infoBytes = infoWidth * infoHeight * kRgbaBytes;
    const sizes = { frame: frameBytes, comparison: frameBytes, object: objectBytes, info: infoBytes,
      infoEnglish: infoBytes };
    this.surfaces = {};
    for (const [name, index] of Object.entries(this.Surface)) {
      const pointer = module._web_surface(index);
      this.surfaces[name] = module.HEAPU8.subarray(pointer, pointer + sizes[name]);
    }
    const ownPointer = module._web_own_picture_pixels();
    this.ownPixels = module.HEAPU8.subarray(ownPointer, ownPointer + objectBytes);
  }

  // The status array brought up to date; read it by this.Status's names.
  status() {
    this.module._web_status();
    return this.statusValues;
  }

  // The status as {name: value}, for tests and the console.
  statusObject() {
    const values = this.status();
    return Object.fromEntries(Object.entries(this.Status).map(([name, index]) => [name, values[index]]));
  }

  // The surface `name` converted to RGBA: a view into the module's memory.
  surface(name) {
    this.module._web_surface(this.Surface[name]);
    return this.surfaces[name];
  }

  activate() { this.module._web_activate(); }
  // Resolves when the run ends; the only call that may suspend the module.
  startRun() { return this.module.ccall('web_start', null, [], [], { async: true }); }
  // Start during a run: restarts the running loop in place.
  restartRun() { this.module._web_start(); }
  pause() { this.module._web_pause(); }
  continueRun() { this.module._web_continue(); }
  reset() { this.module._web_reset(); }
  compute() { this.module._web_compute(); }
  setSpeedPosition(position) { this.module._web_set_speed(position); }
  setDistance(distance) { this.module._web_set_distance(distance); }
  setStepWidth(width) { this.module._web_set_step_width(width); }
  chooseObject(index) { this.module._web_choose_object(index); }
  // `pixels`: the object's size in RGBA bytes, flattened onto white.
  chooseOwnPicture(pixels) {
    this.ownPixels.set(pixels);
    this.module._web_choose_own_picture();
  }
  // Views by their index in description.controls.views; -1 switches the
  // comparison off.
  setView(index) { this.module._web_set_view(index); }
  setComparisonView(index) { this.module._web_set_comparison_view(index); }
  frameIsExpected() { return this.module._web_frame_is_expected() === 1; }
}
