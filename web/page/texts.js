// Every text the page shows, as written: German, each with the context of
// its translations in i18n/relcam_en.ts. Texts the window shows too carry
// the window's context, so they are translated once for both; the page's
// own texts have the context relcam::WebPage.
//
// Plain ES5 on purpose: Qt's lupdate reads this file
// (cmake --build build --target relcam_i18n_lupdate) and its JavaScript
// parser knows no newer syntax. build-page.mjs runs it to find the texts to
// translate and inlines it before the page script, which looks each
// {context, source} pair up in the table of the page's language. The
// objects' captions are not here: they come with the module's description
// (content/ObjectCatalogue.h).
// %1, %2 mark the values put into a text.

function QT_TRANSLATE_NOOP(context, source) {
  return { context: context, source: source };
}

var kPageTexts = {
  documentTitle: QT_TRANSLATE_NOOP("relcam::TForm1", "Wie sehen relativistische Bewegungen aus?"),

  start: QT_TRANSLATE_NOOP("relcam::TForm1", "Start"),
  startTip: QT_TRANSLATE_NOOP("relcam::TForm1", "Startet die Vorbeifahrt (Leertaste)"),
  pause: QT_TRANSLATE_NOOP("relcam::TForm1", "Pause"),
  pauseTip: QT_TRANSLATE_NOOP("relcam::TForm1", "Hält die Vorbeifahrt an (Leertaste)"),
  resume: QT_TRANSLATE_NOOP("relcam::TForm1", "Weiter"),
  resumeTip: QT_TRANSLATE_NOOP("relcam::TForm1", "Setzt die Vorbeifahrt fort (Leertaste)"),
  reset: QT_TRANSLATE_NOOP("relcam::TForm1", "Reset"),
  resetTip: QT_TRANSLATE_NOOP("relcam::TForm1", "Zurück zum Anfangsbild (R)"),
  info: QT_TRANSLATE_NOOP("relcam::TForm1", "Info"),
  stepBackTip: QT_TRANSLATE_NOOP("relcam::TForm1", "Einzelbild zurück (Bild auf oder Komma)"),
  stepForwardTip: QT_TRANSLATE_NOOP("relcam::TForm1", "Einzelbild vor (Bild ab oder Punkt)"),
  presentation: QT_TRANSLATE_NOOP("relcam::TForm1", "Präsentation"),
  presentationTip: QT_TRANSLATE_NOOP("relcam::TForm1",
    "Das Bild über die ganze Breite des Bildschirms, große Anzeigen und nur die nötigen Bedienelemente, für den Projektor (F11; Esc beendet)"),
  leavePresentation: QT_TRANSLATE_NOOP("relcam::PresentationView", "Präsentation beenden (Esc)"),
  simulation: QT_TRANSLATE_NOOP("relcam::TForm1", "Simulation"),
  // Why a value typed into a box is refused, with the field's range.
  typedRefusals: {
    tooManyDecimals: QT_TRANSLATE_NOOP("relcam::TForm1", "Höchstens zwei Nachkommastellen, von %1 bis %2"),
    outOfRange: QT_TRANSLATE_NOOP("relcam::TForm1", "Außerhalb des Bereichs: von %1 bis %2"),
    notANumber: QT_TRANSLATE_NOOP("relcam::TForm1", "Keine ganze Zahl: von %1 bis %2"),
    notASpeed: QT_TRANSLATE_NOOP("relcam::TForm1", "Keine Zahl: v/c von %1 bis %2, z. B. %3")
  },
  simulationTip: QT_TRANSLATE_NOOP("relcam::TForm1", "Zur Simulation (Leertaste)"),
  // The info page's button to its other part.
  infoPartNext: QT_TRANSLATE_NOOP("relcam::TForm1", "3D-Körper ▸"),
  infoPartNextTip: QT_TRANSLATE_NOOP("relcam::TForm1", "Körper mit Tiefe und ihre scheinbare Drehung"),
  infoPartBack: QT_TRANSLATE_NOOP("relcam::TForm1", "◂ Zurück"),
  infoPartBackTip: QT_TRANSLATE_NOOP("relcam::TForm1", "Zurück zum ersten Teil der Info"),
  infoCaption: QT_TRANSLATE_NOOP("relcam::TForm1", "Orvandel, 2020"),

  camera: QT_TRANSLATE_NOOP("relcam::TForm1", "Kamera"),
  objects: QT_TRANSLATE_NOOP("relcam::TForm1", " Bildauswahl "),
  speed: QT_TRANSLATE_NOOP("relcam::TForm1", " Geschwindigkeit  v/c  "),
  distance: QT_TRANSLATE_NOOP("relcam::TForm1", " Abstand zur Kamera  (Pixel)  "),
  steps: QT_TRANSLATE_NOOP("relcam::TForm1", " Schrittweite  (Pixel)  "),
  shift: QT_TRANSLATE_NOOP("relcam::TForm1", "Objekt manuell verschieben"),
  compute: QT_TRANSLATE_NOOP("relcam::TForm1", "Bild berechnen"),

  readSpeed: QT_TRANSLATE_NOOP("relcam::TForm1", "Geschwindigkeit v/c"),
  readGamma: QT_TRANSLATE_NOOP("relcam::TForm1", "Lorentz-Faktor γ"),
  readTime: QT_TRANSLATE_NOOP("relcam::TForm1", "Kamerazeit t"),
  readShift: QT_TRANSLATE_NOOP("relcam::TForm1", "Verschiebung (Pixel)"),
  // What each readout counts, as the window's tool tips say it.
  readSpeedTip: QT_TRANSLATE_NOOP("relcam::TForm1",
    "Die Geschwindigkeit des Objekts als Bruchteil der Lichtgeschwindigkeit"),
  readGammaTip: QT_TRANSLATE_NOOP("relcam::TForm1",
    "γ = 1/√(1 − v²/c²): um diesen Faktor ist das Objekt in Bewegungsrichtung verkürzt, wenn man es misst"),
  readTimeTip: QT_TRANSLATE_NOOP("relcam::TForm1",
    "Wann die Kamera dieses Bild aufnimmt, in der Zeit, die das Licht für ein Pixel braucht; bei t = 0 ist die vordere Kante des Objekts auf Höhe der Kamera (im Labor gemessen)"),
  readShiftTip: QT_TRANSLATE_NOOP("relcam::TForm1",
    "Wie weit sich das Objekt bewegt hat, in seinen eigenen Pixeln (Ruhelänge): zur Zeit t ist seine Spalte Nummer s auf Höhe der Kamera (im Labor gemessen); steht die Kamera eines Körpers weiter als 500 Pixel entfernt, schon zur Zeit t − (d − 500)"),

  // The other readouts' meanings, as the window's explanations give them,
  // and the run's clock.
  readAbreastTip: QT_TRANSLATE_NOOP("relcam::TForm1",
    "Welche Spalte des Objekts zur Zeit t im Labor auf Höhe der Kamera ist: in beiden verkürzten Ansichten die Verschiebung, ohne Kontraktion nur ihr 1/γ-facher Teil"),
  readColumnTip: QT_TRANSLATE_NOOP("relcam::TForm1",
    "Welche Spalte des Objekts die Kamera an der Stelle unter dem Mauszeiger sieht (Spalte 1 ist die vordere Kante); „—“, wo sie den Hintergrund sieht"),
  readEmissionTip: QT_TRANSLATE_NOOP("relcam::TForm1",
    "Wann das Licht, das die Kamera dort zur Zeit t aufnimmt, das Objekt verlassen hat, in derselben Einheit wie t"),
  readRulerTip: QT_TRANSLATE_NOOP("relcam::TForm1",
    "Länge der gezogenen Strecke im Bild, die Ruhelänge des Objektteils zwischen ihren Enden (beide in Pixeln) und ihr Verhältnis: über 1 gedehnt, unter 1 gestaucht"),
  explanations: QT_TRANSLATE_NOOP("relcam::TForm1", "Erklärungen"),
  clockCaption: QT_TRANSLATE_NOOP("relcam::TForm1", "Die Uhr eines Laufs:"),
  clockText: QT_TRANSLATE_NOOP("relcam::TForm1",
    "Jeder Lauf zeigt gleich viele Bilder, wie schnell das Objekt auch ist: Die Verschiebung wächst je Bild um die Schrittweite. Die Kamerazeit t ist die Zeit der Physik; bei 0,1 c vergeht in einem Lauf rund 13-mal so viel davon wie bei 0,8 c. Tempo verlangsamt nur das Abspielen."),

  // Reading the frame back: %1 a column index of the object.
  readAbreast: QT_TRANSLATE_NOOP("relcam::TForm1", "Auf Höhe der Kamera"),
  readAbreastValue: QT_TRANSLATE_NOOP("relcam::TForm1", "Spalte %1"),
  readAbreastPassed: QT_TRANSLATE_NOOP("relcam::TForm1", "keine: im Labor schon vorbei"),
  readColumn: QT_TRANSLATE_NOOP("relcam::TForm1", "Objektspalte hier"),
  readEmission: QT_TRANSLATE_NOOP("relcam::TForm1", "Licht ausgesandt bei t"),
  readDopplerTip: QT_TRANSLATE_NOOP("relcam::TForm1",
    "D: der Doppler-Faktor des Lichts, das die Kamera dort empfängt, D = 1/(γ(1 − β cos θ)), θ der Winkel zwischen Bewegung und Licht im Labor (nur im Kamerabild, auf dem Objekt). Eine echte Kamera sähe die Farbe um D verschoben (D > 1: blauer, D < 1: röter; quer zur Bahn D = 1/γ) und die Helligkeit etwa mit D⁴; die Bilder lassen beides weg, damit die Formen zu sehen sind."),
  // %1 the length in the frame, %2 the rest length, %3 their ratio.
  readRuler: QT_TRANSLATE_NOOP("relcam::TForm1", "Lineal: Bild / Ruhe"),
  readRulerValue: QT_TRANSLATE_NOOP("relcam::TForm1", "%1 / %2 = %3"),
  readRulerAngleValue: QT_TRANSLATE_NOOP("relcam::TForm1", "%1° / %2"),
  rulerTip: QT_TRANSLATE_NOOP("relcam::TForm1", "Ziehen misst eine Strecke; Esc oder ein Klick löscht sie."),
  legendRing: QT_TRANSLATE_NOOP("relcam::TForm1",
    "Ring (nur bei Bildern, nicht bei Körpern): Hier sieht die Kamera zur Zeit t = 0 die vorderste Spalte des Bildes."),
  legendTriangle: QT_TRANSLATE_NOOP("relcam::TForm1",
    "Dreieck: Fußpunkt der Kamera, der Punkt der Bildebene direkt vor ihr."),
  runEndsBeforePassing: QT_TRANSLATE_NOOP("relcam::TForm1",
    "Der Lauf endet, bevor das Objekt an der Kamera vorbeigezogen zu sein scheint: Bei dieser Geschwindigkeit und diesem Abstand kommt das Licht seines Endes erst später an."),

  // Solid objects, by the names the module gives them (solid/SolidObject.h).
  solids: QT_TRANSLATE_NOOP("relcam::TForm1", " Körper (3D) "),
  solidsTip: QT_TRANSLATE_NOOP("relcam::TForm1",
    "Körper mit Tiefe, Pixel für Pixel berechnet: schnell bewegt erscheinen sie gedreht, der Würfel zeigt auch seine hintere Seitenfläche"),
  solidNames: {
    die: QT_TRANSLATE_NOOP("relcam::TForm1", "Würfel"),
    globe: QT_TRANSLATE_NOOP("relcam::TForm1", "Globus"),
    poles: QT_TRANSLATE_NOOP("relcam::TForm1", "Pfosten")
  },
  // %1 the least camera distance of the solid chosen.
  solidTooClose: QT_TRANSLATE_NOOP("relcam::TForm1", "Abstand zu klein: mindestens %1 Pixel"),
  // What a frame point shows of a solid: %1 the die's pips; %1 latitude,
  // %2 longitude of the globe in whole degrees.
  dieFace: QT_TRANSLATE_NOOP("relcam::TForm1", "Seite %1"),
  globePosition: QT_TRANSLATE_NOOP("relcam::TForm1", "%1° Br., %2° L."),

  // The views, by the names the module gives them (imaging/ViewKind.h).
  views: {
    camera: QT_TRANSLATE_NOOP("relcam::TForm1", "Kamerabild (Lichtlaufzeit und Kontraktion)"),
    contraction: QT_TRANSLATE_NOOP("relcam::TForm1", "Nur Lorentz-Kontraktion (gemessen)"),
    "light-travel": QT_TRANSLATE_NOOP("relcam::TForm1", "Nur Lichtlaufzeit (ohne Kontraktion)")
  },
  viewTips: {
    camera: QT_TRANSLATE_NOOP("relcam::TForm1",
      "Was die Kamera aufnimmt: Lorentz-Kontraktion und Lichtlaufzeit zusammen"),
    contraction: QT_TRANSLATE_NOOP("relcam::TForm1",
      "Was Messungen zu einer Laborzeit ergeben: nur die Lorentz-Kontraktion"),
    "light-travel": QT_TRANSLATE_NOOP("relcam::TForm1",
      "Nur die Lichtlaufzeit, als wäre das Objekt nicht verkürzt")
  },
  view: QT_TRANSLATE_NOOP("relcam::WebPage", "Ansicht"),
  compare: QT_TRANSLATE_NOOP("relcam::TForm1", "Vergleichsbild darunter:"),
  compareTip: QT_TRANSLATE_NOOP("relcam::TForm1",
    "Zeigt unter dem Bild denselben Augenblick in einer zweiten Ansicht"),
  comparisonKind: QT_TRANSLATE_NOOP("relcam::WebPage", "Ansicht des Vergleichsbilds"),
  sampling: QT_TRANSLATE_NOOP("relcam::TForm1", "Lückenlos"),
  samplingTip: QT_TRANSLATE_NOOP("relcam::TForm1",
    "Wie ein Kamerasensor: jedes Bildpixel mittelt das Objekt über das, was seine Breite sieht, ohne Lücken. Ohne Haken landet jedes Objektpixel auf einer Bildspalte, und wo das Objekt gedehnt erscheint, bleiben Lücken."),
  projection: QT_TRANSLATE_NOOP("relcam::TForm1", "Himmelsansicht"),
  projectionTip: QT_TRANSLATE_NOOP("relcam::TForm1",
    "Zeigt die Richtungen, in die die Kamera blickt, winkeltreu um das Lot zur Bahn (stereografisch; die Brennweite ½(d + √(d² + 150²)) lässt das Bild über und unter dem Lot wie in der Ebene bis an den Rand reichen, weit weg ist sie der Abstand d): jeder Kreis am Himmel, etwa der Umriss einer Kugel, ist ein Kreis im Bild. Was mehr als 90° vom Lot abliegt oder außerhalb des Bilds der Bahnebene, bleibt Hintergrund; im Abstand 0 liegt die Kamera in der Ebene, und das Bild bleibt das der Ebene."),
  ownPicture: QT_TRANSLATE_NOOP("relcam::TForm1", "Eigenes Bild …"),
  ownPictureTip: QT_TRANSLATE_NOOP("relcam::TForm1",
    "Lädt ein eigenes Bild (PNG, JPEG, BMP, GIF oder SVG) als Objekt; es kann auch auf die Ruheansicht gezogen werden"),
  save: QT_TRANSLATE_NOOP("relcam::TForm1", "Bild speichern"),
  saveTip: QT_TRANSLATE_NOOP("relcam::WebPage",
    "Speichert das Bild als PNG-Datei, mit dem Vergleichsbild darunter, wenn es gezeigt wird"),
  runExport: QT_TRANSLATE_NOOP("relcam::TForm1", "Lauf exportieren …"),
  runExportTip: QT_TRANSLATE_NOOP("relcam::WebPage",
    "Schreibt die Vorbeifahrt mit den jetzigen Einstellungen als GIF-Animation oder als ZIP-Archiv von PNG-Bildern"),
  exportGif: QT_TRANSLATE_NOOP("relcam::WebPage", "GIF-Animation"),
  exportZip: QT_TRANSLATE_NOOP("relcam::WebPage", "PNG-Bilder (ZIP)"),
  worksheet: QT_TRANSLATE_NOOP("relcam::TForm1", "Arbeitsblatt …"),
  worksheetTip: QT_TRANSLATE_NOOP("relcam::TForm1",
    "Ein Arbeitsblatt (PDF, A4 quer) mit dem Ruhebild und den Bildern beim Nähern, Vorbeifahren und Entfernen, alle im selben Maßstab, und eine zweite Seite mit den Lösungen für die Lehrkraft; ist ein Körper (3D) gewählt, ein Blatt zu seiner scheinbaren Drehung"),
  worksheetWriting: QT_TRANSLATE_NOOP("relcam::TForm1", "Das Arbeitsblatt wird geschrieben …"),
  worksheetFile: QT_TRANSLATE_NOOP("relcam::WebPage", "Arbeitsblatt (PDF)"),
  runWriting: QT_TRANSLATE_NOOP("relcam::TForm1", "Der Lauf wird geschrieben …"),
  cancel: QT_TRANSLATE_NOOP("relcam::ExportJob", "Abbrechen"),
  // A failed export: %1 is the file's name, %2 the reason.
  writeFailed: QT_TRANSLATE_NOOP("relcam::WriteFailureText", "„%1“ konnte nicht geschrieben werden: %2."),
  invalidSettings: QT_TRANSLATE_NOOP("relcam::WriteFailureText", "die Einstellungen sind ungültig"),
  measurements: QT_TRANSLATE_NOOP("relcam::WebPage", "Messwerte (CSV)"),
  measurementsTip: QT_TRANSLATE_NOOP("relcam::WebPage",
    "Lädt die Messwerte des Laufs auf der Kamerazeile als CSV-Tabelle herunter: je Bild, wo die vorderste und die hinterste Spalte erscheinen, der Abstand, sein Verhältnis zur Ruhelänge und wann ihr Licht ausging"),
  measurementsOfSolid: QT_TRANSLATE_NOOP("relcam::TForm1",
    "Die Messwerte folgen den Spalten 1 und 410 eines Bildes; ein Körper hat keine solchen Spalten. Wählen Sie ein Bild."),
  spacetimeCheck: QT_TRANSLATE_NOOP("relcam::TForm1", "Raumzeit-Diagramm"),
  spacetimeTip: QT_TRANSLATE_NOOP("relcam::WebPage",
    "Zeigt unten das Raumzeit-Diagramm der Kamerazeile: die Weltlinien des Objekts, den Lichtkegel der Kamera zum gezeigten Augenblick und die Linie der Gleichzeitigkeit, darunter, was das Bild zeigt und was eine Messung ergibt"),
  spacetimeClose: QT_TRANSLATE_NOOP("relcam::WebPage", "Raumzeit-Diagramm schließen"),
  runPlotCheck: QT_TRANSLATE_NOOP("relcam::TForm1", "Lauf als Kurve"),
  runPlotTip: QT_TRANSLATE_NOOP("relcam::WebPage",
    "Zeigt unten rechts den ganzen Lauf als Kurve: die Länge des Objekts auf der Kamerazeile und seine Kanten gegen die Kamerazeit, mit Ruhelänge und kontrahierter Länge"),
  runPlotClose: QT_TRANSLATE_NOOP("relcam::WebPage", "Kurve des Laufs schließen"),
  // The run plot's own texts, the window's (ui/RunPlotView.cpp).
  runPlot: {
    title: QT_TRANSLATE_NOOP("relcam::RunPlotView", "Länge auf der Kamerazeile im gezeigten Bild (fett), in den anderen Ansichten (grau); vordere und hintere Kante"),
    solid: QT_TRANSLATE_NOOP("relcam::RunPlotView", "Körper: die Kurven gelten für ein Bild (Spalten 1 und 410)"),
    onPath: QT_TRANSLATE_NOOP("relcam::RunPlotView", "Kamera auf der Bahn: gedehnt √((1+β)/(1−β)) beim Nähern, gestaucht √((1−β)/(1+β)) beim Entfernen"),
    limitsNote: QT_TRANSLATE_NOOP("relcam::RunPlotView", "√((1±β)/(1∓β)) gilt genau nur für Abstand 0, sonst nur weit vor und hinter der Kamera"),
    axes: QT_TRANSLATE_NOOP("relcam::RunPlotView", "Kamerazeit t (Pixel Lichtweg) → · senkrecht: Pixel längs der Bahn"),
    rest: QT_TRANSLATE_NOOP("relcam::RunPlotView", "Ruhelänge %1"),
    contracted: QT_TRANSLATE_NOOP("relcam::RunPlotView", "kontrahiert 409/γ = %1 (γ = %2)"),
    approaching: QT_TRANSLATE_NOOP("relcam::RunPlotView", "beim Nähern 409·√((1+β)/(1−β)) = %1"),
    receding: QT_TRANSLATE_NOOP("relcam::RunPlotView", "beim Entfernen 409·√((1−β)/(1+β)) = %1"),
    instant: QT_TRANSLATE_NOOP("relcam::RunPlotView", "t = %1")
  },
  // The diagram's own texts, the window's (ui/SpacetimeDiagramView.cpp).
  spacetime: {
    hint: QT_TRANSLATE_NOOP("relcam::SpacetimeDiagramView", "Raumzeit-Diagramm der Kamerazeile: nach oben ziehen zeigt einen späteren Augenblick"),
    timeAxis: QT_TRANSLATE_NOOP("relcam::SpacetimeDiagramView", "↑ Laborzeit t (Pixel Lichtweg)"),
    positionAxis: QT_TRANSLATE_NOOP("relcam::SpacetimeDiagramView", "Ort X längs der Bahn (Pixel), über den Spalten des Bildes"),
    camera: QT_TRANSLATE_NOOP("relcam::SpacetimeDiagramView", "Kamera"),
    simultaneous: QT_TRANSLATE_NOOP("relcam::SpacetimeDiagramView", "gleichzeitig: t' = t"),
    cone: QT_TRANSLATE_NOOP("relcam::SpacetimeDiagramView", "Lichtkegel: t' = t − √(X² + d²)"),
    seenLength: QT_TRANSLATE_NOOP("relcam::SpacetimeDiagramView", "im Bild (Lichtkegel): %1 Pixel"),
    measuredLength: QT_TRANSLATE_NOOP("relcam::SpacetimeDiagramView", "gemessen zur Laborzeit t: %1 Pixel"),
    restLength: QT_TRANSLATE_NOOP("relcam::SpacetimeDiagramView", "zur Laborzeit t, ohne Kontraktion: %1 Pixel"),
    event: QT_TRANSLATE_NOOP("relcam::SpacetimeDiagramView", "Ereignis X = %1, t = %2: Objektspalte %3"),
    noObject: QT_TRANSLATE_NOOP("relcam::SpacetimeDiagramView", "Ereignis X = %1, t = %2: kein Objekt"),
    emission: QT_TRANSLATE_NOOP("relcam::SpacetimeDiagramView", "Licht von Objektspalte %1 ausgesandt bei X = %2, t = %3"),
    backgroundEmission: QT_TRANSLATE_NOOP("relcam::SpacetimeDiagramView", "Licht vom Hintergrund ausgesandt bei X = %2, t = %3")
  },
  zoom: QT_TRANSLATE_NOOP("relcam::WebPage", "Zoom"),
  zoomTip: QT_TRANSLATE_NOOP("relcam::WebPage", "Strg + Plus / Strg + Minus / Strg + 0"),
  zoomOutTip: QT_TRANSLATE_NOOP("relcam::TForm1", "Verkleinern (Strg+−)"),
  zoomResetTip: QT_TRANSLATE_NOOP("relcam::TForm1", "Originalgröße (Strg+0)"),
  zoomInTip: QT_TRANSLATE_NOOP("relcam::TForm1", "Vergrößern (Strg++)"),
  tempo: QT_TRANSLATE_NOOP("relcam::TForm1", "Tempo"),
  tempoTip: QT_TRANSLATE_NOOP("relcam::TForm1",
    "Zeitlupe: ½× zeigt jedes Bild doppelt so lange, ⅛× achtmal so lange"),
  language: QT_TRANSLATE_NOOP("relcam::WebPage", "Sprache"),
  languageTip: QT_TRANSLATE_NOOP("relcam::TForm1",
    "Sprache der Texte und Zahlen; der Zustand bleibt erhalten"),

  frameView: QT_TRANSLATE_NOOP("relcam::WebPage", "Kamerabild"),
  comparisonView: QT_TRANSLATE_NOOP("relcam::WebPage", "Vergleichsbild"),
  restView: QT_TRANSLATE_NOOP("relcam::WebPage", "Objekt in Ruhe und Kamera"),
  infoPicture: QT_TRANSLATE_NOOP("relcam::WebPage", "Info-Seite"),
  dropHint: QT_TRANSLATE_NOOP("relcam::WebPage", "Bild hier ablegen"),

  // A refused own picture, in the window's words: %1 is the file's name,
  // %2 one of the reasons below.
  pictureRefused: QT_TRANSLATE_NOOP("relcam::PictureRefusalText",
    "Das Bild „%1“ lässt sich nicht verwenden: %2."),
  // %1 bytes.
  fileTooLarge: QT_TRANSLATE_NOOP("relcam::PictureRefusalText", "die Datei ist zu groß (%1 Bytes)"),
  unknownFormat: QT_TRANSLATE_NOOP("relcam::PictureRefusalText",
    "das ist kein Bild im Format PNG, JPEG, BMP, GIF oder SVG"),
  // %1 × %2 pixels, at most %3 megapixels.
  tooManyPixels: QT_TRANSLATE_NOOP("relcam::PictureRefusalText",
    "das Bild ist zu groß (%1 × %2 Pixel, höchstens %3 Megapixel)"),
  damaged: QT_TRANSLATE_NOOP("relcam::PictureRefusalText",
    "das Bild ist beschädigt oder unvollständig"),
  wideText: QT_TRANSLATE_NOOP("relcam::PictureRefusalText",
    "der Text ist in UTF-16 oder UTF-32 gespeichert; SVG-Zeichnungen werden in UTF-8 gelesen"),
  // %1 is one of the decode limits below, by the module's verdict names.
  decodeLimit: QT_TRANSLATE_NOOP("relcam::PictureRefusalText", "das Entpacken wäre zu aufwendig (%1)"),
  decodeLimits: {
    metadata: QT_TRANSLATE_NOOP("relcam::PictureRefusalText", "Text und Farbprofil ergäben mehr als %1 MB"),
    imageData: QT_TRANSLATE_NOOP("relcam::PictureRefusalText",
      "die Bilddaten ergäben mehr als die %1 Bytes, die das Bild braucht"),
    scans: QT_TRANSLATE_NOOP("relcam::PictureRefusalText",
      "%1 Durchgänge oder mehr; höchstens %2, bei großen Bildern weniger"),
    memory: QT_TRANSLATE_NOOP("relcam::PictureRefusalText", "es bräuchte %1 MB Speicher, höchstens %2 MB")
  },
  // %1 is one of the SVG limits below, by the names of svg-limits.mjs.
  tooComplex: QT_TRANSLATE_NOOP("relcam::PictureRefusalText", "die Zeichnung ist zu umfangreich (%1)"),
  svgLimits: {
    bytes: QT_TRANSLATE_NOOP("relcam::PictureRefusalText", "%1 Bytes, höchstens %2"),
    elements: QT_TRANSLATE_NOOP("relcam::PictureRefusalText", "mehr als %1 gezeichnete Elemente"),
    depth: QT_TRANSLATE_NOOP("relcam::PictureRefusalText", "mehr als %1 Ebenen ineinander"),
    useNesting: QT_TRANSLATE_NOOP("relcam::PictureRefusalText", "Wiederholungen (<use>) mehr als %1 Ebenen ineinander"),
    fileReference: QT_TRANSLATE_NOOP("relcam::PictureRefusalText",
      "sie verweist auf eine andere Datei; nur eingebettete Bilder werden gezeichnet"),
    filter: QT_TRANSLATE_NOOP("relcam::PictureRefusalText",
      "Filter und eingebettetes HTML werden nicht gezeichnet"),
    embeddedFormat: QT_TRANSLATE_NOOP("relcam::PictureRefusalText",
      "sie bettet eine Zeichnung oder ein anderes Format ein; eingebettet werden nur PNG, JPEG, BMP und GIF"),
    embeddedPixels: QT_TRANSLATE_NOOP("relcam::PictureRefusalText",
      "eingebettete Bilder mit zusammen mehr als %1 Megapixeln")
  },
  // The guided lessons and the teachers' page (lessons.mjs), in the
  // window's words; the lessons' own texts come with the description.
  lessonsHeading: QT_TRANSLATE_NOOP("relcam::LessonList", "Geführte Lektionen"),
  lessonsHint: QT_TRANSLATE_NOOP("relcam::LessonList",
    "Jede Lektion stellt das Programm ein, fragt vor dem Lauf nach einer Vorhersage und erklärt danach, was zu sehen war. Die Einstellungen bleiben, wenn man sie beendet."),
  teachers: QT_TRANSLATE_NOOP("relcam::LessonList", "Für Lehrkräfte …"),
  teachersTip: QT_TRANSLATE_NOOP("relcam::LessonList",
    "Lernziele, ein Ablauf für 45 Minuten, Fehlvorstellungen, empfohlene Einstellungen, die Tasten und wie die Seite auf die Geräte der Klasse kommt"),
  lessonPrediction: QT_TRANSLATE_NOOP("relcam::LessonPrompt", "Vorhersage: Erst entscheiden, dann den Lauf starten."),
  lessonLookFor: QT_TRANSLATE_NOOP("relcam::LessonPrompt", "Worauf achten:"),
  lessonExplanation: QT_TRANSLATE_NOOP("relcam::LessonPrompt", "Erklärung:"),
  lessonRun: QT_TRANSLATE_NOOP("relcam::LessonPrompt", "Lauf starten"),
  lessonRunTip: QT_TRANSLATE_NOOP("relcam::LessonPrompt", "Startet den Lauf der Lektion (Leertaste)"),
  lessonAgain: QT_TRANSLATE_NOOP("relcam::LessonPrompt", "Noch einmal"),
  lessonNext: QT_TRANSLATE_NOOP("relcam::LessonPrompt", "Nächste Lektion ▸"),
  lessonLeave: QT_TRANSLATE_NOOP("relcam::LessonPrompt", "Lektion beenden"),
  lessonLeaveTip: QT_TRANSLATE_NOOP("relcam::LessonPrompt", "Zurück zum freien Programm; die Einstellungen bleiben"),
  close: QT_TRANSLATE_NOOP("relcam::WebPage", "Schließen"),

  // %1 is the browser's error message.
  startFailed: QT_TRANSLATE_NOOP("relcam::WebPage", "Die Seite konnte nicht starten: %1")
};
