// The binding to the WebAssembly module (web/Binding.cpp): one method per
// exported run operation, one generic setter of the lesson's settings, and
// the module's status, settings and surfaces read through the index tables
// of its description (web/CoreDescription.h), generated from the C++
// (StatusField, WebApp::Surface, lesson/Setting.h), so the page repeats
// none of them. Used by the page and,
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
// The module's numbers for its pictures (web_picture_words).
const kPictureWords = { background: 0, object: 1 };

export class Core {
  // `module`: the instantiated module; `description`: its description;
  // `pictures`: the BMP files' bytes in the order of description.pictures.
  constructor(module, description, pictures) {
    this.module = module;
    this.description = description;
    this.Status = Object.freeze({ ...description.status });
    this.Surface = Object.freeze({ ...description.surfaces });
    this.Reading = Object.freeze({ ...description.reading });
    this.Spacetime = Object.freeze({ ...description.spacetime.fields });
    this.RunPlot = Object.freeze({ ...description.runPlot.fields });
    const { intervalPoints, seenInterval } = description.spacetime;
    this.spacetimeValues = seenInterval + 2 * intervalPoints;
    // The lesson's settings: {name: {index, minimum, maximum, start}}.
    this.Settings = Object.freeze({ ...description.settings });
    pictures.forEach((bytes, slot) => {
      module.HEAPU8.set(bytes, module._web_staging(bytes.length));
      if (!module._web_load_picture(slot, bytes.length)) {
        throw new Error(`picture ${description.pictures[slot]} is broken`);
      }
    });
    if (!module._web_create()) throw new Error('the pictures are incomplete');
    const { frameWidth, frameHeight, objectWidth, objectHeight, infoWidth, infoHeight } =
        description.controls;
    const frameBytes = frameWidth * frameHeight * kRgbaBytes;
    const objectBytes = objectWidth * objectHeight * kRgbaBytes;
    const infoBytes = infoWidth * infoHeight * kRgbaBytes;
    this.surfaceBytes = { frame: frameBytes, comparison: frameBytes, object: objectBytes,
      info: infoBytes, infoEnglish: infoBytes };
    this.statusPointer = module._web_status();
    this.statusFields = Object.keys(this.Status).length;
    this.readingPointer = module._web_reading();
    this.readingFields = Object.keys(this.Reading).length;
    this.settingsPointer = module._web_settings();
    this.settingCount = Object.keys(this.Settings).length;
    this.surfacePointers = Object.fromEntries(Object.entries(this.Surface)
      .map(([name, index]) => [name, module._web_surface(index)]));
    this.renewViews();
  }

  // Views into the module's memory, made again whenever it has grown (an
  // own picture's file may make it grow; a grown memory detaches the old
  // views). The buffers behind them stay where they are.
  renewViews() {
    const { module } = this;
    if (this.viewedBuffer === module.HEAPU8.buffer) return;
    this.viewedBuffer = module.HEAPU8.buffer;
    const first = this.statusPointer / Float64Array.BYTES_PER_ELEMENT;
    this.statusValues = module.HEAPF64.subarray(first, first + this.statusFields);
    const firstReading = this.readingPointer / Float64Array.BYTES_PER_ELEMENT;
    this.readingValues = module.HEAPF64.subarray(firstReading, firstReading + this.readingFields);
    const firstSetting = this.settingsPointer / Float64Array.BYTES_PER_ELEMENT;
    this.settingValues = module.HEAPF64.subarray(firstSetting, firstSetting + this.settingCount);
    this.surfaces = Object.fromEntries(Object.entries(this.surfacePointers).map(([name, pointer]) =>
      [name, module.HEAPU8.subarray(pointer, pointer + this.surfaceBytes[name])]));
  }

  // The status array brought up to date; read it by this.Status's names.
  status() {
    this.module._web_status();
    this.renewViews();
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
    this.renewViews();
    return this.surfaces[name];
  }

  // The pictures frames are drawn with, as 0xAARRGGBB words (a view into
  // the module's memory): 'background' or 'object'.
  pictureWords(name) {
    const { frameWidth, frameHeight, objectWidth, objectHeight } = this.description.controls;
    const count = name === 'background' ? frameWidth * frameHeight : objectWidth * objectHeight;
    const first = this.module._web_picture_words(kPictureWords[name]) / Uint32Array.BYTES_PER_ELEMENT;
    return this.module.HEAPU32.subarray(first, first + count);
  }

  // Reading back the frame that the surface `name` ('frame' or
  // 'comparison') shows, at frame points (column, row; pixel centres at
  // whole numbers): the readings' fields by this.Reading's names, NaN where
  // a value is missing (the background; every field of a comparison that is
  // off). The same view serves every call: read it before the next.
  readPoint(name, column, row) {
    this.module._web_read_point(this.Surface[name], column, row);
    this.renewViews();
    return this.readingValues;
  }

  readRuler(name, from, to) {
    this.module._web_read_ruler(this.Surface[name], from.column, from.row, to.column, to.row);
    this.renewViews();
    return this.readingValues;
  }

  // The object's column index abreast of the camera in that frame (NaN
  // without one), and whether the object appears to have passed it.
  columnAbreast(name) { return this.module._web_column_abreast(this.Surface[name]); }
  appearsPastCamera(name) { return this.module._web_appears_past_camera(this.Surface[name]) === 1; }
  // Whether the object has passed the camera's foot point in the lab (no
  // column of it is abreast any more).
  passedCameraInLab(name) { return this.module._web_passed_camera_in_lab(this.Surface[name]) === 1; }

  // The spacetime diagram of the frame shown, by this.Spacetime's names;
  // from `cone` on the cone's points and from the description's
  // `spacetime.seenInterval` on the seen interval's, X and t of each in
  // turn. Valid until the next call.
  spacetime() {
    const first = this.module._web_spacetime() / Float64Array.BYTES_PER_ELEMENT;
    return this.module.HEAPF64.subarray(first, first + this.spacetimeValues);
  }

  // The object column whose world line passes through (X, t), NaN off it.
  spacetimeColumn(position, time) { return this.module._web_spacetime_column(position, time); }

  // The instant dragged to lab time t.
  dragSpacetime(time) { this.module._web_spacetime_drag(time); }

  // The run plot of the run set: its fields by this.RunPlot's names, and
  // from `rows` on each view's frames (camera time, length, leading X,
  // trailing X). Valid until the next call.
  runPlot() {
    const first = this.module._web_run_plot() / Float64Array.BYTES_PER_ELEMENT;
    const frames = this.module.HEAPF64[first + this.RunPlot.frames];
    const { valuesPerRow } = this.description.runPlot;
    const count = this.RunPlot.rows + this.description.controls.views.length * frames * valuesPerRow;
    return this.module.HEAPF64.subarray(first, first + count);
  }

  // A press at camera time t in the run plot.
  dragRunPlot(time) { this.module._web_run_plot_drag(time); }

  // The run's measurements as CSV text, or null while a solid is the
  // object.
  measurements() {
    const bytes = this.module._web_measurements();
    if (bytes < 0) return null;
    const pointer = this.module._web_measurements_text();
    return new TextDecoder().decode(this.module.HEAPU8.subarray(pointer, pointer + bytes));
  }

  activate() { this.module._web_activate(); }
  // Resolves when the run ends; the only call that may suspend the module.
  startRun() { return this.module.ccall('web_start', null, [], [], { async: true }); }
  // Start during a run: restarts the running loop in place.
  restartRun() { this.module._web_start(); }
  // ▶ while idle starts a run paused at its first frame: it suspends and
  // resolves as startRun does. During a run ▶ and ◀ return at once.
  startPausedRun() { return this.module.ccall('web_step_forward', null, [], [], { async: true }); }
  stepForward() { this.module._web_step_forward(); }
  stepBack() { this.module._web_step_back(); }
  // A lesson setting by its name in description.settings (the model clamps
  // it; a change shows at once while no run plays, choosing an object
  // resets), and one setting's value as the model holds it. Every control
  // of the page sets through set() and shows get().
  set(name, value) { this.module._web_set(this.Settings[name].index, Math.round(Number(value))); }
  // A setting's range now: the distance reaches farther while a solid is
  // the object.
  range(name) {
    const range = this.Settings[name];
    if (name !== 'distance') return range;
    return { ...range, maximum: this.status()[this.Status.distanceMaximum] };
  }
  get(name) {
    this.module._web_settings();
    this.renewViews();
    return this.settingValues[this.Settings[name].index];
  }
  // A value typed into a box ('speed', 'distance' or 'shift'), read as the
  // window reads it (lesson/TypedValue.h): {value} in the control's units
  // (v/c in hundredths, pixels), or {refusal} by its name in
  // description.typed.refusals.
  readTyped(field, text) {
    const bytes = new TextEncoder().encode(text);
    this.module.HEAPU8.set(bytes, this.module._web_staging(bytes.length));
    const read = this.module._web_read_typed(this.description.typed.fields[field], bytes.length);
    if (read >= 0) return { value: read };
    const { refusals } = this.description.typed;
    return { refusal: Object.keys(refusals).find((name) => refusals[name] === -1 - read) };
  }

  // The comparison: a view by its index in description.controls.views, or
  // -1 for none.
  setComparison(index) {
    if (index >= 0) this.set('comparisonView', index);
    this.set('comparison', index >= 0 ? 1 : 0);
  }
  pause() { this.module._web_pause(); }
  continueRun() { this.module._web_continue(); }
  reset() { this.module._web_reset(); }
  compute() { this.module._web_compute(); }
  // The window's checks on an own picture's file (`bytes`, a Uint8Array)
  // before anything decodes it: {verdict, kind, width, height} by the names
  // of description.ownPicture (width and height as a header declares them,
  // 0 when it declares none). A file beyond the size limit is not copied.
  checkOwnFile(bytes) { return this.checkInRoom(bytes, () => this.module._web_check_own_file()); }
  // The same checks on the picture a drawing embeds: `url`, an <image>'s
  // data: URL, read by the module.
  checkEmbeddedPicture(url) {
    return this.checkInRoom(new TextEncoder().encode(url),
      () => this.module._web_check_embedded_picture());
  }
  checkInRoom(bytes, check) {
    const { verdicts, kinds, checkFields } = this.description.ownPicture;
    const verdictName = (value) => Object.keys(verdicts).find((name) => verdicts[name] === value);
    const pointer = this.module._web_own_file(bytes.length);
    if (pointer === 0) return { verdict: 'fileTooLarge', kind: 'unknown', width: 0, height: 0, amount: 0 };
    this.module.HEAPU8.set(bytes, pointer);
    const fieldsPointer = check() / Float64Array.BYTES_PER_ELEMENT;
    const fields = this.module.HEAPF64.subarray(fieldsPointer,
      fieldsPointer + Object.keys(checkFields).length);
    return {
      verdict: verdictName(fields[checkFields.verdict]),
      kind: Object.keys(kinds).find((name) => kinds[name] === fields[checkFields.kind]),
      width: fields[checkFields.width],
      height: fields[checkFields.height],
      amount: fields[checkFields.amount],
    };
  }

  // The size a width x height picture takes in the object (ObjectFit).
  fittedSize(width, height) {
    return { width: this.module._web_fitted_width(width, height),
      height: this.module._web_fitted_height(width, height) };
  }

  // An own picture's decoded pixels, fitted into the object by the module:
  // begin with its size (false beyond the pixel limit), add every tile of
  // RGBA pixels ({left, top, width, height, data}) once and finish; choosing
  // it (an action, queued during a run) makes it the object picture.
  beginOwnPicture(width, height) { return this.module._web_begin_own_picture(width, height) === 1; }
  addOwnPictureTile({ left, top, width, height, data }) {
    const pointer = this.module._web_own_picture_tile(data.length);
    this.module.HEAPU8.set(data, pointer);
    return this.module._web_add_own_picture_tile(left, top, width, height) === 1;
  }
  finishOwnPicture() { return this.module._web_finish_own_picture() === 1; }
  chooseOwnPicture() { return this.module._web_choose_own_picture() === 1; }
  // The guided lessons (web_lesson_begin and its neighbours).
  beginLesson(index) { this.module._web_lesson_begin(index); }
  leaveLesson() { this.module._web_lesson_leave(); }
  lesson() { return this.module._web_lesson(); }
  lessonStep() { return this.description.lessons.steps[this.module._web_lesson_step()]; }
  frameIsExpected() { return this.module._web_frame_is_expected() === 1; }
}
